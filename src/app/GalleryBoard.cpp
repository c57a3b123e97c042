/*
 * Draws a test card of the renderer's features, so that a change in drawing can be judged by eye.
 * AddRequests opens one screen-space layer, draws the header and then calls the four section
 * methods, which add their requests to the same list. Positions are fixed numbers laid out for a
 * 1280 pixel wide frame, so moving one panel means checking its neighbours. Only the filled
 * sprites at the bottom change with time.
 */
#include "app/GalleryBoard.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRegistry.h"

namespace app {
using namespace engine;

namespace {

const Color kPanel = Color::FromBytes(16, 18, 28, 200);
const Color kPanelEdge = Color::FromBytes(90, 100, 140, 255);
const Color kCaption = Color::FromBytes(200, 206, 230);

// The title is wrapped in bold tags and so passes through the markup reader, unlike the sprite
// names further down.
void Panel(DrawList& list, Rect r, const char* title) {
    list.Rect(r, kPanel, kPanelEdge, 2, 12);
    list.Text(std::string("[b]") + title + "[/b]", {r.x + 14, r.y + 8}, 17, Color::FromBytes(255, 214, 90));
}

// The point is the middle of the text's top edge, not its centre, so a caption grows downwards
// from it.
void Caption(DrawList& list, Vector2 center, const std::string& text) {
    list.Text(text, center, 11, kCaption, TextAlign::Center, TextVAlign::Top);
}

}  // namespace

void GalleryBoard::AddRequests(DrawList& list) {
    // This object lives until the function returns, so the header and the four sections are added
    // while the layer is open.
    DrawList::Layer layer(list, DrawSpace::Screen, sortingOrder);
    list.Gradient({0, 0, 1280, 48}, Color::FromBytes(60, 70, 120, 230), Color::FromBytes(30, 34, 60, 230));
    list.Text("[b]Ragbrawl[/b] drawing gallery", {20, 10}, 24, Color::white());
    list.Text("shapes · sprites · text · particles · water", {1260, 16}, 15, kCaption, TextAlign::Right);
    Shapes(list);
    Sprites(list);
    Texts(list);
    Fills(list);
}

void GalleryBoard::Shapes(DrawList& list) {
    Panel(list, {12, 58, 404, 292}, "Shapes");
    const float x0 = 24, y0 = 90, cw = 96, ch = 84;
    // Four columns, with the index running along a row first. Index 5 is column 1, row 1, so its
    // centre is x = 24 + 96 + 48 = 168 and y = 90 + 84 + 30 = 204. The twelve samples below fill
    // three rows.
    auto cell = [&](int i) { return Vector2{x0 + (i % 4) * cw + cw * 0.5f, y0 + (i / 4) * ch + 30}; };
    int i = 0;
    Vector2 c = cell(i++);
    list.Rect(Rect::FromCenter(c, {64, 44}), Color::FromBytes(70, 160, 255));
    Caption(list, c + Vector2{0, 30}, "rect");
    c = cell(i++);
    list.Rect(Rect::FromCenter(c, {64, 44}), Color::FromBytes(255, 255, 255, 40), Color::FromBytes(255, 200, 60), 4, 12);
    Caption(list, c + Vector2{0, 30}, "rounded outline");
    c = cell(i++);
    list.Rect(Rect::FromCenter(c, {56, 36}), Color::FromBytes(120, 220, 120), Color::FromBytes(30, 90, 30), 3, 6, 25);
    Caption(list, c + Vector2{0, 30}, "rotated");
    c = cell(i++);
    list.Gradient(Rect::FromCenter(c, {64, 48}), Color::FromBytes(255, 120, 80), Color::FromBytes(120, 30, 120),
                  GradientDirection::Vertical, 10);
    Caption(list, c + Vector2{0, 30}, "gradient");
    c = cell(i++);
    list.Circle(c, 24, Color::FromBytes(255, 90, 90), Color::white(), 3);
    Caption(list, c + Vector2{0, 30}, "circle");
    c = cell(i++);
    list.Ring(c, 24, 6, Color::FromBytes(90, 230, 220));
    Caption(list, c + Vector2{0, 30}, "ring");
    c = cell(i++);
    // The full dark ring goes first, so that the yellow arc lies over it like a gauge on its
    // track.
    list.Ring(c, 24, 8, Color::FromBytes(40, 50, 70), 0, 360);
    list.Ring(c, 24, 8, Color::FromBytes(255, 200, 60), 90, -270);
    Caption(list, c + Vector2{0, 30}, "arc");
    c = cell(i++);
    list.Capsule(c + Vector2{-26, 12}, c + Vector2{26, -12}, 10, Color::FromBytes(240, 240, 240));
    Caption(list, c + Vector2{0, 30}, "capsule");
    c = cell(i++);
    {
        std::vector<Vector2> hex;
        for (int k = 0; k < 6; ++k) {
            // Starting at 30 degrees puts corners straight above and below the centre. The first
            // corner is about 22.5 across and 13 down from it.
            float a = (k * 60 + 30) * kDeg2Rad;
            hex.push_back(c + Vector2{std::cos(a), std::sin(a)} * 26);
        }
        list.Polygon(hex, Color::FromBytes(180, 120, 255), Color::FromBytes(80, 40, 140), 3);
    }
    Caption(list, c + Vector2{0, 30}, "polygon");
    c = cell(i++);
    {
        std::vector<Vector2> zig;
        // Six points, 12 pixels apart, run from -30 to 30 and alternate between 14 below and 14
        // above the centre.
        for (int k = 0; k < 6; ++k) zig.push_back(c + Vector2{-30.0f + k * 12, (k % 2 ? -14.0f : 14.0f)});
        list.Polyline(zig, 4, Color::FromBytes(255, 230, 120));
    }
    Caption(list, c + Vector2{0, 30}, "polyline");
    c = cell(i++);
    list.Gradient(Rect::FromCenter(c, {64, 40}), Color::FromBytes(40, 200, 120), Color::FromBytes(20, 60, 160),
                  GradientDirection::Horizontal);
    Caption(list, c + Vector2{0, 30}, "horizontal");
    c = cell(i++);
    list.Capsule(c + Vector2{-24, -14}, c + Vector2{24, 14}, 12, Color::FromBytes(60, 60, 80), Color::FromBytes(255, 140, 60), 3);
    list.Line(c + Vector2{-30, 20}, c + Vector2{30, 20}, 1, Color::white());
    Caption(list, c + Vector2{0, 30}, "outlined · line");
}

void GalleryBoard::Sprites(DrawList& list) {
    Rect area{428, 58, 840, 482};
    Panel(list, area, "Named sprites");
    std::vector<std::string> names = SpriteRegistry::instance().Names();
    const int columns = 14;
    const float cw = 60, ch = 64, icon = 40;
    // Fourteen columns of 60 fill the panel's 840 pixels exactly, so x0 equals the panel's left
    // edge, 428. Rows start at 92 and the panel ends at 540, which leaves room for seven rows of
    // 64, or 98 sprites.
    float x0 = area.x + (area.w - columns * cw) * 0.5f, y0 = area.y + 34;
    int i = 0;
    for (const std::string& n : names) {
        Vector2 c{x0 + (i % columns) * cw + cw * 0.5f, y0 + (i / columns) * ch + icon * 0.5f};
        Vector2 nat = SpriteRegistry::instance().NaturalSize(n);
        // Keep each sprite's own proportions inside the cell.
        float k = icon / std::max(nat.x, nat.y);
        // The longer side becomes 40 pixels: a 128 by 64 sprite gets k = 0.3125 and is drawn 40 by
        // 20.
        list.Sprite(n, c, nat * k);
        TextDraw label;
        label.text = n;
        // Names are shown literally, so a bracket in one is not read as a tag.
        label.markup = false;
        label.position = c + Vector2{0, icon * 0.5f + 1};
        label.fontSize = 9.5f;
        label.color = kCaption;
        label.align = TextAlign::Center;
        // Two pixels narrower than the cell, to keep neighbouring labels apart. The label starts
        // 21 below the icon's centre and the next row's icon begins at 44, so a wrapped name has
        // 23 pixels of height, hence the tight line spacing.
        label.wrapWidth = cw - 2;
        label.lineSpacing = 0.85f;
        list.Text(label);
        ++i;
    }
}

void GalleryBoard::Texts(DrawList& list) {
    Rect r{12, 358, 404, 182};
    Panel(list, r, "Text");
    float x = r.x + 14, y = r.y + 36;
    list.Text("Ragbrawl [b]bold[/b] [FF0000FF]red[-] [s]struck[/s] [66CCFF]blue[-]", {x, y}, 18);
    // This line and the next need Cyrillic letters and Vietnamese accents, so a font lacking them
    // shows up here.
    list.Text("Бой начинается", {x, y + 26}, 20, Color::FromBytes(255, 230, 160));
    list.Text("Tiếng Việt: Chiến thắng!", {x, y + 52}, 20, Color::FromBytes(170, 255, 170));
    TextDraw outlined;
    outlined.text = "[b]OUTLINE 3-2-1[/b]";
    outlined.position = {x, y + 80};
    outlined.fontSize = 22;
    outlined.color = Color::FromBytes(255, 220, 60);
    outlined.outlineColor = Color::FromBytes(120, 40, 0);
    outlined.outlineWidth = 2;
    list.Text(outlined);
    TextDraw wrapped;
    wrapped.text = "Wrapped and centred: a long caption breaks between words to fit its width.";
    // With centred alignment the position is the middle of the block. A wrap width of 360 in the
    // 404 pixel panel leaves 22 on either side.
    wrapped.position = {r.x + r.w * 0.5f, y + 108};
    wrapped.fontSize = 13;
    wrapped.wrapWidth = 360;
    wrapped.align = TextAlign::Center;
    wrapped.color = kCaption;
    list.Text(wrapped);
}

void GalleryBoard::Fills(DrawList& list) {
    Rect r{848, 552, 420, 62};
    list.Rect(r, kPanel, kPanelEdge, 2, 12);
    float t = Time::time();
    // Swings smoothly between 0 and 1, about once every 3.7 seconds. The samples rescale it: at
    // 0.5 the star is filled to 0.65, the bar to 0.6 and the coin to 0.5.
    float amount = 0.5f + 0.5f * std::sin(t * 1.7f);
    SpriteDraw radial;
    radial.name = "star";
    radial.center = {r.x + 36, r.y + 31};
    radial.size = {48, 48};
    radial.fill = FillMethod::Radial360;
    radial.fillAmount = 0.3f + 0.7f * amount;
    // The backing sprite is added before the filled one, so the unfilled part shows it instead of
    // the panel.
    list.Sprite("star 2", radial.center, radial.size);
    list.Sprite(radial);
    Caption(list, {r.x + 36 + 50, r.y + 24}, "radial");
    SpriteDraw bar;
    bar.name = "bar fill";
    bar.center = {r.x + 250, r.y + 31};
    bar.size = {200, 22};
    bar.fill = FillMethod::Horizontal;
    bar.fillAmount = 0.2f + 0.8f * amount;
    // Three pixels larger than the fill on every side, which leaves a visible frame around a full
    // bar.
    list.Sprite("bar bg", bar.center, {206, 28});
    list.Sprite(bar);
    Caption(list, bar.center + Vector2{0, -28}, "filled sprite");
    SpriteDraw vert;
    vert.name = "coin";
    vert.center = {r.x + 390, r.y + 31};
    vert.size = {44, 44};
    vert.fill = FillMethod::Vertical;
    vert.fillAmount = amount;
    // A faint copy keeps the coin's outline visible when the fill amount drops to 0.
    list.Sprite("coin", vert.center, vert.size, Color(1, 1, 1, 0.25f));
    list.Sprite(vert);
}

}  // namespace app
