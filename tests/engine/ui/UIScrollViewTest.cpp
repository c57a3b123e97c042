#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UITestSupport.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"

using namespace engine;

namespace {
constexpr auto Down = InputEventType::PointerDown;
constexpr auto Move = InputEventType::PointerMove;
constexpr auto Up = InputEventType::PointerUp;

// A horizontal list of ten 100-unit entries in a 400x200 window centred on the screen.
class UIScrollViewTest : public uitest::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        view_ = GameObject::Create("View", root_->transform());
        panel_ = view_->AddComponent<UIPanel>();
        panel_->clipping = UIClipping::Clip;
        panel_->clipSize = {400, 200};
        scroll_ = view_->AddComponent<UIScrollView>();
        grid_ = GameObject::Create("Grid", view_->transform());
        grid_->transform()->localPosition = {-155, 0};  // the first entry's left edge on the clip's
        auto* grid = grid_->AddComponent<UIGrid>();
        grid->cellWidth = 100;
        for (int i = 0; i < 10; ++i) {
            GameObject* e = Box("Entry" + std::to_string(i), {}, {90, 90}, 0, grid_->transform());
            e->AddComponent<UIDragScrollView>();
            entries_.push_back(e);
        }
        grid->Reposition();
    }
    float ViewX() const { return view_->transform()->localPosition.x; }
    // Where an entry is on screen (widget space).
    float ScreenX(int i) const { return UIRoot::ToUi(entries_[i]->transform()).Apply({0, 0}).x; }
    // Drags from a point (the middle of entry 1 at the start), one move per frame.
    void DragBy(float total, int steps, bool release = true, float from = -55) {
        float x = from;
        Pointer(Down, {x, 0});
        for (int i = 0; i < steps; ++i) {
            x += total / steps;
            Pointer(Move, {x, 0});
        }
        if (release) Pointer(Up, {x, 0});
    }

    GameObject* view_ = nullptr;
    GameObject* grid_ = nullptr;
    UIPanel* panel_ = nullptr;
    UIScrollView* scroll_ = nullptr;
    std::vector<GameObject*> entries_;
};
}  // namespace

TEST_F(UIScrollViewTest, DragSlidesTheContentUnderAFixedClip) {
    scroll_->dragEffect = UIDragEffect::None;
    EXPECT_EQ(ui_->Raycast({-55, 0}), entries_[1]);  // entries at -155, -55, 45, 145 show
    DragBy(-200, 4, false);
    float moved = ViewX();
    EXPECT_NEAR(moved, -200, 0.01);
    EXPECT_NEAR(panel_->clipOffset.x, 200, 0.01);
    EXPECT_NEAR(ScreenX(3), 145 + moved, 0.01);
    Pointer(Up, {-255, 0});
    // Scrolled out of the clip, an entry no longer takes pointers; one scrolled in does.
    EXPECT_EQ(ui_->Raycast({-155 + moved, 0}), nullptr);
    EXPECT_EQ(ui_->Raycast({ScreenX(4), 0}), entries_[4]);
}

TEST_F(UIScrollViewTest, OvershootFollowsAtHalfSpeedAndSpringsBack) {
    int stopped = 0;
    scroll_->onStoppedMoving.Add([&] { ++stopped; });
    // The list starts at its left edge: the first 20 units pull it out, the next 40 count half.
    DragBy(60, 3, false);
    EXPECT_NEAR(ViewX(), 40, 0.5);
    Pointer(Up, {5, 0});
    RunFor(1.5f);
    EXPECT_NEAR(ViewX(), 0, 0.5);
    EXPECT_FALSE(scroll_->isMoving());
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(scroll_->ConstrainOffset(), Vector2());
}

TEST_F(UIScrollViewTest, FlickCoastsAndSlowReleaseStops) {
    // Held still for a few frames before letting go: no coasting.
    DragBy(-100, 4, false);
    Frames(6);
    float held = ViewX();
    Pointer(Up, {-155, 0});
    RunFor(1);
    EXPECT_FLOAT_EQ(ViewX(), held);

    // A flick: 60 units a frame, released while moving.
    DragBy(-310, 5);
    float atRelease = ViewX();
    RunFor(0.1f);
    EXPECT_LT(ViewX(), atRelease - 20);
    RunFor(2);
    EXPECT_FALSE(scroll_->isMoving());
    float rest = ViewX();
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(ViewX(), rest);
}

TEST_F(UIScrollViewTest, CentreOnChildSpringsAnEntryToTheMiddleAndReportsIt) {
    auto* centre = grid_->AddComponent<UICenterOnChild>();
    std::vector<GameObject*> reported;
    int finished = 0;
    centre->onCenter.Add([&](GameObject* g) { reported.push_back(g); });
    centre->onFinished.Add([&] { ++finished; });

    centre->CenterOn(entries_[6]->transform());
    EXPECT_EQ(reported, std::vector<GameObject*>{entries_[6]});  // reported when chosen
    EXPECT_EQ(finished, 0);
    RunFor(1.5f);
    EXPECT_NEAR(ScreenX(6), 0, 0.5);
    EXPECT_EQ(centre->centeredObject(), entries_[6]);
    EXPECT_EQ(finished, 1);
}

TEST_F(UIScrollViewTest, ReleaseCentresTheNearestEntryAndAFlickReachesFurther) {
    auto* centre = grid_->AddComponent<UICenterOnChild>();
    centre->CenterOn(entries_[3]->transform());
    RunFor(1.5f);
    // Slow drag of 80 units to the left, held before release: entry 4 is nearest the middle.
    DragBy(-80, 8, false, 0);
    Frames(6);
    Pointer(Up, {-80, 0});
    RunFor(1.5f);
    EXPECT_EQ(centre->centeredObject(), entries_[4]);
    EXPECT_NEAR(ScreenX(4), 0, 0.5);

    // The same distance as a flick looks ahead along the release speed.
    DragBy(-80, 2, true, 0);
    RunFor(1.5f);
    GameObject* after = centre->centeredObject();
    ASSERT_NE(after, nullptr);
    EXPECT_GT(after->transform()->GetSiblingIndex(), 5);
    EXPECT_NEAR(ScreenX(after->transform()->GetSiblingIndex()), 0, 0.5);
}

TEST_F(UIScrollViewTest, ResetPositionAlignsTheContentStart) {
    scroll_->dragEffect = UIDragEffect::None;
    DragBy(-300, 3);
    ASSERT_LT(ViewX(), -100);
    scroll_->ResetPosition();
    EXPECT_NEAR(ViewX(), 0, 0.01);
    EXPECT_NEAR(ScreenX(0), -155, 0.01);
}
