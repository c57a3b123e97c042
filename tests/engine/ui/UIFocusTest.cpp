// Key and pad focus through the real input and UI systems: spatial moves, presses, back,
// panels that take the focus and give it back, hover, sliders and steppers, held directions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/input/GamepadState.h"
#include "engine/ui/UIBackHandler.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIFocusStart.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIPath.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIStepper.h"

using namespace engine;

namespace {
constexpr int kPad = 7;

// A menu of six buttons:
//
//     A  B  C        (y 150)
//     D     E        (y 0; E is wide, below B and C)
//     F              (y -150, the whole width)
class UIFocusTest : public uitest::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Button("A", {-300, 150}, {160, 80});
        Button("B", {0, 150}, {160, 80});
        Button("C", {300, 150}, {160, 80});
        Button("D", {-300, 0}, {160, 80});
        Button("E", {100, 0}, {460, 80});
        Button("F", {0, -150}, {760, 80});
        Frames(1);
    }

    UIButton* Button(const std::string& name, Vector2 pos, Vector2 size, Transform* parent = nullptr) {
        GameObject* go = Box(name, pos, size, 1, parent);
        auto* b = go->AddComponent<UIButton>();
        b->onClick.Add([this, name] { clicks_.push_back(name); });
        return b;
    }
    std::string Focused() const {
        GameObject* f = ui_->focus().focused();
        return f ? f->name : "null";
    }
    void Focus(const std::string& name) { ASSERT_TRUE(Run("focus " + name).ok) << name; }
    void Tap(const char* key) {
        input_->InjectKeyTap(key);
        Frames(3);  // down, up, and the frame of a press's release
    }
    void PadTap(const char* button) {
        input_->ConnectGamepad(kPad, "test pad");
        input_->InjectGamepadButton(kPad, GamepadState::ButtonIndex(button), true);
        Frames(1);
        input_->InjectGamepadButton(kPad, GamepadState::ButtonIndex(button), false);
        Frames(2);
    }
    // A full-screen panel with a dimmer that takes taps, and two buttons of its own.
    GameObject* OpenDialog() {
        GameObject* panel = GameObject::Create("Dialog", root_->transform());
        panel->AddComponent<UIPanel>()->depth = 5;
        Box("Dim", {0, 0}, {1280, 720}, 0, panel->transform());
        Button("Yes", {-120, 0}, {200, 70}, panel->transform());
        Button("No", {120, 0}, {200, 70}, panel->transform())->gameObject()->AddComponent<UIFocusStart>();
        Frames(1);
        return panel;
    }

    std::vector<std::string> clicks_;
};
}  // namespace

TEST_F(UIFocusTest, DirectionsMoveToTheNearestWidgetThatWay) {
    struct Case {
        const char* start;
        const char* key;
        const char* expected;
    } cases[] = {
        {"A", "right", "B"}, {"B", "right", "C"}, {"C", "right", "C"},  // nothing further: it stays
        {"C", "left", "B"},  {"A", "left", "A"},  {"A", "down", "D"},   {"B", "down", "E"},
        {"C", "down", "E"},  {"D", "right", "E"}, {"E", "left", "D"},   {"E", "up", "B"},
        {"D", "down", "F"},  {"E", "down", "F"},  {"F", "up", "E"},     {"F", "down", "F"},
        // WASD do what the arrows do.
        {"A", "d", "B"},     {"B", "a", "A"},     {"D", "w", "A"},      {"A", "s", "D"},
    };
    for (const Case& c : cases) {
        Focus(c.start);
        Tap(c.key);
        EXPECT_EQ(Focused(), c.expected) << c.start << " + " << c.key;
    }
    EXPECT_TRUE(clicks_.empty());
}

