#pragma once
// The player feels a hit: the screen's edges flash red for a moment, stronger for harder
// hits, and while the player's health is low a red vignette pulses steadily. It listens to
// the fighters' hit announcement; the fighters never know it is there.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UISprite.h"
#include "fighters/ImpactTuning.h"

namespace fighters { class Stickman; }

namespace screens {

class HurtFlash : public engine::Component {
public:
    static inline engine::Ref<HurtFlash> instance;
    // A full-window sprite (the "vignette" recipe) tinted red; this fades it.
    engine::Ref<engine::UISprite> edge;
    fighters::ImpactTuning::Hurt tuning = fighters::ImpactTuning::Shared().hurt;

    // The alpha of the hit flash (fading) and of the low-health pulse; the edge shows the larger.
    float flashAlpha() const;
    float lowHealthAlpha() const;
    bool lowHealth() const;
    float shownAlpha() const { return edge ? edge->color.a : 0; }

    // The flash over a UI tree: a node under parent with a red full-window edge sprite.
    static HurtFlash* Build(engine::Transform* parent);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnHit(fighters::Stickman* victim, int damage);
    engine::Ref<fighters::Stickman> player_;
    float flashPeak_ = 0, flashLeft_ = 0;
    float pulseClock_ = 0;
};

}  // namespace screens
