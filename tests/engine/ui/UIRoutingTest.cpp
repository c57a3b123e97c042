/*
 * Sends pointer and console input through the UI fixture and checks which object hears each event,
 * in what order, and when a release also counts as a click. Input injected by a test is queued and
 * takes effect when a frame runs, so a check on its result has to follow that frame. The routing
 * tests compare whole event logs, which pins the order of events as well as their presence. The
 * scroll view and console tests count button clicks instead, since there the question is whether a
 * click is granted or refused.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UITestSupport.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIEventTrigger.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"

using namespace engine;

namespace {

// Records what reaches one object.
struct Log {
    // One entry per event in arrival order, such as "A press #0", where the number is the pointer
    // id.
    std::vector<std::string> lines;
    // The handlers hold a pointer to this Log, so it must stay at the same address and outlive the
    // last pointer event sent to the object. The name is copied into each handler, so the log text
    // does not depend on the object still existing.
    void Watch(GameObject* go) {
        auto* t = go->GetComponent<UIEventTrigger>();
        // Reuses a trigger that is already there, so handlers added through GetComponent later
        // land on the same component.
        if (!t) t = go->AddComponent<UIEventTrigger>();
        std::string n = go->name;
        t->onPress.Add([this, n](const PointerEvent& e) { Add(n, "press", e); });
        t->onDrag.Add([this, n](const PointerEvent& e) { Add(n, "drag", e); });
        t->onRelease.Add([this, n](const PointerEvent& e) { Add(n, "release", e); });
        t->onClick.Add([this, n](const PointerEvent& e) { Add(n, "click", e); });
    }
    void Add(const std::string& n, const char* what, const PointerEvent& e) {
        lines.push_back(n + " " + what + " #" + std::to_string(e.pointerId));
    }
};

using UIRoutingTest = uitest::UITest;
constexpr auto Down = InputEventType::PointerDown;
constexpr auto Move = InputEventType::PointerMove;
constexpr auto Up = InputEventType::PointerUp;

}  // namespace

TEST_F(UIRoutingTest, ReleaseOverThePressedObjectClicks) {
    GameObject* a = Box("A", {-200, 0}, {100, 100});
    GameObject* b = Box("B", {200, 0}, {100, 100});
    Log log;
    log.Watch(a);
    log.Watch(b);

    Tap({-200, 0});
    // The release is reported before the click it produces.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"A press #0", "A release #0", "A click #0"}));

    // Let go elsewhere: released, not clicked; the other object hears nothing.
    log.lines.clear();
    Pointer(Down, {-200, 0});
    // B spans x 150 to 250, so this point is well inside it, yet the move is still reported to A.
    Pointer(Move, {200, 0});
    Pointer(Up, {200, 0});
    EXPECT_EQ(log.lines, (std::vector<std::string>{"A press #0", "A drag #0", "A release #0"}));

    // Back over it before letting go still clicks.
    log.lines.clear();
    Pointer(Down, {-200, 0});
    Pointer(Move, {200, 0});
    Pointer(Move, {-190, 10});
    // The click depends on where the pointer is let go, not on the path: (-190, 10) lies inside A,
    // which spans x -250 to -150.
    Pointer(Up, {-190, 10});
    EXPECT_EQ(log.lines.back(), "A click #0");
}

TEST_F(UIRoutingTest, PressCapturesThePointerUntilRelease) {
    GameObject* stick = Box("Stick", {-400, -200}, {200, 200});
    // Depth 5 puts this box above the stick's depth 0, so a route chosen afresh on each move would
    // pick it.
    Box("Other", {0, -200}, {200, 200}, 5);
    Log log;
    log.Watch(stick);
    log.Watch(GameObject::Find("Other"));
    std::vector<Vector2> drags;
    stick->GetComponent<UIEventTrigger>()->onDrag.Add([&](const PointerEvent& e) { drags.push_back(e.position); });

    Pointer(Down, {-400, -200});
    Pointer(Move, {-395, -200});  // under the drag threshold: still a drag event
    Pointer(Move, {0, -200});     // over another widget
    Pointer(Up, {0, -200});
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Stick press #0", "Stick drag #0", "Stick drag #0",
                                                   "Stick release #0"}));
    // Positions arrive in widget space, equal to the points the test passed in, although they were
    // converted to design coordinates on the way.
    EXPECT_EQ(drags, (std::vector<Vector2>{{-395, -200}, {0, -200}}));
    EXPECT_EQ(ui_->pressedObject(0), nullptr);
}

// Injects straight into the input queue because Pointer() runs a frame per call, and here events
// of both pointers must share a frame.
TEST_F(UIRoutingTest, EachPointerIsRoutedOnItsOwn) {
    // Two thumbs on two joysticks, moving and lifting at different times.
    GameObject* left = Box("Left", {-450, -200}, {250, 250});
    GameObject* right = Box("Right", {450, -200}, {250, 250});
    Log log;
    log.Watch(left);
    log.Watch(right);
    input_->InjectPointer(Down, 0, UISpace::ToDesign({-450, -200}));
    input_->InjectPointer(Down, 1, UISpace::ToDesign({450, -200}));
    Frames(1);
    EXPECT_EQ(ui_->pressedObject(0), left);
    EXPECT_EQ(ui_->pressedObject(1), right);
    // Pointer 1 moves first within this frame, and the log expects "Right drag #1" before "Left
    // drag #0": events keep their queue order and are not sorted by pointer id.
    input_->InjectPointer(Move, 1, UISpace::ToDesign({500, -150}));
    input_->InjectPointer(Move, 0, UISpace::ToDesign({-500, -250}));
    Frames(1);
    input_->InjectPointer(Up, 0, UISpace::ToDesign({-500, -250}));
    Frames(1);
    // Lifting pointer 0 must leave the capture of pointer 1 alone.
    EXPECT_EQ(ui_->pressedObject(1), right);
    input_->InjectPointer(Up, 1, UISpace::ToDesign({500, -150}));
    Frames(1);
    // Both thumbs end 50 units off centre on each axis, still inside their 250-unit boxes, so both
    // releases click. Moving that far costs no click when no scroll view takes over the drag.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Left press #0", "Right press #1", "Right drag #1", "Left drag #0",
                                                   "Left release #0", "Left click #0", "Right release #1",
                                                   "Right click #1"}));
}

TEST_F(UIRoutingTest, DragPastThresholdInAScrollViewTakesTheClickAway) {
    GameObject* view = GameObject::Create("View", root_->transform());
    auto* panel = view->AddComponent<UIPanel>();
    panel->clipping = UIClipping::Clip;
    panel->clipSize = {600, 200};
    auto* sv = view->AddComponent<UIScrollView>();
    // The content may rest wherever it is dragged. Otherwise the bounds could pull this lone item
    // back and disturb the offsets checked below.
    sv->restrictWithinPanel = false;
    sv->dragEffect = UIDragEffect::None;  // no coasting between the steps below
    GameObject* item = Box("Item", {0, 0}, {150, 150}, 0, view->transform());
    int clicks = 0;
    item->AddComponent<UIButton>()->onClick.Add([&] { ++clicks; });
    item->AddComponent<UIDragScrollView>();

    // A wobble below the threshold is still a tap.
    Pointer(Down, {0, 0});
    // A move of (4, 3) is 5 units long.
    Pointer(Move, {4, 3});
    Pointer(Up, {4, 3});
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(view->transform()->localPosition.x, 0);

    // A real drag moves the list and the item gets no click, though it is still under the finger.
    Pointer(Down, {0, 0});
    Pointer(Move, {30, 0});
    Pointer(Move, {60, 0});
    // Checked while the pointer is still down: the button drops its pressed look as soon as the
    // drag takes over, not at release.
    EXPECT_EQ(item->GetComponent<UIButton>()->state(), UIButtonState::Normal);
    Pointer(Up, {60, 0});
    EXPECT_EQ(clicks, 1);
    // Just a lower bound, so the test does not fix how much of the 60-unit pull is used up before
    // the list starts to follow.
    EXPECT_GT(view->transform()->localPosition.x, 20);

    // Without the drag forwarder the item keeps its click and the list stays.
    item->GetComponent<UIDragScrollView>()->SetEnabled(false);
    // The item sits at the view's origin and has moved with it, so the view's offset is now the
    // item's centre on screen. The 40-unit move stays within its 75-unit half width.
    float x = view->transform()->localPosition.x;
    Pointer(Down, {x, 0});
    Pointer(Move, {x + 40, 0});
    Pointer(Move, {x, 0});
    Pointer(Up, {x, 0});
    EXPECT_EQ(clicks, 2);
    EXPECT_FLOAT_EQ(view->transform()->localPosition.x, x);
}

// Pressing changes the button's state but leaves the transform's scale and the widget's color
// untouched, so code that reads either sees the same values during a press. A disabled button is
// also skipped by raycasts.
TEST_F(UIRoutingTest, ButtonLooksChangeDrawingOnly) {
    GameObject* go = Box("Button", {0, 0}, {100, 100});
    auto* button = go->AddComponent<UIButton>();
    Pointer(Down, {0, 0});
    EXPECT_EQ(button->state(), UIButtonState::Pressed);
    EXPECT_EQ(go->transform()->localScale, Vector3::one());
    EXPECT_EQ(go->GetComponent<UIWidget>()->color, Color::white());
    Pointer(Up, {0, 0});
    EXPECT_EQ(button->state(), UIButtonState::Normal);
    button->SetIsEnabled(false);
    EXPECT_EQ(button->state(), UIButtonState::Disabled);
    EXPECT_EQ(ui_->Raycast({0, 0}), nullptr);
}

// A scripted press resolves its target by path and reports success at once, while the click itself
// lands in later frames. The test therefore runs the frames named by waitFrames before counting
// clicks.
TEST_F(UIRoutingTest, PressCommandClicksByPathAndExplainsRefusals) {
    GameObject* menu = GameObject::Create("Menu", root_->transform());
    int play = 0, other = 0;
    Box("ButtonPlay", {0, 0}, {100, 50}, 0, menu->transform())->AddComponent<UIButton>()->onClick.Add([&] { ++play; });
    Box("ButtonOff", {0, 100}, {100, 50}, 0, menu->transform())->AddComponent<UIButton>()->SetIsEnabled(false);
    Box("Hidden", {0, 200}, {100, 50}, 0, menu->transform())->SetActive(false);
    // Two objects with one name make the path ambiguous, and the command must refuse instead of
    // picking one. The shared counter proves neither was clicked.
    for (const char* n : {"Twin", "Twin"})
        Box(n, {300, 0}, {50, 50}, 0, menu->transform())->AddComponent<UIButton>()->onClick.Add([&] { ++other; });
    GameObject::Create("Plain", menu->transform());
    // Something on top of the button does not stop a scripted press.
    int covers = 0;
    Box("Cover", {0, 0}, {300, 300}, 10)->AddComponent<UIButton>()->onClick.Add([&] { ++covers; });

    // The full path, a partial path and the bare name must all find the same button, giving three
    // clicks in total.
    for (const char* path : {"Root/Menu/ButtonPlay", "Menu/ButtonPlay", "ButtonPlay"}) {
        CommandResult r = Run(std::string("press ") + path);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.waitFrames, 2);
        Frames(2);
    }
    EXPECT_EQ(play, 3);
    // The press succeeds, but the last console line still tells the user that a real tap would
    // have met the cover.
    EXPECT_NE(Console::instance().history().back().find("covered by \"Root/Cover\""), std::string::npos);

    // Each error is matched as a part of the full message. The last case drops the first letter of
    // "Menu": a partial path has to begin at a whole object name, not in the middle of one.
    struct Case {
        const char* path;
        const char* error;
    } cases[] = {
        {"Nothing", "no widget \"Nothing\""},
        {"ButtonOff", "\"Root/Menu/ButtonOff\": it is disabled"},
        {"Hidden", "\"Root/Menu/Hidden\": it is inactive"},
        {"Twin", "\"Twin\" matches 2 widgets"},
        {"Plain", "\"Plain\" has no tap area"},
        {"enu/ButtonPlay", "no widget"},
    };
    for (const Case& c : cases) {
        CommandResult r = Run(std::string("press ") + c.path);
        EXPECT_FALSE(r.ok) << c.path;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.path << ": " << r.error;
    }
    // One frame more than a successful press asks for, so a refused press that had queued a click
    // anyway would show up here.
    Frames(3);
    EXPECT_EQ(play, 3);
    EXPECT_EQ(other, 0);

    // A press whose target goes away before it lands clicks nothing, not what lies beneath.
    ASSERT_TRUE(Run("press ButtonPlay").ok);
    // The command was accepted but no frame has run yet. With the button gone, the cover is what
    // remains at that point, and its counter must stay at zero.
    eng().DestroyImmediate(GameObject::Find("ButtonPlay"));
    Frames(3);
    EXPECT_EQ(play, 3);
    EXPECT_EQ(covers, 0);
}

TEST_F(UIRoutingTest, ConsolePointerTakesDesignCoordinates) {
    int clicks = 0;
    // Top-left quarter of the screen in design coordinates is (-320, 180) in widget space.
    Box("Corner", {-320, 180}, {100, 100})->AddComponent<UIButton>()->onClick.Add([&] { ++clicks; });
    // The command queues the event, so a frame has to run before the release is sent.
    ASSERT_TRUE(Run("pointer 320 180 down").ok);
    Frames(1);
    ASSERT_TRUE(Run("pointer 320 180 up").ok);
    Frames(1);
    EXPECT_EQ(clicks, 1);
}
