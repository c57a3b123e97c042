#pragma once
// Lets a bot brain steer the player's fighter: it hunts the nearest living enemy and takes the
// next one when that dies. For checking that a level can be won, and for watching the game play
// itself. It uses the boosters and takes the endless continue as a player would. The setting
// outlives level restarts and scene loads.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace fighters { class Stickman; class StickmanAI; }

namespace gameplay {

class AutoPlay : public engine::Component {
public:
    static inline bool on = false;
    static inline int difficulty = 3;

    void Update() override;

private:
    fighters::Stickman* NearestEnemy(fighters::Stickman* me) const;
    void UseBoosters(class GameplayController& gc, fighters::Stickman& me);
    engine::Ref<fighters::StickmanAI> brain_;
    float retargetIn_ = 0;
    float boosterIn_ = 0;
    float keepRangeOwn_ = 12;
};

}  // namespace gameplay
