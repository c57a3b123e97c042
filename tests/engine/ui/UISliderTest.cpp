/*
 * Checks the slider's value from both sides, pointer input and SetValue, together with what
 * follows from it: the bar's fill, the thumb's position and the change events. Every value passes
 * through clamping to 0..1 and, when steps are set, snapping. The tests compare the collected
 * changes as a whole, so an extra event fails them too.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UITestSupport.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"

using namespace engine;

namespace {
// A 200-unit slider centred on the screen with a filled bar and a thumb.
class UISliderTest : public uitest::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        GameObject* go = GameObject::Create("Volume", root_->transform());
        go->AddComponent<UISprite>()->SetSize({200, 20});
        GameObject* fg = GameObject::Create("Bar", go->transform());
        bar_ = fg->AddComponent<UISprite>();
        bar_->SetSize({200, 20});
        bar_->type = UISpriteType::Filled;
        thumb_ = GameObject::Create("Thumb", go->transform());
        slider_ = go->AddComponent<UISlider>();
        slider_->foregroundWidget = bar_;
        slider_->thumb = thumb_->transform();
        slider_->onChange.Add([this](float v) { changes_.push_back(v); });
        // Tests expect changes_ to be empty after this frame, so starting up must not raise a
        // change.
        Frames(1);
    }
    UISlider* slider_ = nullptr;
    UISprite* bar_ = nullptr;
    GameObject* thumb_ = nullptr;
    std::vector<float> changes_;
};
}  // namespace

TEST_F(UISliderTest, PointerSetsTheValueAlongTheBar) {
    // The bar runs from x -100 to 100, so 50 gives (50 + 100) / 200 = 0.75.
    Pointer(InputEventType::PointerDown, {50, 0});
    EXPECT_FLOAT_EQ(slider_->value(), 0.75f);
    EXPECT_FLOAT_EQ(bar_->fillAmount, 0.75f);
    EXPECT_FLOAT_EQ(thumb_->transform()->localPosition.x, 50);
    // The point is also above the 20-unit-high bar; the press keeps hold of the pointer.
    Pointer(InputEventType::PointerMove, {-400, 30});  // dragged past the end: clamps
    EXPECT_FLOAT_EQ(slider_->value(), 0);
    Pointer(InputEventType::PointerUp, {-400, 30});
    EXPECT_EQ(changes_, (std::vector<float>{0.75f, 0}));
}

TEST_F(UISliderTest, CodeSetsRaiseChangesOnlyWhenTheValueMoves) {
    slider_->SetValue(0.3f);
    slider_->SetValue(0.3f);
    // Clamped to 1, which is the value the event carries.
    slider_->SetValue(7);
    EXPECT_EQ(changes_, (std::vector<float>{0.3f, 1}));
    slider_->numberOfSteps = 5;
    // Five steps allow 0, 0.25, 0.5, 0.75 and 1, and 0.6 lies nearest to 0.5, the middle of the
    // bar.
    slider_->SetValue(0.6f);
    EXPECT_FLOAT_EQ(slider_->value(), 0.5f);
    EXPECT_FLOAT_EQ(thumb_->transform()->localPosition.x, 0);
}