// The main menu's shape: a wide button on the left, an icon far right in its row, and an icon
// of the bottom row much nearer but well below.
TEST_F(UIFocusTest, AWidgetInLineWinsOverANearerOneARowAway) {
    for (const char* name : {"A", "B", "C", "D", "E", "F"})
        UIPath::Find(std::string("Root/") + name, false)[0]->SetActive(false);
    Button("Continue", {-390, 112}, {380, 92});
    Button("Options", {560, 185}, {104, 104});
    Button("Spin", {-240, -260}, {104, 104});
    Frames(1);
    struct Case {
        const char* start;
        const char* key;
        const char* expected;
    } cases[] = {{"Continue", "right", "Options"}, {"Options", "left", "Continue"}, {"Continue", "down", "Spin"},
                 {"Spin", "up", "Continue"}};
    for (const Case& c : cases) {
        Focus(c.start);
        Tap(c.key);
        EXPECT_EQ(Focused(), c.expected) << c.start << " + " << c.key;
    }
}

TEST_F(UIFocusTest, TheDpadAndTheStickPastItsDeadZoneMoveToo) {
    Focus("A");
    PadTap("dpright");
    EXPECT_EQ(Focused(), "B");
    input_->ConnectGamepad(kPad, "test pad");
    int lefty = GamepadState::AxisIndex("lefty");
    input_->InjectGamepadAxis(kPad, lefty, 0.3f);  // inside the dead zone
    Frames(2);
    EXPECT_EQ(Focused(), "B");
    input_->InjectGamepadAxis(kPad, lefty, 0.9f);  // down (SDL's y points down)
    Frames(2);
    EXPECT_EQ(Focused(), "E");
}

TEST_F(UIFocusTest, AHeldDirectionRepeatsAfterTheDelay) {
    for (int i = 0; i < 5; ++i) Button("Row" + std::to_string(i), {-600 + 60.0f * i, 300}, {50, 50});
    Frames(1);
    Focus("Row0");
    UIFocus& f = ui_->focus();
    input_->InjectKey("right", true);
    Frames(1);
    EXPECT_EQ(Focused(), "Row1");  // at once
    int beforeDelay = static_cast<int>(f.repeatDelay * 60) - 2;
    Frames(beforeDelay);
    EXPECT_EQ(Focused(), "Row1");
    Frames(3);
    EXPECT_EQ(Focused(), "Row2");  // the delay is over
    Frames(static_cast<int>(f.repeatInterval * 60) + 1);
    EXPECT_EQ(Focused(), "Row3");
    input_->InjectKey("right", false);
    Frames(60);
    EXPECT_EQ(Focused(), "Row3");
}

TEST_F(UIFocusTest, EnterSpaceAndPadAPressTheFocusedWidget) {
    RunFor(ui_->focus().activateGrace);
    Focus("B");
    Tap("return");
    Focus("E");
    Tap("space");
    Focus("F");
    PadTap("a");
    EXPECT_EQ(clicks_, (std::vector<std::string>{"B", "E", "F"}));
}

TEST_F(UIFocusTest, EscapeAndPadBAreTheFramesBack) {
    input_->InjectKey("escape", true);
    Frames(1);
    EXPECT_TRUE(UIFocus::BackPressed());
    Frames(1);
    EXPECT_FALSE(UIFocus::BackPressed());  // one frame only
    input_->ConnectGamepad(kPad, "test pad");
    input_->InjectGamepadButton(kPad, GamepadState::ButtonIndex("b"), true);
    Frames(1);
    EXPECT_TRUE(UIFocus::BackPressed());
    EXPECT_TRUE(clicks_.empty());
}

