#pragma once
// The loading screen's bar: loads the menu (build index 1) in the background and holds at 90 %
// until the services have applied their ad settings or 8 s of real time have passed since the
// application started.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class UISprite;
}

namespace screens {

class LoadingDemo : public engine::Component {
public:
    static constexpr float kMaxWait = 8;
    engine::Ref<engine::UISprite> _Loading;
    bool holding = false;  // at 90 %, waiting for the services

    void Start() override;
    void LoadLevel(int buildIndex);

private:
    engine::Routine Load(int buildIndex);
};

}  // namespace screens
