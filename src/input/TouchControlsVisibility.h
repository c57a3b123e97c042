#pragma once
// Shows the on-screen sticks and buttons to a player who touches the screen and fades them out
// while the keyboard or a gamepad plays, so they do not cover the fighter on a desktop. They
// come back on the next finger, or on a mouse press where a control sits. The stored setting
// (auto, always, never) can pin them either way. Faded out under auto they keep the faintest
// alpha the UI still hits, so the finger that brings them back already drives the stick it
// lands on; under never they take no pointers and the touch pad under them stays.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIWidget.h"

namespace input {

class TouchControlsVisibility : public engine::Component {
public:
    static constexpr float kFadeSeconds = 0.25f;
    // Below one step of an 8-bit channel, above the UI's hit threshold.
    static constexpr float kHiddenAlpha = 0.002f;
    // The groups that fade (the sticks and buttons) and the widgets a mouse press counts on.
    std::vector<engine::Ref<engine::GameObject>> groups;
    std::vector<engine::Ref<engine::UIWidget>> targets;

    bool shown() const { return shown_; }
    // Why: "touch", "pointer on a control", "keyboard", "gamepad", "no touch yet", "always",
    // "never".
    const std::string& reason() const { return reason_; }
    float alpha() const { return alpha_; }
    int mode() const;

    void Start() override;
    void Update() override;

private:
    void Decide();
    void Apply();
    float Target() const;
    bool PressedOnAControl(engine::Vector2 design) const;

    bool shown_ = false;
    std::string reason_ = "no touch yet";
    float alpha_ = 0;
    std::vector<std::pair<engine::Ref<engine::UIWidget>, float>> faded_;  // each with its own alpha
};

}  // namespace input