TEST_F(UIFocusTest, APanelWithABackHandlerAnswersTheBackItself) {
    GameObject* dialog = OpenDialog();
    int backs = 0;
    dialog->AddComponent<UIBackHandler>()->onBack.Add([&backs, dialog] {
        ++backs;
        dialog->SetActive(false);
    });
    struct Case {
        const char* device;
        bool pad;
    } cases[] = {{"escape", false}, {"b", true}};
    for (const Case& c : cases) {
        dialog->SetActive(true);
        Frames(1);
        if (c.pad) {
            input_->ConnectGamepad(kPad, "test pad");
            input_->InjectGamepadButton(kPad, GamepadState::ButtonIndex(c.device), true);
        } else {
            input_->InjectKey(c.device, true);
        }
        Frames(1);
        EXPECT_TRUE(UIFocus::BackTaken()) << c.device;
        EXPECT_FALSE(UIFocus::BackPressed()) << c.device << ": the screen must not act on it again";
        EXPECT_FALSE(dialog->activeSelf()) << c.device;
        if (c.pad) input_->InjectGamepadButton(kPad, GamepadState::ButtonIndex(c.device), false);
        else input_->InjectKey(c.device, false);
        Frames(1);
    }
    EXPECT_EQ(backs, 2);
    // With the panel gone the back is the screen's again.
    input_->InjectKey("escape", true);
    Frames(1);
    EXPECT_TRUE(UIFocus::BackPressed());
    EXPECT_FALSE(UIFocus::BackTaken());
}

TEST_F(UIFocusTest, APanelTakesTheFocusAndGivesItBackWhenItCloses) {
    Focus("C");
    GameObject* dialog = OpenDialog();
    EXPECT_EQ(Focused(), "No");  // its marked start
    Tap("left");
    EXPECT_EQ(Focused(), "Yes");
    Tap("up");  // the menu under the dimmer is out of reach
    EXPECT_EQ(Focused(), "Yes");
    auto refused = Run("focus A");
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.error.find("\"Root/A\" is not focusable"), std::string::npos) << refused.error;
    dialog->SetActive(false);
    Frames(1);
    EXPECT_EQ(Focused(), "C");
    // Opened again, it starts afresh.
    dialog->SetActive(true);
    Frames(1);
    EXPECT_EQ(Focused(), "No");
}

TEST_F(UIFocusTest, ADimmerLettingTapsThroughForAMomentStillTakesTheKeys) {
    Focus("C");
    GameObject* dialog = OpenDialog();
    UIPath::Find("Dialog/Dim", false)[0]->GetComponent<UICollider>()->SetEnabled(false);
    Frames(1);
    Tap("up");
    EXPECT_EQ(Focused(), "No");
    dialog->SetActive(false);
    Frames(1);
    EXPECT_EQ(Focused(), "C");
}

TEST_F(UIFocusTest, AVerticalListScrollsToShowTheFocusedEntry) {
    for (const char* name : {"A", "B", "C", "D", "E", "F"})
        UIPath::Find(std::string("Root/") + name, false)[0]->SetActive(false);
    // Six rows of 100 in a window of 300: rows 3 to 5 start clipped away below.
    GameObject* view = GameObject::Create("List", root_->transform());
    auto* clip = view->AddComponent<UIPanel>();
    clip->clipping = UIClipping::Clip;
    clip->clipSize = {400, 300};
    view->AddComponent<UIScrollView>()->movement = UIScrollMovement::Vertical;
    for (int i = 0; i < 6; ++i) Button("Row" + std::to_string(i), {0, 100 - 100.0f * i}, {300, 90}, view->transform());
    Frames(1);
    auto rowBottom = [](int i) {
        GameObject* row = UIPath::Find("List/Row" + std::to_string(i), false)[0];
        return UIRoot::ToUi(row->transform()).Apply({0, -45}).y;
    };
    Focus("Row2");
    Tap("down");
    EXPECT_EQ(Focused(), "Row3");
    RunFor(2);
    // The whole row shows, a little above the window's bottom edge (-150) and no further.
    EXPECT_GE(rowBottom(3), -150.0f);
    EXPECT_LE(rowBottom(3), -135.0f);
    Tap("down");
    Tap("down");
    RunFor(2);
    EXPECT_EQ(Focused(), "Row5");
    EXPECT_GE(rowBottom(5), -150.0f);
    EXPECT_LE(rowBottom(5), -135.0f);
    Tap("up");
    EXPECT_EQ(Focused(), "Row4");
}

