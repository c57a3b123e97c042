/*
 * Decides each frame whether the on-screen controls are wanted and moves their alpha toward that
 * choice. Decide sets the shown flag and its reason from the stored setting and the frame's input,
 * Target turns them into an alpha, and Apply writes it to the widgets collected in Start. The
 * reason is more than a label: Target and Decide both branch on its text, so a changed string must
 * change in all these places. A frame without relevant input keeps the last choice.
 */
#include "input/TouchControlsVisibility.h"

#include <algorithm>
#include <cmath>

#include "data/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UISpace.h"

namespace input {
using namespace engine;
using data::GameConfig;

namespace {
constexpr float kDeliberateAxis = 0.5f;  // a resting stick drifts; a push this far is play

bool PadPlayed() {
    for (int i = 0; i < Input::gamepadCount(); ++i) {
        const GamepadState* pad = Input::GetGamepad(i);
        if (!pad) continue;
        if (std::any_of(pad->down.begin(), pad->down.end(), [](bool d) { return d; })) return true;
        if (std::any_of(pad->axes.begin(), pad->axes.end(), [](float a) { return std::abs(a) > kDeliberateAxis; }))
            return true;
    }
    return false;
}
}  // namespace

// Without a config the setting counts as auto.
int TouchControlsVisibility::mode() const {
    GameConfig* cfg = GameConfig::instance();
    return cfg ? cfg->TouchControls() : GameConfig::TOUCH_AUTO;
}

void TouchControlsVisibility::Start() {
    // Each widget's own alpha is recorded before the first Apply changes it. Widgets added to a
    // group later are not faded.
    for (const auto& g : groups)
        if (g)
            for (UIWidget* w : g->GetComponentsInChildren<UIWidget>(true)) faded_.emplace_back(w, w->color.a);
    // A level opened by a finger starts with the controls up; one opened by keys or the mouse
    // starts without them.
    InputSystem* in = InputSystem::instance();
    shown_ = in && in->lastDevice() == InputDevice::Touch;
    reason_ = shown_ ? "touch" : "no touch yet";
    Decide();
    // The alpha jumps straight to its target, so opening a level shows no fade.
    alpha_ = Target();
    Apply();
}

float TouchControlsVisibility::Target() const {
    if (shown_) return 1;
    return reason_ == "never" ? 0 : kHiddenAlpha;
}

bool TouchControlsVisibility::PressedOnAControl(Vector2 design) const {
    Vector2 ui = UISpace::FromDesign(design);
    for (const auto& t : targets) {
        if (!t || !t->gameObject()->activeInHierarchy()) continue;
        auto c = t->UiCorners();
        // The test uses the upright box around the four corners, edges included, so a rotated
        // widget counts slightly beyond its outline.
        float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
        float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
        if (ui.x >= minX && ui.x <= maxX && ui.y >= minY && ui.y <= maxY) return true;
    }
    return false;
}

void TouchControlsVisibility::Decide() {
    int m = mode();
    if (m == GameConfig::TOUCH_ALWAYS) {
        shown_ = true;
        reason_ = "always";
        return;
    }
    if (m == GameConfig::TOUCH_NEVER) {
        shown_ = false;
        reason_ = "never";
        return;
    }
    // The reason still names the pinned setting here, which is how the change is noticed; the
    // choice then starts over from the last device used.
    if (reason_ == "always" || reason_ == "never") {  // the setting went back to auto
        InputSystem* in = InputSystem::instance();
        shown_ = in && in->lastDevice() == InputDevice::Touch;
        reason_ = shown_ ? "touch" : "no touch yet";
    }
    if (Input::anyKeyDown()) {
        shown_ = false;
        reason_ = "keyboard";
    }
    if (PadPlayed()) {
        shown_ = false;
        reason_ = "gamepad";
    }
    // A touch wins over keys in the same frame: the player has the screen in hand.
    for (const Touch& t : Input::touches()) {
        if (t.phase != TouchPhase::Began) continue;
        // Fingers have ids from 0 up and count anywhere on the screen; a negative id must land on
        // a control.
        if (t.fingerId >= 0) {
            shown_ = true;
            reason_ = "touch";
        } else if (PressedOnAControl(t.position)) {
            shown_ = true;
            reason_ = "pointer on a control";
        }
    }
}

void TouchControlsVisibility::Apply() {
    // Scaling the recorded alpha, not the current one, keeps repeated calls from compounding: 0.8
    // at half fade is 0.4 each time.
    for (auto& [w, base] : faded_)
        if (w) w->color.a = base * alpha_;
}

void TouchControlsVisibility::Update() {
    Decide();
    float target = Target();
    if (alpha_ == target) return;
    // Real time: the fade goes on while the game is paused.
    float step = Time::unscaledDeltaTime() / kFadeSeconds;
    // A frame of 0.05 s moves the alpha by 0.2, so a full fade takes about five such frames. The
    // clamp lands exactly on the target, which lets the equality test above end the fade.
    alpha_ = target > alpha_ ? std::min(target, alpha_ + step) : std::max(target, alpha_ - step);
    Apply();
}

}  // namespace input
