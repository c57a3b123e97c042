#pragma once
// Sets the target frame rate to 60 and keeps a smoothed frame time; F3 (or the console's
// `fpsoverlay`) shows it as a red line at the top left of the screen.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine

namespace screens {

class FPSDisplay : public engine::Component {
public:
    static inline engine::Ref<FPSDisplay> instance;
    float deltaTime = 0;
    bool showOverlay = false;

    void SetOverlay(bool on);
    // "16.7 ms (60 fps)"
    static std::string FormatLine(float deltaTime);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> overlay_;
    engine::Ref<engine::UILabel> label_;
};

}  // namespace screens
