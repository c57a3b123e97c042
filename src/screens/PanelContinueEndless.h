#pragma once
// The endless continue offer: once per run, when a lethal hit would end it, play holds and the
// player may pay coins or watch a video to be healed and go on; after 10 seconds of game time
// the offer closes and the hit lands.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"

namespace fighters { class Stickman; }

namespace screens {

class PanelContinueEndless : public engine::Component {
public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::UILabel> lbTime;
    engine::Ref<engine::UILabel> lbPrice;
    float totalTime = 10;
    float openTime = 0;
    engine::Ref<fighters::Stickman> s;
    bool makesureshowing = false;
    int RespawnPrice = 500;
    bool watchingVideo = false;

    void ShowPanel(fighters::Stickman* fighter);
    void HidePanel(bool count);
    void ForceHide();
    void Respawn();
    void RespawnWithCoin();
    void RespawnWithVideo();

    void Start() override;
    void FixedUpdate() override;

private:
    void FreezeRoster(bool freeze);
};

}  // namespace screens
