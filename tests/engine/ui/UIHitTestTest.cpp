/*
 * Places overlapping areas and asks the UI system which object a pointer would reach, in
 * coordinates from the screen centre with y up. Root order is compared first, then panel depth,
 * then widget depth, then place in the hierarchy, except that a nested panel lies above its
 * parent's widgets. Raycast goes by the current state, so the tests change a depth, an alpha or an
 * order and ask again without running a frame.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/ui/UIPanel.h"

using namespace engine;

namespace {
using UIHitTest = uitest::UITest;

// A miss gives an empty string, so one table can hold hits and misses. The pointer leads into the
// object's name and is good only while that object lives.
const char* NameAt(UISystem& ui, Vector2 p) {
    GameObject* go = ui.Raycast(p);
    return go ? go->name.c_str() : "";
}
}  // namespace

TEST_F(UIHitTest, TopMostWidgetTakesThePoint) {
    // Panel depth beats widget depth; equal depths go to the later one in the hierarchy.
    Box("Back", {0, 0}, {400, 400}, 5);
    Box("Front", {50, 0}, {100, 100}, 6);
    // It has the same depth as Back but was created after it, so it wins where the two overlap.
    Box("SameDepthLater", {-50, 0}, {100, 100}, 5);
    GameObject* overlay = GameObject::Create("Overlay", root_->transform());
    overlay->AddComponent<UIPanel>()->depth = 1;
    // Its widget depth of 0 still beats Back's 5, because its panel has depth 1.
    Box("OnPanel", {0, 150}, {100, 100}, 0, overlay->transform());

    struct Case {
        Vector2 p;
        const char* expected;
    } cases[] = {
        {{0, -150}, "Back"}, {{50, 0}, "Front"}, {{-50, 0}, "SameDepthLater"}, {{0, 150}, "OnPanel"},
        {{300, 300}, ""},
    };
    for (const Case& c : cases) EXPECT_STREQ(NameAt(*ui_, c.p), c.expected) << c.p.x << "," << c.p.y;
    // Front covers x 0 to 100 and Back lies under it, while SameDepthLater ends at x 0.
    EXPECT_EQ(ui_->RaycastAll({50, 0}).size(), 2u);
}

TEST_F(UIHitTest, PanelsStackInsideTheirParentsAndByDepthBesideEachOther) {
    GameObject* high = GameObject::Create("High", root_->transform());
    high->AddComponent<UIPanel>()->depth = 2;
    GameObject* low = GameObject::Create("Low", root_->transform());
    low->AddComponent<UIPanel>()->depth = 1;
    Box("InHigh", {0, 0}, {100, 100}, 0, high->transform());
    // A widget depth of 50 does not lift this box over InHigh, since the panel depths 1 and 2 are
    // compared first.
    Box("InLow", {0, 0}, {100, 100}, 50, low->transform());
    // A panel inside a panel sits above its parent's widgets whatever the depths say.
    Box("LowBack", {300, 0}, {100, 100}, 99, low->transform());
    GameObject* inner = GameObject::Create("Inner", low->transform());
    inner->AddComponent<UIPanel>()->depth = -5;
    Box("InInner", {300, 0}, {100, 100}, 0, inner->transform());

    EXPECT_STREQ(NameAt(*ui_, {0, 0}), "InHigh");
    EXPECT_STREQ(NameAt(*ui_, {300, 0}), "InInner");
    // Going from 2 to 0 puts this panel below Low, whose depth is 1.
    high->GetComponent<UIPanel>()->depth = 0;
    EXPECT_STREQ(NameAt(*ui_, {0, 0}), "InLow");
}

TEST_F(UIHitTest, AreasFollowPivotRotationScaleAndExplicitSize) {
    GameObject* pivoted = Box("Pivoted", {-400, 0}, {100, 50});
    pivoted->GetComponent<UIWidget>()->pivot = UIPivot::TopLeft;  // hangs right and down from its position
    GameObject* turned = Box("Turned", {0, 0}, {200, 20});
    turned->transform()->localRotation = 90;  // now 20 wide, 200 tall
    GameObject* scaled = Box("Scaled", {400, 0}, {50, 50});
    // The area doubles to 100 by 100 and spans x 350 to 450, so 445 hits and 455 misses.
    scaled->transform()->localScale = {2, 2, 1};
    GameObject* padded = Box("Padded", {0, -300}, {20, 20});
    auto* area = padded->GetComponent<UICollider>();
    // With autoSize off, the area uses its own size and not the widget's 20 by 20. It spans x -60
    // to 60 and y -330 to -270, so (55, -300) hits and (0, -335) misses.
    area->autoSize = false;
    area->size = {120, 60};

    // Pivoted spans x -400 to -300 and y -50 to 0, so (-360, 20) lies above it. Turned reaches 100
    // up and down but only 10 sideways, so (0, 90) hits and (90, 0) misses.
    struct Case {
        Vector2 p;
        const char* expected;
    } cases[] = {
        {{-360, -20}, "Pivoted"}, {{-420, -20}, ""}, {{-360, 20}, ""},
        {{0, 90}, "Turned"},      {{90, 0}, ""},
        {{445, 45}, "Scaled"},    {{455, 0}, ""},
        {{55, -300}, "Padded"},   {{0, -335}, ""},
    };
    for (const Case& c : cases) EXPECT_STREQ(NameAt(*ui_, c.p), c.expected) << c.p.x << "," << c.p.y;
}

TEST_F(UIHitTest, HiddenClippedAndDisabledAreasLetPointersThrough) {
    Box("Under", {0, 0}, {1000, 600}, 0);
    GameObject* clipper = GameObject::Create("Clipper", root_->transform());
    auto* panel = clipper->AddComponent<UIPanel>();
    panel->depth = 1;
    panel->clipping = UIClipping::Clip;
    panel->clipSize = {200, 200};
    // The box spans x 50 to 250 and the clip ends at x 100, so a pointer at 80 hits it and one at
    // 150 falls through.
    Box("Clipped", {150, 0}, {200, 100}, 0, clipper->transform());  // half outside the clip
    GameObject* faded = GameObject::Create("Faded", root_->transform());
    faded->AddComponent<UIPanel>()->depth = 2;
    // The panel has the highest depth here, yet at alpha 0 its widget takes no pointers.
    faded->GetComponent<UIPanel>()->alpha = 0;
    Box("Invisible", {-300, 0}, {100, 100}, 0, faded->transform());
    Box("Off", {300, 200}, {100, 100}, 9)->SetActive(false);
    // Only the collider is switched off here, whereas the box above is inactive as a whole.
    Box("NoTaps", {-300, 200}, {100, 100}, 9)->GetComponent<UICollider>()->SetEnabled(false);

    EXPECT_STREQ(NameAt(*ui_, {80, 0}), "Clipped");
    EXPECT_STREQ(NameAt(*ui_, {150, 0}), "Under");  // outside the clip rectangle
    EXPECT_STREQ(NameAt(*ui_, {-300, 0}), "Under");
    EXPECT_STREQ(NameAt(*ui_, {300, 200}), "Under");
    EXPECT_STREQ(NameAt(*ui_, {-300, 200}), "Under");

    // Fading the panel back in makes its widget take pointers again.
    faded->GetComponent<UIPanel>()->alpha = 1;
    EXPECT_STREQ(NameAt(*ui_, {-300, 0}), "Invisible");
}

TEST_F(UIHitTest, AreaWithoutWidgetCoversTheWidgetsBelowIt) {
    GameObject* group = GameObject::Create("Group", root_->transform());
    group->transform()->localPosition = {100, 0};
    group->AddComponent<UICollider>();
    for (float x : {-50.0f, 50.0f}) {
        GameObject* part = GameObject::Create("Part", group->transform());
        part->transform()->localPosition = {x, 0};
        // The parts have no collider of their own, so a hit on them reports the group.
        part->AddComponent<UIWidget>()->SetSize({40, 40});
    }
    // The parts sit at x 50 and 150, so their joint bounds are x 30 to 170 and y -20 to 20. The
    // point (30, 10) lies on the left edge, which counts as inside.
    EXPECT_STREQ(NameAt(*ui_, {30, 10}), "Group");
    EXPECT_STREQ(NameAt(*ui_, {100, 0}), "Group");  // between the parts, inside their bounds
    EXPECT_STREQ(NameAt(*ui_, {100, 30}), "");
}

TEST_F(UIHitTest, LaterRootsSortByTheirOrder) {
    Box("Scene", {0, 0}, {100, 100}, 50);
    GameObject* top = GameObject::Create("Shop");
    top->AddComponent<UIRoot>()->sortingOrder = 10;
    Box("ShopButton", {0, 0}, {100, 100}, 0, top->transform());
    // The shop's root order of 10 outweighs the scene box's widget depth of 50.
    EXPECT_STREQ(NameAt(*ui_, {0, 0}), "ShopButton");
    // At -1 the shop's root falls behind the fixture's root, and the scene box is on top again.
    top->GetComponent<UIRoot>()->sortingOrder = -1;
    EXPECT_STREQ(NameAt(*ui_, {0, 0}), "Scene");
}
