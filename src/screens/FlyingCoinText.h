#pragma once
// The coin amount that rises and fades over a bot that was killed, then removes itself.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Tween.h"
#include "engine/ui/UILabel.h"

namespace screens {

class FlyingCoinText : public engine::Component {
public:
    engine::Ref<engine::TweenPosition> tweenpos;
    engine::Ref<engine::TweenAlpha> tweenalpha;
    engine::Ref<engine::UILabel> lbcoin;

    // Rise, fade and duration of the template.
    static constexpr float kRise = 90;
    static constexpr float kSeconds = 1.1f;

    // Makes one text at a widget-space position under parent and starts it; a kill near the
    // window's edge moves it inward, so the whole rise stays in sight.
    static FlyingCoinText* Spawn(engine::Transform* parent, engine::Vector2 at, int coin);
    // Where a text asked for at `at` starts so that coin, number and rise fit in `area` (widget
    // space) with a margin.
    static engine::Vector2 KeepInside(engine::Vector2 at, const engine::Rect& area);

    void SetItem(int coin);
    void KillSelf();
};

}  // namespace screens
