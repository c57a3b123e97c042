// Buttons, panels, bars, joystick parts and plain shapes for effects.
#include <algorithm>
#include <cmath>

#include "art/SpriteRecipes.h"

namespace art::SpriteRecipes {
using namespace engine;
using namespace engine::Shapes;

// Proportions follow the height, so buttons of different sizes look alike. At 220x80 the corner
// radius is 25.6, the rim 4 and the drop 5.6 pixels, which leaves a face 74.4 pixels high.
void Button(SpriteCanvas& c, Color face) {
    c.UsePixels();
    float w = c.width(), h = c.height();
    // The half-width cap keeps the corners of a narrow button from overlapping: at 20x80 the
    // height asks for 25.6, but the radius stays at 10.
    float r = std::min(h * 0.32f, w * 0.5f);
    // The lower limits keep the rim and the base visible on small canvases. At height 12 the
    // shares would be 0.6 and 0.84 pixels, so 1.5 and 1 are used instead.
    float rim = std::max(1.5f, h * 0.05f);
    float drop = std::max(1.0f, h * 0.07f);
    // The darker base below the face reads as the button's thickness.
    c.Fill(Box({0, drop}, {w, h}, r), Darker(face, 0.55f));
    Sdf faceShape = Box({0, 0}, {w, h - drop}, r);
    c.FillOutlined(faceShape, Paint::Linear({0, 0}, {0, h - drop}, Lighter(face, 0.25f), Darker(face, 0.85f)),
                   Darker(face, 0.5f), rim);
    // The gloss is the face shrunk past its rim and cut to the upper 48 percent. Its gradient runs
    // to 50 percent, so the cut falls just before the fade ends and leaves a faint edge.
    Sdf gloss = Intersect(Grow(faceShape, -rim * 1.8f), Box({0, 0}, {w, (h - drop) * 0.48f}));
    c.Fill(gloss, Paint::Linear({0, 0}, {0, (h - drop) * 0.5f}, Color(1, 1, 1, 0.35f), Color(1, 1, 1, 0.08f)));
}

// The shadow has to be painted first, because the disc then covers all of it but the part that
// shows below. The gradient spans exactly the disc's own height, whatever its centre and radius.
void Badge(SpriteCanvas& c, Vector2 center, float radius, Color top, Color bottom, Color rim) {
    c.Shadow(Circle(center, radius), {0, 3}, 3, Color(0, 0, 0, 0.35f));
    c.FillOutlined(Circle(center, radius), Paint::Linear(center - Vector2{0, radius}, center + Vector2{0, radius}, top, bottom),
                   rim, radius * 0.1f);
    // Two overlapping circles leave a cap of light in the upper part. For radius 44 these are a
    // circle of 35.2 at the centre and one of 33 moved up by 24.2, so the highlight stays inside
    // the 4.4 rim.
    c.Fill(Intersect(Circle(center, radius * 0.8f), Circle(center - Vector2{0, radius * 0.55f}, radius * 0.75f)),
           Color(1, 1, 1, 0.22f));
}

namespace {

// The box sits one pixel inside the canvas to leave room for the border's edge. The corner radius
// is a fifth of the shorter side but at most 24, so a 400x300 panel gets 24 and not 60.
void Panel(SpriteCanvas& c, Color top, Color bottom, Color border) {
    c.UsePixels();
    float w = c.width(), h = c.height();
    float r = std::min(24.0f, std::min(w, h) * 0.2f);
    c.FillOutlined(Box({1, 1}, {w - 1, h - 1}, r), Paint::Linear({0, 0}, {0, h}, top, bottom), border, 3);
    // Subtracting the smaller box leaves a light line two pixels wide just inside the border. Both
    // radii shrink with their boxes, so the line follows the corners.
    c.Fill(Subtract(Box({5, 5}, {w - 5, h - 5}, r - 3), Box({7, 7}, {w - 7, h - 7}, r - 5)), Color(1, 1, 1, 0.12f));
}

// A radius of half the height makes the ends full half circles.
void Bar(SpriteCanvas& c, Color top, Color bottom) {
    c.UsePixels();
    float w = c.width(), h = c.height(), r = h * 0.5f;
    c.Fill(Box({0, 0}, {w, h}, r), Paint::Linear({0, 0}, {0, h}, top, bottom));
    // The highlight starts half a radius in from each end to stay within the rounded shape. At
    // 200x24 it covers x 6 to 194 and y 2.9 to 10.1.
    c.Fill(Box({r * 0.5f, h * 0.12f}, {w - r * 0.5f, h * 0.42f}, h * 0.15f), Color(1, 1, 1, 0.3f));
}

}  // namespace

// Each entry pairs a name with a canvas size and a painter. Painters that don't call UsePixels,
// directly or through a helper, work in icon units from 0 to 100 whatever the canvas size, so {50,
// 50} is the centre of a 64 and of a 160 pixel sprite.
void RegisterInterfaceSprites(SpriteRegistry& r) {
    r.Register("white", {8, 8}, [](SpriteCanvas& c) { c.Clear(Color::white()); }, SpriteRegistry::Sizing::Stretched);
    r.Register("square", {8, 8}, [](SpriteCanvas& c) { c.Clear(Color::white()); }, SpriteRegistry::Sizing::Stretched);
    // Radius 49 instead of 50 leaves one unit of margin, so the canvas border doesn't clip the
    // smooth edge.
    r.Register("circle", {64, 64}, [](SpriteCanvas& c) { c.Fill(Circle({50, 50}, 49), Color::white()); });
    // The hurt flash: white edges fading to a clear middle, tinted and stretched over the window.
    r.Register("vignette", {128, 72}, [](SpriteCanvas& c) {
        c.UsePixels();
        float w = c.width(), h = c.height(), bx = w * 0.14f, by = h * 0.22f;
        // The clear end is white with zero alpha, not black, so that only the opacity changes
        // along the fade and no grey creeps in.
        const Color edge = Color::white(), clear(1, 1, 1, 0);
        // The four strips run the full length of their sides and overlap in the corners, where two
        // layers add up and make the flash strongest.
        c.Fill(Box({0, 0}, {w, by}, 0), Paint::Linear({0, 0}, {0, by}, edge, clear));
        c.Fill(Box({0, h - by}, {w, h}, 0), Paint::Linear({0, h}, {0, h - by}, edge, clear));
        c.Fill(Box({0, 0}, {bx, h}, 0), Paint::Linear({0, 0}, {bx, 0}, edge, clear));
        c.Fill(Box({w - bx, 0}, {w, h}, 0), Paint::Linear({w, 0}, {w - bx, 0}, edge, clear));
    }, SpriteRegistry::Sizing::Stretched);
    // A blast's shock ring: a bright band with soft edges, grown by its particle's size.
    r.Register("ring", {64, 64}, [](SpriteCanvas& c) {
        // The wide pale band goes under a narrow opaque one of the same radius, and this makes the
        // edges look soft.
        c.Fill(Ring({50, 50}, 44, 9), Color(1, 1, 1, 0.35f));
        c.Fill(Ring({50, 50}, 44, 4), Color::white());
    });
    // A muzzle flash: a hot star over a soft glow.
    r.Register("flash", {64, 64}, [](SpriteCanvas& c) {
        // The glow reaches zero alpha exactly at its radius of 40, so it ends without a visible
        // rim, and the star's points at 49 stick out beyond it.
        c.Fill(Circle({50, 50}, 40), Paint::Radial({50, 50}, 40, Color(1, 1, 1, 0.8f), Color(1, 1, 1, 0)));
        c.Fill(Star({50, 50}, 49, 12, 6, 15), Color(1, 1, 1, 0.9f));
        c.Fill(Circle({50, 50}, 14), Color::white());
    });
    r.Register("particle", {32, 32}, [](SpriteCanvas& c) {
        c.Fill(Circle({50, 50}, 49), Paint::Radial({50, 50}, 50, Color::white(), Color(1, 1, 1, 0)));
        c.Fill(Circle({50, 50}, 22), Paint::Radial({50, 50}, 22, Color::white(), Color(1, 1, 1, 0.5f)));
    });
    r.Register("spark", {32, 32}, [](SpriteCanvas& c) {
        c.Fill(Star({50, 50}, 49, 12, 4), Paint::Radial({50, 50}, 50, Color::white(), Color(1, 1, 1, 0.3f)));
    });
    r.Register("smoke", {64, 64}, [](SpriteCanvas& c) {
        // Joining the circles into one shape before filling matters: three separate translucent
        // fills would show darker lenses where they overlap.
        Sdf puff = Union(Union(Circle({38, 56}, 28), Circle({62, 54}, 26)), Circle({50, 36}, 26));
        c.Fill(puff, Paint::Radial({50, 50}, 55, Color(1, 1, 1, 0.8f), Color(1, 1, 1, 0.1f)));
    });

    struct Face {
        const char* name;
        Color color;
    };
    // Names with equal colours, such as "button green" and "menubtn", are separate entries, so
    // either can be recoloured alone.
    for (Face f : {Face{"button green", C(76, 190, 60)}, Face{"button blue", C(50, 130, 230)},
                   Face{"button red", C(225, 60, 50)}, Face{"button yellow", C(250, 190, 40)},
                   Face{"button grey", C(140, 146, 160)}, Face{"button purple", C(150, 80, 220)},
                   Face{"menubtn", C(76, 190, 60)}, Face{"btnupgrade2", C(245, 160, 30)}}) {
        Color color = f.color;
        // The colour is captured by value, so the painter doesn't depend on the loop variable,
        // which is gone after each pass.
        r.Register(f.name, {220, 80}, [color](SpriteCanvas& c) { Button(c, color); });
    }

    r.Register("panel", {400, 300}, [](SpriteCanvas& c) { Panel(c, C(64, 92, 160), C(36, 52, 104), C(20, 28, 60)); });
    r.Register("panel dark", {400, 300}, [](SpriteCanvas& c) { Panel(c, C(40, 44, 64, 240), C(22, 24, 36, 240), C(8, 8, 14)); });
    r.Register("panel light", {400, 300}, [](SpriteCanvas& c) { Panel(c, C(250, 244, 226), C(226, 212, 180), C(140, 110, 70)); });
    r.Register("bar bg", {200, 24}, [](SpriteCanvas& c) {
        c.UsePixels();
        float w = c.width(), h = c.height();
        // Size and end radius match those of the coloured bars below, so a fill laid over this
        // background lines up with it.
        c.FillOutlined(Box({0, 0}, {w, h}, h * 0.5f), Color(0.08f, 0.08f, 0.12f, 0.85f), C(0, 0, 0), std::max(1.0f, h * 0.1f));
    });
    r.Register("bar fill", {200, 24}, [](SpriteCanvas& c) { Bar(c, C(140, 240, 90), C(40, 160, 40)); });
    r.Register("bar red", {200, 24}, [](SpriteCanvas& c) { Bar(c, C(255, 110, 90), C(190, 30, 30)); });
    r.Register("bar yellow", {200, 24}, [](SpriteCanvas& c) { Bar(c, C(255, 230, 100), C(230, 150, 20)); });
    r.Register("bar blue", {200, 24}, [](SpriteCanvas& c) { Bar(c, C(120, 200, 255), C(30, 100, 220)); });

    r.Register("joystick base", {160, 160}, [](SpriteCanvas& c) {
        c.Fill(Circle({50, 50}, 49), Color(1, 1, 1, 0.12f));
        c.Fill(Ring({50, 50}, 49, 4), Color(1, 1, 1, 0.55f));
        for (int k = 0; k < 4; ++k) {
            Sdf tri = Polygon({{50, 6}, {43, 15}, {57, 15}});
            // One arrowhead at the top is turned about the centre by 0, 90, 180 and 270 degrees to
            // mark the four directions.
            c.Fill(Rotate(tri, {50, 50}, k * 90.0f), Color(1, 1, 1, 0.5f));
        }
    });
    r.Register("joystick knob", {80, 80}, [](SpriteCanvas& c) {
        // The centre is two units above the middle, so the disc ends at 92 and the shadow, moved
        // down by 3, still fits on the canvas.
        Badge(c, {50, 48}, 44, C(250, 250, 255), C(170, 180, 200), C(90, 100, 120));
    });
    r.Register("icon nv", {100, 100}, [](SpriteCanvas& c) {
        c.FillOutlined(Box({3, 3}, {97, 97}, 16), Paint::Linear({0, 0}, {0, 100}, C(70, 90, 150), C(36, 46, 90)), C(20, 26, 50), 4);
    });
    r.Register("icon dc chon", {100, 100}, [](SpriteCanvas& c) {
        // With no offset the shadow spreads evenly and acts as a golden glow around the frame.
        c.Shadow(Box({6, 6}, {94, 94}, 16), {0, 0}, 6, C(255, 220, 60, 200));
        c.FillOutlined(Box({4, 4}, {96, 96}, 16), Paint::Linear({0, 0}, {0, 100}, C(255, 214, 90), C(230, 140, 20)), C(130, 70, 0), 4);
        // This inner box covers the middle of the gold one and leaves a frame 8 units wide, from 4
        // to 12 on each side.
        c.Fill(Box({12, 12}, {88, 88}, 10), Paint::Linear({0, 0}, {0, 100}, C(90, 110, 180), C(46, 56, 110)));
    });
}

}  // namespace art::SpriteRecipes
