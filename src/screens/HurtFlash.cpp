/*
 * Turns a hit on the player into a red tint at the screen's edges. The hit event stores a peak and
 * a time left, Update runs that time down, and the alphas are worked out from the stored values
 * whenever they are read. Update then writes the larger one to the sprite, so the two effects
 * never add up.
 */
#include "screens/HurtFlash.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/UISpace.h"
#include "fighters/Stickman.h"
#include "screens/IngameWidgetKit.h"

namespace screens {
using namespace engine;

HurtFlash* HurtFlash::Build(Transform* parent) {
    GameObject* node = kit::Node("HurtFlash", parent);
    UISprite* sprite = kit::Sprite(node->transform(), "HurtEdge", "vignette", {}, {1280, 720}, 0);
    sprite->color = Color(0.9f, 0.05f, 0.05f, 0);
    // Starts hidden with zero alpha; Update switches it on once there is something to show.
    sprite->gameObject()->SetActive(false);
    auto* flash = node->AddComponent<HurtFlash>();
    flash->edge = sprite;
    return flash;
}

void HurtFlash::Awake() {
    instance = this;
    fighters::Stickman::OnAnyHit.Add(
        [this](fighters::Stickman* victim, fighters::Stickman*, int damage, bool) { OnHit(victim, damage); }, this);
}

void HurtFlash::OnDestroy() {
    fighters::Stickman::OnAnyHit.RemoveOwner(this);
    // If a newer HurtFlash has already taken the slot, destroying this one leaves it in place.
    if (instance.get() == this) instance = nullptr;
}

void HurtFlash::OnHit(fighters::Stickman* victim, int damage) {
    if (!victim || victim->isBot) return;
    // The low-health check reads this reference, so the pulse cannot start before the player's
    // first hit.
    player_ = victim;
    // A second hit inside a flash restarts it at the stronger of the two.
    flashPeak_ = std::max(flashAlpha(), tuning.FlashAlpha(damage));
    flashLeft_ = tuning.flashSeconds;
}

float HurtFlash::flashAlpha() const {
    if (flashLeft_ <= 0 || tuning.flashSeconds <= 0) return 0;
    // Fades in a straight line: with half of flashSeconds left, a peak of 0.6 gives 0.3.
    return flashPeak_ * flashLeft_ / tuning.flashSeconds;
}

bool HurtFlash::lowHealth() const {
    fighters::Stickman* p = player_.get();
    if (!p || !p->isAlive() || p->maxHealth <= 0) return false;
    return static_cast<float>(p->currentHealth) < tuning.lowHealth * static_cast<float>(p->maxHealth);
}

float HurtFlash::lowHealthAlpha() const {
    if (!lowHealth()) return 0;
    // Shifts the sine into 0 to 1, so the alpha stays between lowAlphaMin and lowAlphaMax.
    float wave = 0.5f + 0.5f * std::sin(pulseClock_ * tuning.pulsePerSecond * 6.2831853f);
    return tuning.lowAlphaMin + (tuning.lowAlphaMax - tuning.lowAlphaMin) * wave;
}

void HurtFlash::Update() {
    // Unscaled: the flash plays through the hit-stop that the same hit starts.
    float dt = Time::unscaledDeltaTime();
    if (Time::timeScale() > 0) {  // a pause holds the flash and the pulse where they are
        flashLeft_ = std::max(0.0f, flashLeft_ - dt);
        pulseClock_ += dt;
    }
    if (!edge) return;
    Rect area = UISpace::VisibleArea();
    edge->width = area.w;
    edge->height = area.h;
    // Corner plus half the size gives the centre: x -640 and width 1280 put it at 0.
    edge->transform()->localPosition = {area.x + area.w * 0.5f, area.y + area.h * 0.5f, 0};
    float a = std::max(flashAlpha(), lowHealthAlpha());
    edge->color.a = a;
    if (edge->gameObject()->activeSelf() != (a > 0.001f)) edge->gameObject()->SetActive(a > 0.001f);
}

}  // namespace screens
