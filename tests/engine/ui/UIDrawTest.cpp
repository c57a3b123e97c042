/*
 * Builds small widget trees under the fixture's root, has the UI system emit them into a DrawList,
 * and checks the commands that come out. Widgets are placed with the origin at the middle of the
 * screen and y up, while the draw list counts from the top-left corner with y down, so a widget at
 * (x, y) is expected at (640 + x, 360 - y). Each look at the drawing uses a fresh list, emitted
 * after the widget, tween or pointer state has changed. Label sizing and font shrinking are also
 * read straight from the label, without drawing.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/core/Tween.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"

using namespace engine;

namespace {
using UIDrawTest = uitest::UITest;

// The name doubles as the sprite name, which is how a test recognises the sprite again in the draw
// list.
UISprite* AddSprite(GameObject* parent, const char* name, Vector2 pos, Vector2 size, int depth = 0) {
    GameObject* go = GameObject::Create(name, parent->transform());
    go->transform()->localPosition = pos;
    auto* s = go->AddComponent<UISprite>();
    s->spriteName = name;
    s->SetSize(size);
    s->depth = depth;
    return s;
}

// Follows the sorted order, not the order of emission, so an index in the result is a place in the
// drawing order. The pointers lead into the list's own storage: keep the list alive and unchanged
// while using them.
std::vector<const SpriteDraw*> Sprites(const DrawList& list) {
    std::vector<const SpriteDraw*> out;
    for (uint32_t i : list.SortedOrder()) {
        const DrawCommand& c = list.commands()[i];
        if (c.kind == DrawKind::Sprite) out.push_back(&list.sprites()[c.first]);
    }
    return out;
}
}  // namespace

TEST_F(UIDrawTest, SpritesLandInDesignSpaceInDepthOrder) {
    AddSprite(root_, "front", {100, 50}, {40, 20}, 2);
    UISprite* back = AddSprite(root_, "back", {-640, 360}, {10, 10}, 1);
    back->pivot = UIPivot::TopLeft;
    UISprite* bar = AddSprite(root_, "bar", {0, -300}, {200, 20}, 3);
    bar->type = UISpriteType::Filled;
    bar->fillAmount = 0.25f;
    UISprite* knob = AddSprite(root_, "knob", {0, 0}, {30, 30}, 4);
    knob->transform()->localScale = {-1, 1, 1};  // a switch knob mirrored to show "on"

    DrawList list;
    ui_->EmitDraw(list);
    auto sprites = Sprites(list);
    ASSERT_EQ(sprites.size(), 4u);
    // "front" was added first, but its depth of 2 puts it after "back" with 1.
    EXPECT_EQ(sprites[0]->name, "back");
    EXPECT_EQ(sprites[0]->center, Vector2(5, 5));  // the top-left corner of the screen
    EXPECT_EQ(sprites[1]->name, "front");
    // 640 + 100 across and 360 - 50 down; with the default pivot the position is the sprite's
    // centre.
    EXPECT_EQ(sprites[1]->center, Vector2(740, 310));
    EXPECT_EQ(sprites[1]->size, Vector2(40, 20));
    EXPECT_EQ(sprites[2]->fill, FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(sprites[2]->fillAmount, 0.25f);
    // The negative scale comes out as a flip flag, and the size stays positive.
    EXPECT_TRUE(sprites[3]->flipX);
    EXPECT_EQ(sprites[3]->size, Vector2(30, 30));
    for (uint32_t i = 0; i < list.size(); ++i) EXPECT_EQ(list.commands()[i].space, DrawSpace::Screen);
}

TEST_F(UIDrawTest, PanelAlphaAndClipReachEveryWidgetBelow) {
    GameObject* go = GameObject::Create("Panel", root_->transform());
    go->transform()->localPosition = {100, 0};
    auto* panel = go->AddComponent<UIPanel>();
    panel->alpha = 0.5f;
    panel->clipping = UIClipping::Clip;
    panel->clipSize = {200, 100};
    UISprite* s = AddSprite(go, "inner", {0, 0}, {50, 50});
    s->color = Color(1, 0, 0, 0.5f);

    DrawList list;
    ui_->EmitDraw(list);
    ASSERT_EQ(list.size(), 1u);
    // The panel's 0.5 times the sprite's own 0.5; the colour channels are not dimmed.
    EXPECT_FLOAT_EQ(list.sprites()[0].tint.a, 0.25f);
    EXPECT_FLOAT_EQ(list.sprites()[0].tint.r, 1);
    // The clip is an index into the list's clips, so a negative one must stop the test before the
    // lookup below.
    ASSERT_GE(list.commands()[0].clip, 0);
    // The panel's centre lands at (740, 360); half of 200 by 100 back from it gives the corner
    // (640, 310).
    EXPECT_EQ(list.clips()[list.commands()[0].clip].rect, Rect(640, 310, 200, 100));

    // A tween on the panel fades everything under it, and a faded-out panel draws nothing.
    TweenAlpha::Begin(go, 0.2f, 0);
    // Longer than the tween's 0.2 seconds, so the alpha has reached its end value.
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(panel->alpha, 0);
    DrawList after;
    ui_->EmitDraw(after);
    EXPECT_TRUE(after.empty());
}

TEST_F(UIDrawTest, PressedButtonShrinksItsDrawingOnly) {
    GameObject* button = GameObject::Create("Button", root_->transform());
    auto* bg = button->AddComponent<UISprite>();
    bg->spriteName = "menubtn";
    bg->SetSize({200, 80});
    button->AddComponent<UIButton>();
    AddSprite(button, "icon", {50, 0}, {20, 20}, 1);

    Pointer(InputEventType::PointerDown, {0, 0});
    DrawList list;
    ui_->EmitDraw(list);
    auto sprites = Sprites(list);
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_NEAR(sprites[0]->size.x, 200 * 0.94f, 0.01);
    // The offset from the button's centre scales too: 50 becomes 47, which puts the icon at 687.
    EXPECT_NEAR(sprites[1]->center.x, 640 + 50 * 0.94f, 0.01);  // children shrink with it
    EXPECT_LT(sprites[0]->tint.r, 1);
    // The pressed tint exists only in the drawing; the widget keeps its own colour.
    EXPECT_EQ(bg->color, Color::white());
    Pointer(InputEventType::PointerUp, {0, 0});
    DrawList released;
    ui_->EmitDraw(released);
    EXPECT_EQ(Sprites(released)[0]->size, Vector2(200, 80));
}

TEST_F(UIDrawTest, LabelsSizeToTheirTextAndDrawAtTheirPivot) {
    GameObject* go = GameObject::Create("Title", root_->transform());
    go->transform()->localPosition = {-200, 100};
    auto* label = go->AddComponent<UILabel>();
    label->text = "[b]Level[/b] 1";
    label->fontSize = 30;
    label->pivot = UIPivot::Left;
    // The size follows the text only once the geometry is updated, so this comes before each
    // reading of the width.
    label->UpdateGeometry();
    float shortWidth = label->width;
    EXPECT_GT(shortWidth, 30);
    EXPECT_GT(label->height, 20);
    label->text = "[b]Level[/b] 12345";
    label->UpdateGeometry();
    EXPECT_GT(label->width, shortWidth);
    EXPECT_EQ(label->processedText(), "Level 12345");

    DrawList list;
    ui_->EmitDraw(list);
    ASSERT_EQ(list.texts().size(), 1u);
    const TextDraw& t = list.texts()[0];
    // The draw command carries the raw text with its markup flag set, while processedText has the
    // tags removed.
    EXPECT_EQ(t.text, "[b]Level[/b] 12345");
    EXPECT_TRUE(t.markup);
    EXPECT_EQ(t.align, TextAlign::Left);
    EXPECT_EQ(t.valign, TextVAlign::Middle);
    // The label's own position, 640 - 200 and 360 - 100: the text is anchored at its left middle,
    // not at the centre of its box.
    EXPECT_EQ(t.position, Vector2(440, 260));
    EXPECT_FLOAT_EQ(t.fontSize, 30);

    // A fixed box shrinks a long text until it fits.
    label->overflow = UILabelOverflow::ShrinkContent;
    // Set after the overflow mode changes, since until then the label sized itself to its text.
    label->width = 120;
    label->height = 40;
    label->text = "a rather long translated caption that needs several lines";
    EXPECT_LT(label->drawnFontSize(), 30);
    // A tall box holds a long word broken over lines; it shrinks until the word fits whole,
    // bold as its markup draws it.
    label->height = 400;
    for (const char* word : {"Ежедневные", "[b]Ежедневные", "[b]Бесплатно"}) {
        label->text = word;
        // The word is measured with its tags already stripped, so bold has to be set by hand from
        // the "[b]" prefix; measured as regular text it could seem to fit when the drawn word does
        // not.
        TextStyle whole;
        whole.fontSize = label->drawnFontSize();
        whole.bold = label->text.rfind("[b]", 0) == 0;
        whole.markup = false;
        EXPECT_LE(TextLayout::Measure(label->processedText(), whole).x, label->width + 0.5f) << word;
        EXPECT_LT(label->drawnFontSize(), 30) << word;
    }
}
