// Icons: stars, coins, boosters and the symbols on buttons. All in the 100x100 icon box.
#include <cmath>

#include "art/SpriteRecipes.h"

namespace art::SpriteRecipes {
using namespace engine;
using namespace engine::Shapes;

namespace {

// Outline colour of the white button symbols, applied through Symbol, and of the lock's shackle
// and the cross on the muted speaker. The coloured icons mostly bring a darker shade of their own.
const Color kInk = C(40, 40, 56);

// The lobe radius, 0.52 s, is slightly more than the lobes' distance from the middle, 0.5 s, so
// they overlap and leave no slit. The shape is therefore a touch wider than 2 s: with s = 44 each
// side reaches 44.9 from the centre.
Sdf Heart(Vector2 c, float s) {
    // Two lobes and a point, s = half width.
    Sdf lobes = Union(Circle({c.x - s * 0.5f, c.y - s * 0.25f}, s * 0.52f), Circle({c.x + s * 0.5f, c.y - s * 0.25f}, s * 0.52f));
    // The upper corners, at 0.98 s, lie just inside the lobes, whose edge at that height is at
    // about 0.99 s, so the straight sides leave the curves without a step.
    Sdf point = Polygon({{c.x - s * 0.98f, c.y - s * 0.08f}, {c.x + s * 0.98f, c.y - s * 0.08f}, {c.x, c.y + s * 0.95f}});
    return Union(lobes, point);
}

// Builds one closed outline: the three top points, then down the right side to the tip, then up
// the left side. With centre (50, 50) and s = 40 it spans x 10..90, and y runs from 8 at the top
// middle to 92 at the tip.
Sdf ShieldShape(Vector2 c, float s) {
    std::vector<Vector2> pts;
    pts.push_back({c.x - s, c.y - s * 0.85f});
    pts.push_back({c.x, c.y - s * 1.05f});
    pts.push_back({c.x + s, c.y - s * 0.85f});
    for (int i = 0; i <= 12; ++i) {
        float t = i / 12.0f;
        float x = c.x + s * (1 - t);
        // x shrinks evenly with t while the sine lets y fall quickly at first and slower later,
        // which bulges the side outwards. Halfway, with s = 40 round (50, 50), the point is about
        // (70, 61.9).
        float y = c.y - s * 0.85f + s * 0.95f * std::sin(t * kPi * 0.5f) + s * 0.95f * t;
        pts.push_back({x, y});
    }
    // Starts at 11 because the first loop has already added the tip at i = 12. Both loops must use
    // the same formula for y, or the two sides stop matching.
    for (int i = 11; i >= 0; --i) {
        float t = i / 12.0f;
        float x = c.x - s * (1 - t);
        float y = c.y - s * 0.85f + s * 0.95f * std::sin(t * kPi * 0.5f) + s * 0.95f * t;
        pts.push_back({x, y});
    }
    return Polygon(pts);
}

// The turn is about the middle of the box and not of the arrow, which spans x 22..84. Turned by
// 180 it spans 16..78, so left and right are exact mirror images.
Sdf Arrow(float deg) {
    // Pointing right, then turned.
    Sdf a = Polygon({{22, 40}, {56, 40}, {56, 22}, {84, 50}, {56, 78}, {56, 60}, {22, 60}});
    return Rotate(a, {50, 50}, deg);
}

// Common look of the plain button symbols. It takes one finished shape, so parts must be joined
// and holes cut before the call; the shadow and the outline then follow the final contour,
// including the edges of the holes.
void Symbol(SpriteCanvas& c, const Sdf& s) {
    c.Shadow(s, {0, 3}, 2.5f, Color(0, 0, 0, 0.35f));
    c.FillOutlined(s, Color::white(), kInk, 5);
}

// Uses four points per tooth, 32 in all: two at the full radius, then two at 0.78 of it. With r =
// 42 the valleys lie at about 32.8 and the hole has a radius of about 13.4.
Sdf Gear(Vector2 c, float r) {
    std::vector<Vector2> pts;
    const int teeth = 8;
    for (int i = 0; i < teeth * 4; ++i) {
        float a = (i / float(teeth * 4)) * 2 * kPi;
        // i % 4 gives outer, outer, inner, inner, so each tooth has a flat top and each gap a flat
        // floor.
        float rr = (i % 4 < 2) ? r : r * 0.78f;
        // The added angle is half of the 11.25 degree step, so the first tooth top runs from about
        // 5.6 to 16.9 degrees.
        pts.push_back({c.x + std::cos(a + kPi / (teeth * 4)) * rr, c.y + std::sin(a + kPi / (teeth * 4)) * rr});
    }
    return Subtract(Polygon(pts), Circle(c, r * 0.32f));
}

// Ends at x 50 on purpose of its users: the sound waves and the cross both go into the free right
// half.
Sdf Speaker() {
    return Polygon({{14, 38}, {30, 38}, {50, 20}, {50, 80}, {30, 62}, {14, 62}});
}

}  // namespace

// The shapes use the 100x100 box but the sprites are 64 pixels wide, so one unit is 0.64 pixel and
// an outline of 5 is about 3 pixels. Details much thinner than 2 units would hardly show.
void RegisterIconSprites(SpriteRegistry& r) {
    r.Register("star", {64, 64}, [](SpriteCanvas& c) {
        Sdf s = Star({50, 54}, 47, 21);
        c.Shadow(s, {0, 3}, 3, Color(0, 0, 0, 0.3f));
        c.FillOutlined(s, Paint::Linear({50, 8}, {50, 96}, C(255, 240, 120), C(245, 150, 10)), C(140, 70, 0), 5);
        // Shrinking the star by 9 keeps the gloss clear of the outline, and the box limits it to
        // the part above y 48.
        c.Fill(Intersect(Grow(s, -9), Box({0, 0}, {100, 48})), Color(1, 1, 1, 0.35f));
    });
    r.Register("star 2", {64, 64}, [](SpriteCanvas& c) {
        // The same geometry as "star". Keep the two calls equal, so that exchanging one sprite for
        // the other does not shift the star.
        Sdf s = Star({50, 54}, 47, 21);
        c.FillOutlined(s, Paint::Linear({50, 8}, {50, 96}, C(120, 126, 146), C(70, 74, 92)), C(36, 38, 50), 5);
    });
    r.Register("coin", {64, 64}, [](SpriteCanvas& c) {
        Badge(c, {50, 50}, 46, C(255, 232, 110), C(230, 150, 20), C(150, 80, 0));
        c.Fill(Ring({50, 50}, 34, 3), C(190, 110, 10, 200));
        c.FillOutlined(Star({50, 52}, 22, 10), C(255, 245, 170), C(180, 100, 0), 3);
    });
    r.Register("lock", {64, 64}, [](SpriteCanvas& c) {
        Sdf shackle = Intersect(Ring({50, 38}, 26, 9), Box({0, 0}, {100, 44}));
        // The legs carry the arch downwards: they start 26 from the middle and are 9 wide, the
        // same numbers as the ring. They overlap it from y 36 to y 44, and their ends at y 50 are
        // hidden by the body, which is drawn later from y 44.
        Sdf legs = Union(Box({24, 36}, {33, 50}), Box({67, 36}, {76, 50}));
        Sdf shackleAll = Union(shackle, legs);
        c.FillOutlined(shackleAll, Paint::Linear({0, 10}, {0, 50}, C(220, 224, 236), C(140, 146, 160)), kInk, 4);
        Sdf body = Box({14, 44}, {86, 94}, 10);
        c.Shadow(body, {0, 3}, 3, Color(0, 0, 0, 0.35f));
        c.FillOutlined(body, Paint::Linear({0, 44}, {0, 94}, C(255, 214, 80), C(220, 140, 20)), C(120, 60, 0), 5);
        c.Fill(Union(Circle({50, 63}, 7), Polygon({{46, 64}, {54, 64}, {57, 82}, {43, 82}})), C(90, 50, 0));
    });
    r.Register("heart", {64, 64}, [](SpriteCanvas& c) {
        Sdf h = Heart({50, 52}, 44);
        c.Shadow(h, {0, 3}, 3, Color(0, 0, 0, 0.3f));
        c.FillOutlined(h, Paint::Linear({0, 10}, {0, 95}, C(255, 110, 110), C(200, 20, 40)), C(110, 0, 20), 5);
        c.Fill(Circle({32, 34}, 8), Color(1, 1, 1, 0.45f));
    });
    r.Register("heal", {64, 64}, [](SpriteCanvas& c) {
        Badge(c, {50, 50}, 46, C(130, 235, 110), C(30, 150, 50), C(10, 80, 20));
        Sdf plus = Union(Box({40, 22}, {60, 78}, 4), Box({22, 40}, {78, 60}, 4));
        c.FillOutlined(plus, Color::white(), C(10, 90, 30), 4);
    });
    r.Register("shield", {64, 64}, [](SpriteCanvas& c) {
        Sdf s = ShieldShape({50, 50}, 40);
        c.Shadow(s, {0, 3}, 3, Color(0, 0, 0, 0.3f));
        c.FillOutlined(s, Paint::Linear({0, 8}, {0, 95}, C(120, 190, 255), C(30, 80, 200)), C(10, 30, 100), 5);
        c.FillOutlined(Star({50, 48}, 20, 9), Color::white(), C(20, 50, 130), 3);
    });
    r.Register("buff", {64, 64}, [](SpriteCanvas& c) {
        Badge(c, {50, 50}, 46, C(255, 120, 80), C(200, 30, 30), C(100, 0, 0));
        c.Text("x2", {50, 52}, 44, Color::white(), true, C(100, 0, 0), 3);
    });
    r.Register("x2", {64, 64}, [](SpriteCanvas& c) { c.Text("x2", {50, 50}, 60, C(255, 230, 60), true, C(120, 30, 0), 4); });
    r.Register("weapon", {64, 64}, [](SpriteCanvas& c) {
        Badge(c, {50, 50}, 46, C(255, 200, 80), C(220, 120, 20), C(110, 50, 0));
        Sdf gun = Union(Box({20, 36}, {80, 50}, 3), Union(Polygon({{26, 48}, {44, 48}, {40, 76}, {24, 76}}), Box({74, 31}, {79, 37})));
        // The inner box starts at the same y 48 as the outer one, so the guard is open at the top
        // and the gun's body, which reaches y 50, closes it. The walls left are 3 units at the
        // sides and 4 at the bottom.
        Sdf guard = Subtract(Box({40, 48}, {54, 62}, 4), Box({43, 48}, {51, 58}, 3));
        c.FillOutlined(Union(gun, guard), C(60, 64, 80), C(20, 20, 30), 3);
    });
    r.Register("play", {64, 64}, [](SpriteCanvas& c) { Symbol(c, Polygon({{30, 18}, {82, 50}, {30, 82}})); });
    r.Register("pause", {64, 64}, [](SpriteCanvas& c) { Symbol(c, Union(Box({24, 18}, {43, 82}, 4), Box({57, 18}, {76, 82}, 4))); });
    r.Register("home", {64, 64}, [](SpriteCanvas& c) {
        Sdf house = Union(Polygon({{50, 12}, {90, 50}, {10, 50}}), Box({20, 46}, {80, 88}, 3));
        // The door is cut down to y 89, one unit past the wall's end at y 88, so no sliver of wall
        // remains under it.
        Symbol(c, Subtract(house, Box({42, 62}, {58, 89}, 2)));
    });
    r.Register("restart", {64, 64}, [](SpriteCanvas& c) {
        // The wedge removes the part of the ring from straight up to about 66 degrees clockwise.
        // The arrow head then sits at the cut end on x 50 and points into the gap, so the arrow
        // turns clockwise.
        Sdf arc = Subtract(Ring({50, 52}, 32, 13), Polygon({{50, 52}, {50, 0}, {100, 0}, {100, 30}}));
        Sdf head = Polygon({{50, 4}, {74, 20}, {50, 38}});
        Symbol(c, Union(arc, head));
    });
    r.Register("settings", {64, 64}, [](SpriteCanvas& c) { Symbol(c, Gear({50, 50}, 42)); });
    r.Register("sound on", {64, 64}, [](SpriteCanvas& c) {
        // The triangle opens to the right by 45 degrees each way from (50, 50), the common centre
        // of both rings, and leaves two matching arcs beside the speaker.
        Sdf waves = Intersect(Union(Ring({50, 50}, 24, 7), Ring({50, 50}, 40, 7)), Polygon({{50, 50}, {100, 0}, {100, 100}}));
        Symbol(c, Union(Speaker(), Rotate(waves, {50, 50}, 0)));
    });
    r.Register("sound off", {64, 64}, [](SpriteCanvas& c) {
        Symbol(c, Speaker());
        // Drawn apart from the speaker, because Symbol paints a single white shape and the cross
        // needs its own colour.
        Sdf x = Union(Capsule({62, 38}, {86, 62}, 5), Capsule({86, 38}, {62, 62}, 5));
        c.FillOutlined(x, C(240, 60, 50), kInk, 3);
    });
    r.Register("music", {64, 64}, [](SpriteCanvas& c) {
        // The right edges of the heads, 30 + 13 = 43 and 70 + 13 = 83, meet the right edges of the
        // stems. The slanted beam added below covers the stem tops.
        Sdf note = Union(Union(Circle({30, 74}, 13), Circle({70, 66}, 13)),
                         Union(Polygon({{38, 74}, {43, 74}, {43, 26}, {38, 26}}), Polygon({{78, 66}, {83, 66}, {83, 18}, {78, 18}})));
        note = Union(note, Polygon({{38, 22}, {83, 12}, {83, 26}, {38, 36}}));
        Symbol(c, note);
    });
    r.Register("close", {64, 64}, [](SpriteCanvas& c) {
        Badge(c, {50, 50}, 46, C(255, 100, 90), C(200, 30, 30), C(100, 0, 0));
        c.Fill(Union(Capsule({32, 32}, {68, 68}, 8), Capsule({68, 32}, {32, 68}, 8)), Color::white());
    });
    r.Register("check", {64, 64}, [](SpriteCanvas& c) {
        Badge(c, {50, 50}, 46, C(130, 235, 110), C(30, 150, 50), C(10, 80, 20));
        // Both strokes share the end (44, 68) and the same radius, so the corner is round and has
        // no notch. "tick" does the same at (42, 74).
        c.Fill(Union(Capsule({28, 52}, {44, 68}, 7), Capsule({44, 68}, {74, 34}, 7)), Color::white());
    });
    r.Register("tick", {64, 64}, [](SpriteCanvas& c) {
        Symbol(c, Union(Capsule({20, 52}, {42, 74}, 9), Capsule({42, 74}, {82, 28}, 9)));
    });
    r.Register("left", {64, 64}, [](SpriteCanvas& c) { Symbol(c, Arrow(180)); });
    r.Register("right", {64, 64}, [](SpriteCanvas& c) { Symbol(c, Arrow(0)); });
    // The canvas has y down: a turn of -90 points up.
    r.Register("up", {64, 64}, [](SpriteCanvas& c) { Symbol(c, Arrow(-90)); });
    r.Register("down", {64, 64}, [](SpriteCanvas& c) { Symbol(c, Arrow(90)); });
    r.Register("plus", {64, 64}, [](SpriteCanvas& c) { Symbol(c, Union(Box({40, 16}, {60, 84}, 4), Box({16, 40}, {84, 60}, 4))); });
    r.Register("video", {64, 64}, [](SpriteCanvas& c) {
        Badge(c, {50, 50}, 46, C(190, 120, 255), C(110, 40, 200), C(50, 10, 100));
        Sdf cam = Union(Box({20, 34}, {62, 66}, 6), Polygon({{60, 50}, {82, 34}, {82, 66}}));
        c.FillOutlined(cam, Color::white(), C(50, 10, 100), 3);
    });
    r.Register("gift", {64, 64}, [](SpriteCanvas& c) {
        // Painted from back to front: the lid overlaps the box by 2 units, the ribbon crosses both
        // of them and their outlines, and the bow covers the ribbon's upper end.
        Sdf box = Box({16, 44}, {84, 92}, 4), lid = Box({10, 30}, {90, 46}, 4);
        c.Shadow(Union(box, lid), {0, 3}, 3, Color(0, 0, 0, 0.3f));
        c.FillOutlined(box, Paint::Linear({0, 44}, {0, 92}, C(240, 80, 90), C(180, 30, 50)), C(100, 0, 20), 4);
        c.FillOutlined(lid, C(250, 100, 110), C(100, 0, 20), 4);
        c.Fill(Union(Box({44, 30}, {56, 92}), Box({10, 34}, {90, 40})), C(255, 220, 70));
        c.FillOutlined(Union(Circle({38, 22}, 10), Circle({62, 22}, 10)), C(255, 220, 70), C(150, 100, 0), 3);
    });
    r.Register("trophy", {64, 64}, [](SpriteCanvas& c) {
        // The handles are whole rings centred on the cup's rim corners. Their inner halves merge
        // into the cup in the union, so only the outer parts show.
        Sdf cup = Union(Polygon({{22, 14}, {78, 14}, {70, 52}, {56, 62}, {44, 62}, {30, 52}}), Union(Ring({22, 30}, 14, 6), Ring({78, 30}, 14, 6)));
        Sdf foot = Union(Box({44, 60}, {56, 76}), Box({28, 76}, {72, 90}, 4));
        c.Shadow(Union(cup, foot), {0, 3}, 3, Color(0, 0, 0, 0.3f));
        c.FillOutlined(Union(cup, foot), Paint::Linear({0, 14}, {0, 90}, C(255, 236, 110), C(220, 140, 10)), C(120, 60, 0), 4);
    });
    r.Register("skull", {64, 64}, [](SpriteCanvas& c) {
        Sdf head = Union(Circle({50, 44}, 34), Box({32, 60}, {68, 86}, 6));
        // The sockets and the nose are subtracted and not painted, so whatever lies behind the
        // icon shows through them.
        Sdf holes = Union(Union(Circle({37, 46}, 9), Circle({63, 46}, 9)), Polygon({{50, 58}, {45, 68}, {55, 68}}));
        Symbol(c, Subtract(head, holes));
    });
    r.Register("hand", {64, 64}, [](SpriteCanvas& c) {
        Sdf palm = Box({30, 44}, {72, 88}, 14);
        // The outer fingers end at y 25.5 and the inner two at y 20.5, from the distance of i to
        // 1.5. The thumb joins the same union, so one outline runs round the whole hand.
        for (int i = 0; i < 4; ++i) palm = Union(palm, Capsule({36.0f + i * 11, 46}, {36.0f + i * 11, 18.0f + std::abs(i - 1.5f) * 5}, 5.5f));
        palm = Union(palm, Capsule({32, 62}, {16, 46}, 6));
        Symbol(c, palm);
    });
}

}  // namespace art::SpriteRecipes