TEST_F(UIFocusTest, OnlyEnabledVisibleButtonsTakeTheFocus) {
    Focus("A");
    ui_->focus().Move(UIFocusDirection::Right);
    ASSERT_EQ(Focused(), "B");
    GameObject* c = UIPath::Find("Root/C", false)[0];
    c->GetComponent<UIButton>()->SetIsEnabled(false);
    GameObject* e = UIPath::Find("Root/E", false)[0];
    e->GetComponent<UIWidget>()->SetAlpha(0);
    Frames(1);
    Tap("right");
    EXPECT_EQ(Focused(), "B");
    Tap("down");
    EXPECT_EQ(Focused(), "F");
    EXPECT_FALSE(Run("focus E").ok);
    // The focused widget going away moves the focus to one still there.
    GameObject* f = UIPath::Find("Root/F", false)[0];
    f->SetActive(false);
    Frames(1);
    EXPECT_NE(Focused(), "F");
    EXPECT_NE(Focused(), "null");
}

TEST_F(UIFocusTest, HoveringMovesTheFocusAndAClickHidesTheFrame) {
    Focus("A");
    EXPECT_TRUE(ui_->focus().highlightShown());
    ui_->Hover({300, 150});
    Frames(1);
    EXPECT_EQ(Focused(), "C");
    uitest::UITest::Tap({0, -150});
    EXPECT_EQ(Focused(), "F");
    EXPECT_FALSE(ui_->focus().highlightShown());
    Tap("up");  // keys bring the frame back
    EXPECT_TRUE(ui_->focus().highlightShown());
    EXPECT_EQ(Focused(), "E");
}

TEST_F(UIFocusTest, APanelThatJustOpenedIgnoresAPressMeantForWhatWasThere) {
    RunFor(ui_->focus().activateGrace);
    OpenDialog();
    Tap("space");  // a jump, say, held as the panel came
    EXPECT_TRUE(clicks_.empty());
    RunFor(ui_->focus().activateGrace);
    Tap("space");
    EXPECT_EQ(clicks_, (std::vector<std::string>{"No"}));
    // The menu it covered takes a press at once when it comes back, even from a panel that
    // was up only a moment.
    GameObject* dialog = UIPath::Find("Root/Dialog", false)[0];
    dialog->SetActive(false);
    Frames(1);
    Tap("space");
    EXPECT_EQ(clicks_.size(), 2u);
    dialog->SetActive(true);
    Frames(1);
    dialog->SetActive(false);
    Frames(1);
    Tap("space");
    EXPECT_EQ(clicks_.size(), 3u);
}

TEST_F(UIFocusTest, LeftAndRightChangeAFocusedSliderAndStepper) {
    RunFor(ui_->focus().activateGrace);
    GameObject* bar = Box("Volume", {0, -300}, {300, 30}, 1);
    auto* slider = bar->AddComponent<UISlider>();
    slider->SetValue(0.5f);
    UIButton* prev = Button("Prev", {-500, -300}, {50, 50});
    UIButton* next = Button("Next", {-300, -300}, {50, 50});
    GameObject* value = Box("Language", {-400, -300}, {120, 40}, 1);
    value->AddComponent<UIStepper>()->SetArrows(prev, next);
    Frames(1);

    Focus("Volume");
    Tap("right");
    EXPECT_FLOAT_EQ(slider->value(), 0.6f);
    Tap("left");
    Tap("left");
    EXPECT_FLOAT_EQ(slider->value(), 0.4f);
    slider->numberOfSteps = 3;
    Tap("right");
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);  // 0.4 snaps to 0.5, one step of 0.5 more
    EXPECT_EQ(Focused(), "Volume");

    Focus("Language");
    Tap("left");
    Tap("right");
    Tap("return");
    EXPECT_EQ(clicks_, (std::vector<std::string>{"Prev", "Next", "Next"}));
    EXPECT_EQ(Focused(), "Language");
    EXPECT_FALSE(Run("focus Prev").ok);  // the arrows are the row's, not stops of their own
    Tap("up");
    EXPECT_EQ(Focused(), "F");
}

