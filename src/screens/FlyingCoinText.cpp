/*
 * Builds a coin icon and a number on an inactive object, attaches a rising position tween and a
 * fading alpha tween, then activates it and starts both. The end of the rise destroys the object,
 * so the caller has nothing to clean up.
 */
#include "screens/FlyingCoinText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "screens/IngameWidgetKit.h"

namespace screens {
using namespace engine;

FlyingCoinText* FlyingCoinText::Spawn(Transform* parent, Vector2 at, int coin) {
    GameObject* go = GameObject::CreateInactive("FlyingText", parent);
    go->transform()->localPosition = {at.x, at.y, 0};
    auto* text = go->AddComponent<FlyingCoinText>();
    // The fade works on a panel: its alpha covers the coin and the number together.
    go->AddComponent<UIPanel>()->depth = 5;
    kit::Sprite(go->transform(), "Coin", "coin", {-34, 0}, {36, 36}, 20);
    UILabel* label = kit::Label(go->transform(), "LabelCoin", "", {18, 2}, {90, 40}, 32,
                                Color::FromBytes(255, 214, 90), 21);
    auto* pos = go->AddComponent<TweenPosition>();
    pos->from = {at.x, at.y, 0};
    pos->to = {at.x, at.y + kRise, 0};
    pos->duration = kSeconds;
    pos->method = Ease::EaseOut;
    auto* alpha = go->AddComponent<TweenAlpha>();
    alpha->from = 1;
    alpha->to = 0;
    // The fade waits 0.44 s and runs 0.66 s, so it ends at 1.1 s together with the rise that
    // triggers the removal.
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
