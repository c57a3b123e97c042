#pragma once
// A trigger volume in the tutorial arena: a fighter's limb entering it reports its checkpoint.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace gameplay {

class TutorialController;

class TutorialCheckpoint : public engine::Component {
public:
    engine::Ref<TutorialController> tController;
    int stage = 0;
    int checkpoint = 0;

    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace gameplay