TEST_F(UIFocusTest, ARootWithoutKeyNavigationLeavesTheKeysAlone) {
    root_->GetComponent<UIRoot>()->keyNavigation = false;
    Frames(1);
    EXPECT_EQ(Focused(), "null");
    Tap("right");
    Tap("space");
    input_->ConnectGamepad(kPad, "test pad");
    input_->InjectGamepadButton(kPad, GamepadState::ButtonIndex("b"), true);
    Frames(1);
    EXPECT_FALSE(UIFocus::BackPressed());  // pad B is the fighter's here
    EXPECT_TRUE(clicks_.empty());
    // Its dimmed panels still take the focus.
    OpenDialog();
    EXPECT_EQ(Focused(), "No");
}

// The outlines of the focus frame, in design space; they must come last, above the widgets.
std::vector<engine::Rect> FrameRects(UISystem& ui) {
    DrawList list;
    ui.EmitDraw(list);
    std::vector<engine::Rect> out;
    bool widgetAfter = false;
    for (uint32_t i : list.SortedOrder()) {
        const DrawCommand& c = list.commands()[i];
        bool outline = c.kind == DrawKind::Rect && c.outline.a > 0 && c.fill.a == 0;
        if (outline) out.push_back(c.rect);
        else if (!out.empty()) widgetAfter = true;
    }
    EXPECT_FALSE(widgetAfter);
    return out;
}

TEST_F(UIFocusTest, TheFrameSurroundsTheFocusedWidgetAtItsSize) {
    for (const char* name : {"A", "F"}) {
        auto* face = UIPath::Find(std::string("Root/") + name, false)[0]->AddComponent<UISprite>();
        face->spriteName = "white";
        face->SetSize(face->gameObject()->GetComponent<UIWidget>()->size());
    }
    EXPECT_TRUE(FrameRects(*ui_).empty());  // nothing until keys are used
    struct Case {
        const char* widget;
        engine::Rect design;  // the widget's rectangle
    } cases[] = {{"A", {-300 + 640 - 80, 360 - 150 - 40, 160, 80}}, {"F", {640 - 380, 360 + 150 - 40, 760, 80}}};
    for (const Case& c : cases) {
        Focus(c.widget);
        std::vector<engine::Rect> rects = FrameRects(*ui_);
        ASSERT_FALSE(rects.empty()) << c.widget;
        for (const engine::Rect& r : rects) {
            // Just outside the widget on every side, never far from it.
            EXPECT_LT(r.x, c.design.x) << c.widget;
            EXPECT_LT(r.y, c.design.y) << c.widget;
            EXPECT_GT(r.x + r.w, c.design.x + c.design.w) << c.widget;
            EXPECT_GT(r.y + r.h, c.design.y + c.design.h) << c.widget;
            EXPECT_LT(r.w - c.design.w, 40) << c.widget;
            EXPECT_LT(r.h - c.design.h, 40) << c.widget;
        }
    }
    uitest::UITest::Tap({0, -150});
    EXPECT_TRUE(FrameRects(*ui_).empty());  // a pointer user sees no frame
}

TEST_F(UIFocusTest, ConsoleShowsAndSetsTheFocusAndDumpHasIt) {
    ASSERT_TRUE(Run("focus D").ok);
    EXPECT_EQ(Focused(), "D");
    nlohmann::json dump = Console::instance().Dump();
    EXPECT_EQ(dump["ui"]["focus"], "Root/D");
    auto missing = Run("focus Nowhere");
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find("Nowhere"), std::string::npos);
}
