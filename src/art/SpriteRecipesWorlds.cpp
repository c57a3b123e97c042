// World pictures "m0".."m6", tiling ground and water, and the lucky wheel's parts.
#include <cmath>
#include <string>

#include "art/SpriteRecipes.h"

namespace art::SpriteRecipes {
using namespace engine;
using namespace engine::Shapes;

namespace {

// Colour of the picture frames, the wheel's edge and several outlines in this file.
const Color kInk = C(24, 24, 34);

// Rolling hills along y, clipped to the picture.
Sdf Hills(float base, float amp, float waves, float phase) {
    // The outline starts at the bottom left corner and ends at the bottom right one, so the area
    // under the crest is filled down to y 100.
    std::vector<Vector2> pts{{0, 100}};
    // 31 points, 5 units apart, reach exactly from x 0 to x 150, the width that Landscape sets.
    for (int i = 0; i <= 30; ++i) {
        float x = i * 5.0f;
        // The sine is moved into 0..1, so the crest stays between base - amp and base. The far
        // hills, with 70 and 22, lie between y 48 and y 70; the near ones, with 84 and 10, between
        // y 74 and y 84.
        pts.push_back({x, base - amp * (0.5f + 0.5f * std::sin(x / 150 * waves * 2 * kPi + phase))});
    }
    pts.push_back({150, 100});
    return Polygon(pts);
}

// The recipes fill this by position, so the order of the fields is part of the contract: swapping
// two of them recolours all the pictures without a compile error.
struct World {
    Color skyTop, skyBottom, far, near, ground;
};

// Paints from back to front: sky, far hills, the world's own feature, near hills, ground. The
// feature's foot can therefore end raggedly below the near crest, where it gets covered. The
// feature receives the frame because it has to clip its own shapes; nothing is clipped for it.
void Landscape(SpriteCanvas& c, const World& w, const std::function<void(SpriteCanvas&, const Sdf&)>& feature) {
    c.UseBox(150, 100);
    Sdf frame = Box({2, 2}, {148, 98}, 10);
    c.Shadow(frame, {0, 2}, 2, Color(0, 0, 0, 0.4f));
    c.Fill(frame, Paint::Linear({0, 0}, {0, 100}, w.skyTop, w.skyBottom));
    c.Fill(Intersect(Hills(70, 22, 1.5f, 0.7f), frame), w.far);
    feature(c, frame);
    c.Fill(Intersect(Hills(84, 10, 2.5f, 2.0f), frame), w.near);
    c.Fill(Intersect(Box({0, 88}, {150, 100}), frame), w.ground);
    // Subtracting the frame shrunk by 3 leaves a border 3 units wide. It goes last, so it covers
    // the edges where the layers were clipped.
    c.Fill(Subtract(frame, Grow(frame, -3)), kInk);
}

// Fills everything under a wavy line and paints a band along it. crestY and amp are fractions of
// the height: for the water, 0.12 and 0.07 at 64 pixels put the line between y 3.2 and y 12.2.
void Tile(SpriteCanvas& c, Color top, Color bottom, Color crest, float crestY, float amp, int waves) {
    c.UsePixels();
    float w = c.width(), h = c.height();
    // Integer wave counts across the width keep the tile seamless when it repeats.
    // The shape runs past both sides so that its crest band has no vertical ends in the tile.
    std::vector<Vector2> pts{{-0.2f * w, h * 2}};
    // Steps of 1/64 of the width, from 12 steps before the left edge to 12 past the right one, so
    // the curve goes on unbroken through both sides of the tile.
    for (int i = -12; i <= 76; ++i) {
        float x = w * i / 64.0f;
        pts.push_back({x, h * crestY + h * amp * std::sin(x / w * waves * 2 * kPi)});
    }
    pts.push_back({1.2f * w, h * 2});
    Sdf body = Polygon(pts);
    c.Fill(body, Paint::Linear({0, h * (crestY - amp)}, {0, h}, top, bottom));
    // Shrinking the body leaves a band along its whole outline, 6% of the height wide. Only the
    // crest part is seen, because the body's bottom lies at twice the height, off the canvas like
    // its sides.
    c.Fill(Subtract(body, Grow(body, -h * 0.06f)), crest);
}

}  // namespace

void RegisterWorldSprites(SpriteRegistry& r) {
    // The same 3:2 shape as the 150x100 box in Landscape, so a unit is 1.6 pixels on both axes.
    // Another ratio would stretch the suns into ovals.
    const Vector2 kPicture{240, 160};
    r.Register("m0", kPicture, [](SpriteCanvas& c) {  // ice
        Landscape(c, {C(150, 210, 255), C(230, 246, 255), C(180, 200, 230), C(230, 240, 255), C(250, 252, 255)},
                  [](SpriteCanvas& c, const Sdf& frame) {
                      // Each peak rises 60 units, from y 80 to y 20. The snow is the same triangle
                      // cut at y 38, so it keeps the slopes and ends 24 units wide.
                      for (float x : {40.0f, 100.0f}) {
                          Sdf peak = Polygon({{x - 40, 80}, {x, 20}, {x + 40, 80}});
                          c.Fill(Intersect(peak, frame), C(140, 170, 210));
                          c.Fill(Intersect(Intersect(peak, Box({0, 0}, {150, 38})), frame), Color::white());
                      }
                  });
    });
    r.Register("m1", kPicture, [](SpriteCanvas& c) {  // evening
        Landscape(c, {C(90, 60, 150), C(255, 160, 90), C(120, 60, 90), C(70, 40, 70), C(50, 30, 50)},
                  [](SpriteCanvas& c, const Sdf& frame) {
                      c.Fill(Intersect(Circle({105, 58}, 16), frame), Paint::Linear({0, 42}, {0, 74}, C(255, 240, 150), C(255, 120, 60)));
                  });
    });
    r.Register("m2", kPicture, [](SpriteCanvas& c) {  // thorns
        Landscape(c, {C(120, 200, 255), C(210, 240, 220), C(120, 180, 100), C(70, 140, 60), C(110, 80, 50)},
                  [](SpriteCanvas& c, const Sdf& frame) {
                      // Nine spikes, 16 units apart, at x 12..140. Their tips at y 66 stand at
                      // least 8 units above the near hills, which hide the bases.
                      for (int i = 0; i < 9; ++i) {
                          float x = 12.0f + i * 16;
                          c.FillOutlined(Intersect(Polygon({{x - 6, 90}, {x, 66}, {x + 6, 90}}), frame), C(200, 205, 215), kInk, 1.2f);
                      }
                  });
    });
    r.Register("m3", kPicture, [](SpriteCanvas& c) {  // lasers
        Landscape(c, {C(20, 24, 50), C(60, 60, 100), C(40, 44, 70), C(70, 74, 100), C(90, 96, 120)},
                  [](SpriteCanvas& c, const Sdf& frame) {
                      // Three layers per beam: the emitter, a wide translucent red glow, then a
                      // thin bright core that must come after the glow to stay bright. The beams
                      // end at y 92, under the ground that starts at y 88.
                      for (float x : {35.0f, 75.0f, 115.0f}) {
                          c.Fill(Intersect(Box({x - 5, 8}, {x + 5, 16}, 2), frame), C(150, 156, 180));
                          c.Fill(Intersect(Box({x - 3, 16}, {x + 3, 92}), frame), C(255, 40, 60, 90));
                          c.Fill(Intersect(Box({x - 1.2f, 16}, {x + 1.2f, 92}), frame), C(255, 200, 210));
                      }
                  });
    });
    r.Register("m4", kPicture, [](SpriteCanvas& c) {  // fire
        Landscape(c, {C(120, 20, 20), C(255, 130, 40), C(90, 30, 20), C(60, 20, 15), C(255, 110, 20)},
                  [](SpriteCanvas& c, const Sdf& frame) {
                      for (float x : {30.0f, 75.0f, 120.0f}) {
                          // A disc and a triangle of the same width meet at y 76 and form a drop.
                          // The gradient spans exactly its height, y 44..86.
                          Sdf flame = Union(Circle({x, 76}, 10), Polygon({{x - 10, 76}, {x, 44}, {x + 10, 76}}));
                          c.Fill(Intersect(flame, frame), Paint::Linear({0, 44}, {0, 86}, C(255, 240, 120), C(255, 90, 20)));
                      }
                  });
    });
    r.Register("m5", kPicture, [](SpriteCanvas& c) {  // the rising sun
        Landscape(c, {C(255, 236, 220), C(255, 250, 240), C(200, 190, 200), C(120, 150, 110), C(90, 110, 80)},
                  [](SpriteCanvas& c, const Sdf& frame) {
                      c.Fill(Intersect(Circle({100, 36}, 18), frame), C(230, 40, 40));
                      // The posts and both beams are one shape, so the outline runs round the gate
                      // and not across its joints.
                      Sdf gate = Union(Union(Box({30, 40}, {36, 88}), Box({64, 40}, {70, 88})),
                                       Union(Box({22, 34}, {78, 40}, 1), Box({26, 48}, {74, 52})));
                      c.FillOutlined(Intersect(gate, frame), C(220, 50, 40), kInk, 1.2f);
                  });
    });
    r.Register("m6", kPicture, [](SpriteCanvas& c) {  // the deep
        Landscape(c, {C(20, 60, 120), C(40, 150, 190), C(20, 80, 110), C(20, 100, 90), C(200, 180, 120)},
                  [](SpriteCanvas& c, const Sdf& frame) {
                      // Naming std::tuple in the first entry fixes the type of the list; the
                      // others can then be bare braces, but each needs three floats: x, y and
                      // radius.
                      for (auto [x, y, rr] : {std::tuple{30.0f, 30.0f, 4.0f}, {40.0f, 50.0f, 2.5f}, {110.0f, 24.0f, 5.0f}, {120.0f, 44.0f, 3.0f}})
                          c.Fill(Intersect(Ring({x, y}, rr, 1.2f), frame), Color(1, 1, 1, 0.8f));
                      for (float x : {20.0f, 60.0f, 130.0f})
                          c.Fill(Intersect(Capsule({x, 92}, {x + 4, 60}, 3), frame), C(40, 170, 90));
                  });
    });

    r.Register("ground", {128, 64}, [](SpriteCanvas& c) {
        c.UsePixels();
        float w = c.width(), h = c.height();
        c.Fill(Box({0, 0}, {w, h}), Paint::Linear({0, 0}, {0, h}, C(150, 100, 60), C(90, 56, 32)));
        for (int i = 0; i < 6; ++i)
            c.Fill(Circle({w * (i + 0.5f) / 6, h * (0.45f + 0.3f * ((i * 7) % 3) / 3)}, h * 0.06f), C(70, 44, 26, 160));
        // The wave swings about the top edge, 7.7 pixels each way at height 64, so grass leaves
        // the tile at its crests and the earth painted earlier shows in the dips.
        Tile(c, C(110, 200, 70), C(70, 150, 40), C(160, 230, 110), 0.0f, 0.12f, 4);
        // Tile has filled everything below its crest with grass, so the earth is painted again
        // from 0.24 of the height down. The gradient keeps the coordinates of the first fill, and
        // the green band that follows covers the joint.
        c.Fill(Box({0, h * 0.24f}, {w, h}), Paint::Linear({0, 0}, {0, h}, C(150, 100, 60), C(90, 56, 32)));
        c.Fill(Box({0, h * 0.2f}, {w, h * 0.28f}), C(60, 120, 40, 200));
    });
    r.Register("water", {128, 64}, [](SpriteCanvas& c) {
        Tile(c, C(90, 190, 250, 230), C(20, 80, 170, 240), C(210, 245, 255, 240), 0.12f, 0.07f, 3);
        c.UsePixels();
        float w = c.width(), h = c.height();
        // The glints start at 0.1, 0.43 and 0.77 of the width and are 0.12 long. None reaches the
        // left or right edge, so they leave no cut ends where tiles meet.
        for (int i = 0; i < 3; ++i)
            c.Fill(Capsule({w * (0.1f + i / 3.0f), h * 0.55f}, {w * (0.22f + i / 3.0f), h * 0.55f}, h * 0.025f), Color(1, 1, 1, 0.35f));
    });

    // Makes a painter for either state of the lights. The flag is copied into the returned lambda,
    // since the parameter is gone once this call ends. Both sprites share all positions, so
    // alternating them makes the bulbs blink without moving.
    auto wheelLights = [](bool on) {
        return [on](SpriteCanvas& c) {
            c.Fill(Ring({50, 50}, 49, 8), Paint::Linear({0, 0}, {0, 100}, C(255, 214, 90), C(200, 120, 20)));
            c.Fill(Ring({50, 50}, 49, 1.5f), C(120, 60, 0));
            for (int k = 0; k < 16; ++k) {
                float a = k * 22.5f * kDeg2Rad;
                Vector2 p{50 + std::cos(a) * 45, 50 + std::sin(a) * 45};
                // In the lit state only the even bulbs shine, 8 of 16; in the other state all are
                // dim.
                bool lit = on && (k % 2 == 0);
                // The glow goes under the bulb and fades to zero opacity at its own radius, so it
                // has no visible edge.
                if (lit) c.Fill(Circle(p, 7), Paint::Radial(p, 7, C(255, 255, 200, 230), C(255, 220, 60, 0)));
                c.FillOutlined(Circle(p, lit ? 3.2f : 2.6f), lit ? C(255, 255, 230) : C(120, 90, 60), C(110, 60, 0), 0.6f);
            }
        };
    };
    r.Register("spindenled", {400, 400}, wheelLights(true));
    r.Register("spindenledtat", {400, 400}, wheelLights(false));
    r.Register("spin wheel", {400, 400}, [](SpriteCanvas& c) {
        // One colour per slice; the loop below reads eight, so the array and the loop bound must
        // change together.
        const Color slices[] = {C(240, 80, 70), C(255, 200, 60), C(80, 190, 90), C(70, 150, 240),
                                C(240, 120, 200), C(255, 150, 50), C(120, 220, 220), C(160, 110, 240)};
        for (int k = 0; k < 8; ++k) {
            // With y down, -90 degrees points up, and the further 22.5 centres slice 0 there: it
            // spans -112.5 to -67.5. Higher k goes clockwise, so slice 2 is centred on the right.
            float a0 = (k * 45 - 90 - 22.5f) * kDeg2Rad, a1 = a0 + 45 * kDeg2Rad;
            std::vector<Vector2> wedge{{50, 50}};
            // Nine points replace the arc by eight chords of about 5.6 degrees. At radius 48 they
            // miss the true circle by some 0.06 unit, a quarter of a pixel at this size.
            for (int i = 0; i <= 8; ++i) {
                float a = a0 + (a1 - a0) * i / 8;
                wedge.push_back({50 + std::cos(a) * 48, 50 + std::sin(a) * 48});
            }
            c.Fill(Polygon(wedge), slices[k]);
        }
        c.Fill(Ring({50, 50}, 48, 1), kInk);
        // The hub comes last and covers the point where all the slices meet.
        Badge(c, {50, 50}, 9, C(255, 230, 120), C(220, 140, 20), C(120, 60, 0));
    });
    r.Register("spin pointer", {60, 80}, [](SpriteCanvas& c) {
        // The box equals the sprite's size, so one unit is one pixel and the pointer is not
        // stretched to a square.
        c.UseBox(60, 80);
        // A disc on top and a triangle below it whose tip, at y 78, points down.
        Sdf p = Union(Circle({30, 26}, 22), Polygon({{12, 36}, {48, 36}, {30, 78}}));
        c.Shadow(p, {0, 2}, 2, Color(0, 0, 0, 0.35f));
        c.FillOutlined(p, Paint::Linear({0, 4}, {0, 78}, C(255, 110, 90), C(190, 20, 30)), kInk, 3);
        c.Fill(Circle({30, 26}, 8), Color::white());
    });
}

}  // namespace art::SpriteRecipes
