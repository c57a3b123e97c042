#include "screens/FlyingCoinText.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISpace.h"
#include "screens/IngameWidgetKit.h"

namespace screens {
using namespace engine;

namespace {
// The drawn extent around the start point: the coin on the left, up to four digits on the
// right, and the rise above.
constexpr float kLeft = 52, kRight = 90, kBelow = 20, kAbove = 22;
constexpr float kMargin = 12;
}  // namespace

Vector2 FlyingCoinText::KeepInside(Vector2 at, const Rect& area) {
    float x0 = area.x + kLeft + kMargin, x1 = area.x + area.w - kRight - kMargin;
    float y0 = area.y + kBelow + kMargin, y1 = area.y + area.h - kRise - kAbove - kMargin;
    return {std::clamp(at.x, x0, std::max(x0, x1)), std::clamp(at.y, y0, std::max(y0, y1))};
}

FlyingCoinText* FlyingCoinText::Spawn(Transform* parent, Vector2 at, int coin) {
    at = KeepInside(at, UISpace::VisibleArea());
    GameObject* go = GameObject::CreateInactive("FlyingText", parent);
    go->transform()->localPosition = {at.x, at.y, 0};
    auto* text = go->AddComponent<FlyingCoinText>();
    // The fade works on a panel: its alpha covers the coin and the number together.
    go->AddComponent<UIPanel>()->depth = 5;
    kit::Sprite(go->transform(), "Coin", "coin", {-34, 0}, {36, 36}, 20);
    // From just right of the coin, so four digits do not run into it.
    UILabel* label = kit::Label(go->transform(), "LabelCoin", "", {40, 2}, {100, 40}, 32,
                                Color::FromBytes(255, 214, 90), 21);
    label->alignment = UILabelAlignment::Left;
    auto* pos = go->AddComponent<TweenPosition>();
    pos->from = {at.x, at.y, 0};
    pos->to = {at.x, at.y + kRise, 0};
    pos->duration = kSeconds;
    pos->method = Ease::EaseOut;
    auto* alpha = go->AddComponent<TweenAlpha>();
    alpha->from = 1;
    alpha->to = 0;
    alpha->duration = kSeconds * 0.6f;
    alpha->delay = kSeconds * 0.4f;
    text->tweenpos = pos;
    text->tweenalpha = alpha;
    text->lbcoin = label;
    pos->onFinished.Add([t = Ref<FlyingCoinText>(text)] {
        if (t) t->KillSelf();
    });
    go->SetActive(true);
    text->SetItem(coin);
    return text;
}

void FlyingCoinText::SetItem(int coin) {
    if (lbcoin) lbcoin->text = std::to_string(coin);
    // Rewinds before playing, so another call on a live text restarts the rise and fade with the
    // new amount; a missing tween is skipped.
    for (Tweener* t : {static_cast<Tweener*>(tweenpos.get()), static_cast<Tweener*>(tweenalpha.get())}) {
        if (!t) continue;
        t->ResetToBeginning();
        t->SetEnabled(true);
        t->PlayForward();
    }
}

void FlyingCoinText::KillSelf() { Destroy(gameObject()); }

}  // namespace screens
