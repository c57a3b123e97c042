// Hero icons (stickman heads in costume) and the heroes' weapons, in the 100x100 icon box.
#include <cmath>

#include "art/SpriteRecipes.h"

namespace art::SpriteRecipes {
using namespace engine;
using namespace engine::Shapes;

namespace {

// Each recipe file has its own kInk; the icons and the world pictures use other values, so
// changing this one recolours only the heroes and their weapons. It is also the default colour of
// Eyes.
const Color kInk = C(30, 30, 40);
const Color kSkin = C(255, 214, 178);
// With kR = 40 the head spans x 10..90 and y 12..92. The recipes repeat these numbers as literals,
// in gradients from y 12 to y 92 and in details mirrored about x = 50, so moving the head means
// editing them as well.
const Vector2 kHead{50, 52};
// OnHead clips at kR - 4 = 36, which limits costume parts to x 14..86 and y 16..88 and leaves the
// ink rim uncovered.
const float kR = 40;

// Has to be the first call of a hero recipe, since later fills lie on top of earlier ones. The
// shadow goes down before the disc, which then hides all of it but the part that sticks out 3
// units lower.
void Head(SpriteCanvas& c, const Paint& paint) {
    c.Shadow(Circle(kHead, kR), {0, 3}, 3, Color(0, 0, 0, 0.35f));
    c.FillOutlined(Circle(kHead, kR), paint, kInk, 4);
}

// The part of the head inside another shape, so costume parts never spill over the outline.
Sdf OnHead(const Sdf& s) { return Intersect(s, Circle(kHead, kR - 4)); }

// Places two equal discs at 50 - spread and 50 + spread, so Eyes(c, 50, 13, 5) gives centres (37,
// 50) and (63, 50). Calling it twice with a smaller radius and another colour gives pupils.
void Eyes(SpriteCanvas& c, float y, float spread, float r, Color color = kInk) {
    c.Fill(Circle({50 - spread, y}, r), color);
    c.Fill(Circle({50 + spread, y}, r), color);
}

// A quarter-opaque white spot that goes on last, so that it also brightens the costume. Its far
// edge lies about 32.8 from the head's centre, within OnHead's 36, so the clip cuts nothing until
// the spot is moved or enlarged.
void Sheen(SpriteCanvas& c) { c.Fill(OnHead(Circle({36, 34}, 10)), Color(1, 1, 1, 0.25f)); }

}  // namespace

void RegisterHeroSprites(SpriteRegistry& r) {
    r.Register("defaultchar", {100, 100}, [](SpriteCanvas& c) {
        Head(c, Paint::Linear({0, 12}, {0, 92}, C(250, 250, 252), C(200, 204, 214)));
        Eyes(c, 50, 13, 5);
        // A smile is the lower arc of a ring: y grows downwards, so the box starting at y 62 drops
        // everything above it. A lower box top makes the smile shorter.
        c.Fill(Intersect(Ring({50, 56}, 16, 4), Box({0, 62}, {100, 100})), kInk);
        Sheen(c);
    });
    r.Register("santa", {100, 100}, [](SpriteCanvas& c) {
        Head(c, kSkin);
        // The circle alone would reach y 114, far below the chin. OnHead trims the beard to the
        // face, which is why its shapes can be drawn oversized.
        c.Fill(OnHead(Union(Circle({50, 84}, 30), Box({10, 62}, {90, 100}))), Color::white());
        c.Fill(Union(Circle({40, 66}, 8), Circle({60, 66}, 8)), C(245, 245, 250));
        Eyes(c, 50, 12, 4.5f);
        c.Fill(Circle({50, 59}, 5), C(240, 130, 120));
        // Not passed through OnHead, because the hat has to rise above the head, up to y 2 where
        // the head starts at y 12.
        Sdf hat = Polygon({{14, 36}, {86, 36}, {72, 10}, {52, 2}, {30, 10}});
        c.FillOutlined(hat, Paint::Linear({0, 0}, {0, 40}, C(240, 60, 50), C(180, 20, 20)), kInk, 3);
        // The brim comes after the hat and covers y 30..42, hiding the hat's straight lower edge
        // at y 36.
        c.FillOutlined(Box({10, 30}, {90, 42}, 6), Color::white(), kInk, 3);
        c.FillOutlined(Circle({82, 14}, 9), Color::white(), kInk, 3);
    });
    r.Register("spiderman", {100, 100}, [](SpriteCanvas& c) {
        Head(c, Paint::Linear({0, 12}, {0, 92}, C(240, 50, 50), C(170, 10, 20)));
        // Eight spokes, 45 degrees apart, start at the head's centre. They are 60 long, well past
        // the 36 that OnHead allows, so the clip and not the length decides where they end.
        for (int k = 0; k < 8; ++k) {
            float a = k * 45.0f * kDeg2Rad;
            c.Fill(OnHead(Capsule({50, 52}, {50 + std::cos(a) * 60, 52 + std::sin(a) * 60}, 0.9f)), C(60, 0, 0, 200));
        }
        for (float rr : {14.0f, 26.0f}) c.Fill(OnHead(Ring({50, 52}, rr, 1.8f)), C(60, 0, 0, 200));
        Sdf eyeL = Polygon({{22, 40}, {44, 48}, {40, 60}, {26, 56}});
        Sdf eyeR = Polygon({{78, 40}, {56, 48}, {60, 60}, {74, 56}});
        // One union means one call outlines both eyes alike. They follow the web so that no strand
        // runs across the white.
        c.FillOutlined(Union(eyeL, eyeR), Color::white(), kInk, 3);
    });
    r.Register("hulk", {100, 100}, [](SpriteCanvas& c) {
        Head(c, Paint::Linear({0, 12}, {0, 92}, C(120, 200, 80), C(60, 130, 40)));
        // Only what lies within 36 of the head's centre survives OnHead, so the tall tips are
        // trimmed to the skull and the lower edge, flat at y 30 between x 30 and x 70, forms the
        // hairline.
        Sdf hair = Polygon({{10, 44}, {14, 22}, {26, 18}, {30, 8}, {44, 14}, {54, 4}, {62, 14}, {76, 10}, {80, 22}, {90, 26}, {90, 44},
                            {70, 30}, {30, 30}});
        c.Fill(OnHead(hair), C(30, 34, 30));
        // The inner ends sit 6 units lower than the outer ones, which makes the frown. The brows
        // touch the eyes, but both are kInk, so their order does not matter.
        c.Fill(Union(Capsule({28, 40}, {44, 46}, 3), Capsule({72, 40}, {56, 46}, 3)), kInk);
        Eyes(c, 52, 13, 4);
        c.Fill(Box({36, 68}, {64, 74}, 3), kInk);
    });
    r.Register("ironman", {100, 100}, [](SpriteCanvas& c) {
        Head(c, Paint::Linear({0, 12}, {0, 92}, C(230, 50, 40), C(150, 10, 10)));
        Sdf plate = Polygon({{28, 34}, {72, 34}, {74, 62}, {64, 84}, {36, 84}, {26, 62}});
        // The lowest corners, such as (64, 84), are 34.9 from the head's centre, just inside
        // OnHead's 36. Widening the chin by more than about a unit would get it clipped.
        c.FillOutlined(OnHead(plate), Paint::Linear({0, 30}, {0, 90}, C(255, 220, 110), C(220, 150, 30)), C(120, 60, 0), 2.5f);
        c.Fill(Union(Box({32, 46}, {46, 51}, 2), Box({54, 46}, {68, 51}, 2)), C(210, 250, 255));
        c.Fill(Box({40, 70}, {60, 73}, 1.5f), C(120, 60, 0));
        Sheen(c);
    });
    r.Register("zombie", {100, 100}, [](SpriteCanvas& c) {
        Head(c, Paint::Linear({0, 12}, {0, 92}, C(160, 190, 140), C(100, 130, 90)));
        c.Fill(OnHead(Capsule({20, 30}, {44, 22}, 2)), C(60, 40, 30));
        // Stitches across the scar, 6 units apart. Both ends move by half a unit per step, so they
        // shrink from 10 units tall (y 22..32) to 7 (y 23.5..30.5).
        for (int k = 0; k < 4; ++k) c.Fill(Capsule({24.0f + k * 6, 22.0f + k * 0.5f}, {26.0f + k * 6, 32.0f - k * 0.5f}, 1.2f), C(60, 40, 30));
        // The eyes differ on purpose of shape, one wide with a pupil and one a bare dot, so they
        // are drawn by hand instead of with Eyes, which can only mirror.
        c.FillOutlined(Circle({36, 50}, 9), C(250, 250, 210), kInk, 2.5f);
        c.Fill(Circle({37, 51}, 3.5f), kInk);
        c.Fill(Circle({64, 52}, 4.5f), kInk);
        c.FillOutlined(Polygon({{36, 68}, {66, 66}, {62, 80}, {40, 80}}), C(90, 20, 20), kInk, 2.5f);
        // The tooth follows the mouth and starts at y 67, on the slanted upper lip, so it covers
        // the lip's outline there and seems to hang from it.
        c.Fill(Box({44, 67}, {50, 72}), C(250, 250, 230));
    });
    r.Register("caption", {100, 100}, [](SpriteCanvas& c) {
        Head(c, kSkin);
        c.Fill(OnHead(Box({0, 0}, {100, 60})), Paint::Linear({0, 10}, {0, 60}, C(70, 110, 220), C(30, 60, 160)));
        // The cheek pieces start at y 58, 2 units above the end of the cowl at y 60, so no line of
        // skin shows between them.
        c.Fill(OnHead(Union(Polygon({{10, 58}, {34, 58}, {30, 64}, {10, 64}}), Polygon({{90, 58}, {66, 58}, {70, 64}, {90, 64}}))),
               C(30, 60, 160));
        c.Text("A", {50, 28}, 26, Color::white(), true, kInk, 1.5f);
        // The sign mirrors one wing about x = 50: with side = 1 the points start (63, 22), (77,
        // 16), and with -1 they start (37, 22), (23, 16). Mirroring also reverses the winding, so
        // Polygon has to accept both directions.
        for (float side : {-1.0f, 1.0f})
            c.Fill(Polygon({{50 + side * 13, 22}, {50 + side * 27, 16}, {50 + side * 25, 30}, {50 + side * 14, 32}}), Color::white());
        // White first, then the smaller dark discs at the same centres; the difference of 4.5 and
        // 2.5 leaves a white ring 2 units wide. In the other order the pupils would vanish.
        Eyes(c, 48, 13, 4.5f, Color::white());
        Eyes(c, 48, 13, 2.5f);
        c.Fill(Intersect(Ring({50, 62}, 12, 3.5f), Box({0, 66}, {100, 100})), kInk);
    });
    r.Register("xmen", {100, 100}, [](SpriteCanvas& c) {
        Head(c, kSkin);
        c.Fill(OnHead(Box({0, 0}, {100, 58})), Paint::Linear({0, 10}, {0, 58}, C(255, 220, 60), C(230, 160, 20)));
        // The fins reach x 2 and x 98 at y 4, outside the head, so they must stay unclipped.
        Sdf finL = Polygon({{12, 50}, {2, 4}, {40, 40}}), finR = Polygon({{88, 50}, {98, 4}, {60, 40}});
        c.FillOutlined(Union(finL, finR), C(40, 40, 50), kInk, 2);
        Sdf eyes = Union(Polygon({{28, 42}, {46, 48}, {44, 56}, {28, 52}}), Polygon({{72, 42}, {54, 48}, {56, 56}, {72, 52}}));
        c.FillOutlined(eyes, Color::white(), kInk, 2.5f);
        c.Fill(OnHead(Union(Box({12, 58}, {26, 82}), Box({74, 58}, {88, 82}))), C(70, 50, 40));
        c.Fill(Box({40, 72}, {60, 75}, 1.5f), kInk);
    });
    r.Register("ban cung", {100, 100}, [](SpriteCanvas& c) {
        Head(c, kSkin);
        c.Fill(OnHead(Box({0, 0}, {100, 30})), C(120, 80, 50));
        c.Fill(OnHead(Box({0, 38}, {100, 58})), Paint::Linear({0, 38}, {0, 58}, C(150, 70, 200), C(90, 30, 140)));
        c.Fill(Union(Box({28, 44}, {44, 51}, 3), Box({56, 44}, {72, 51}, 3)), Color::white());
        // The pupils are centred in the white slots above: y 47.5 is the middle of 44..51, and 50
        // - 14 = 36 is the middle of 28..44. Move slots and pupils together.
        Eyes(c, 47.5f, 14, 2.5f);
        c.Fill(Box({40, 72}, {60, 75}, 1.5f), kInk);
    });
}

// These recipes have no head to clip against, so each shape has to fit the box by itself. Parts
// that should read as one object are joined with Union first; outlining them one by one would draw
// ink lines across the joints.
void RegisterWeaponSprites(SpriteRegistry& r) {
    r.Register("tui qua", {100, 100}, [](SpriteCanvas& c) {
        Sdf sack = Union(Circle({50, 64}, 32), Polygon({{38, 34}, {62, 34}, {74, 50}, {26, 50}}));
        c.Shadow(sack, {0, 3}, 3, Color(0, 0, 0, 0.3f));
        c.FillOutlined(sack, Paint::Linear({0, 30}, {0, 96}, C(200, 140, 80), C(140, 90, 40)), C(70, 40, 10), 4);
        c.FillOutlined(Polygon({{36, 14}, {64, 14}, {58, 34}, {42, 34}}), C(190, 130, 70), C(70, 40, 10), 3);
        // The ribbon covers y 30..38 and with it the seam at y 34, where the separately outlined
        // neck meets the sack.
        c.Fill(Box({36, 30}, {64, 38}, 3), C(230, 50, 50));
        c.FillOutlined(Star({50, 66}, 14, 6), C(255, 220, 80), C(150, 90, 0), 2);
    });
    r.Register("mang nhen", {100, 100}, [](SpriteCanvas& c) {
        Color silk = C(250, 250, 255, 235);
        for (int k = 0; k < 8; ++k) {
            float a = k * 45.0f * kDeg2Rad;
            c.Fill(Capsule({50, 50}, {50 + std::cos(a) * 46, 50 + std::sin(a) * 46}, 1.6f), silk);
        }
        // The threads are straight chords between neighbouring spokes, at the same 45 degree
        // steps, so their ends meet on the spokes. The outermost radius equals the spoke length of
        // 46.
        for (float rr : {12.0f, 24.0f, 36.0f, 46.0f}) {
            std::vector<Vector2> pts;
            for (int k = 0; k < 8; ++k) {
                float a = k * 45.0f * kDeg2Rad;
                pts.push_back({50 + std::cos(a) * rr, 50 + std::sin(a) * rr});
            }
            // The modulo closes the loop by joining point 7 to point 0.
            for (int k = 0; k < 8; ++k) c.Fill(Capsule(pts[k], pts[(k + 1) % 8], 1.4f), silk);
        }
    });
    r.Register("cot dien", {60, 120}, [](SpriteCanvas& c) {
        // Both axes scale by the same 1.2 (60 / 50 and 120 / 100), so nothing is distorted. Keep
        // that ratio if the sprite size changes.
        c.UseBox(50, 100);
        c.FillOutlined(Box({20, 6}, {30, 98}, 2), Paint::Linear({20, 0}, {30, 0}, C(170, 120, 70), C(110, 70, 30)), C(60, 30, 10), 2);
        c.FillOutlined(Box({4, 14}, {46, 21}, 2), C(140, 95, 50), C(60, 30, 10), 2);
        for (float x : {8.0f, 25.0f, 42.0f}) c.FillOutlined(Box({x - 3, 6}, {x + 3, 15}, 2), C(120, 200, 230), C(30, 60, 80), 1.5f);
        c.Fill(Capsule({8, 8}, {42, 8}, 0.8f), C(40, 40, 40));
    });
    r.Register("ban tay", {100, 100}, [](SpriteCanvas& c) {
        Sdf glove = Box({24, 40}, {76, 92}, 12);
        // The distance from 1.5 is 1.5, 0.5, 0.5, 1.5, which puts the finger ends at y 20, 16, 16,
        // 20: the middle two are the longest.
        for (int i = 0; i < 4; ++i) glove = Union(glove, Capsule({30.0f + i * 13.3f, 44}, {30.0f + i * 13.3f, 14.0f + std::abs(i - 1.5f) * 4}, 6.5f));
        glove = Union(glove, Capsule({26, 64}, {10, 46}, 7));
        c.Shadow(glove, {0, 3}, 3, Color(0, 0, 0, 0.3f));
        c.FillOutlined(glove, Paint::Linear({0, 10}, {0, 92}, C(240, 60, 50), C(160, 10, 10)), kInk, 4);
        c.Fill(Box({26, 78}, {74, 90}, 4), C(255, 200, 80));
        c.Fill(Circle({50, 62}, 10), Paint::Radial({50, 62}, 10, C(230, 255, 255), C(90, 210, 255)));
    });
    r.Register("gay go", {100, 100}, [](SpriteCanvas& c) {
        Sdf club = Union(Capsule({22, 80}, {74, 24}, 7), Capsule({56, 44}, {78, 20}, 12));
        c.Shadow(club, {0, 3}, 3, Color(0, 0, 0, 0.3f));
        // The gradient runs diagonally along the club, dark at the grip and light at the head.
        c.FillOutlined(club, Paint::Linear({20, 80}, {80, 20}, C(150, 100, 50), C(200, 150, 90)), C(70, 40, 10), 4);
        c.Fill(Capsule({60, 30}, {66, 24}, 2), C(110, 70, 30));
        c.Fill(Capsule({24, 78}, {34, 68}, 7), C(90, 60, 40));
    });
    r.Register("khien", {100, 100}, [](SpriteCanvas& c) {
        c.Shadow(Circle({50, 50}, 46), {0, 3}, 3, Color(0, 0, 0, 0.35f));
        // The bands are full discs painted from large to small, each covering the middle of the
        // one before: radii 46, 35, 25 and 16. Reordering them would hide the smaller ones.
        c.FillOutlined(Circle({50, 50}, 46), C(220, 40, 40), kInk, 3);
        c.Fill(Circle({50, 50}, 35), C(245, 245, 250));
        c.Fill(Circle({50, 50}, 25), C(220, 40, 40));
        c.Fill(Circle({50, 50}, 16), C(40, 80, 190));
        c.Fill(Star({50, 51}, 14, 6), Color::white());
        c.Fill(Intersect(Ring({50, 50}, 44, 6), Box({0, 0}, {100, 40})), Color(1, 1, 1, 0.2f));
    });
    r.Register("mong  vuot", {100, 100}, [](SpriteCanvas& c) {
        for (int i = 0; i < 3; ++i) {
            float x = 34.0f + i * 16;
            // abs(i - 1) is 1, 0, 1, so the middle blade peaks at y 4 and the outer two at y 10.
            // The bases at y 70 disappear under the fist, which is drawn afterwards from y 66.
            Sdf blade = Polygon({{x - 4, 70}, {x + 4, 70}, {x + 2, 14.0f + std::abs(i - 1) * 6}, {x - 1, 4.0f + std::abs(i - 1) * 6}});
            c.FillOutlined(blade, Paint::Linear({x - 4, 0}, {x + 4, 0}, C(245, 248, 255), C(160, 170, 190)), C(50, 56, 70), 2.5f);
        }
        c.FillOutlined(Box({22, 66}, {78, 90}, 8), Paint::Linear({0, 66}, {0, 90}, C(255, 214, 178), C(220, 170, 130)), kInk, 3);
    });
    r.Register("cung", {100, 100}, [](SpriteCanvas& c) {
        // Keeping only x up to 44 leaves the left arc of a large ring. A circle of radius 52 round
        // (70, 50) crosses x = 40 about 42.5 above and below the middle, which is why the string
        // at x 40 runs from y 8 to y 92.
        Sdf bow = Intersect(Ring({70, 50}, 52, 7), Box({0, 2}, {44, 98}));
        c.FillOutlined(bow, Paint::Linear({0, 0}, {0, 100}, C(170, 90, 220), C(100, 40, 150)), kInk, 2.5f);
        c.Fill(Capsule({40, 8}, {40, 92}, 1.2f), C(240, 240, 240));
        c.Fill(Capsule({28, 50}, {90, 50}, 2), C(120, 80, 40));
        c.FillOutlined(Polygon({{98, 50}, {86, 43}, {86, 57}}), C(200, 205, 215), kInk, 1.5f);
        c.Fill(Polygon({{22, 50}, {32, 42}, {36, 42}, {28, 50}, {36, 58}, {32, 58}}), C(240, 60, 60));
    });
}

}  // namespace art::SpriteRecipes
