#pragma once
// Plays the level controller's part for the fighters of the sandbox: the camera follows every
// living fighter, and the fighters' own health bars show their health.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "gameplay/CameraFollow.h"

namespace app {

class SandboxDirector : public engine::Component {
public:
    static inline engine::Ref<SandboxDirector> instance;
    engine::Ref<gameplay::CameraFollow> follow;

    void Add(fighters::Stickman* s);

    void Awake() override { instance = this; }
    void LateUpdate() override;
};

}  // namespace app
