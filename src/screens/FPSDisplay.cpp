/*
 * Each frame blends the latest unscaled frame time into deltaTime, toggles the overlay on F3 and,
 * while it is on, rewrites the label from the smoothed value. The overlay objects are built the
 * first time it is switched on; later toggles only activate or deactivate their root.
 */
#include "screens/FPSDisplay.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"

namespace screens {
using namespace engine;

void FPSDisplay::Awake() {
    if (!instance) instance = this;
}

void FPSDisplay::OnDestroy() {
    // Clears the slot only while this object holds it, so destroying a second display leaves the
    // first one registered.
    if (instance.get() == this) instance = nullptr;
}

void FPSDisplay::Start() { Time::SetTargetFrameRate(60); }

std::string FPSDisplay::FormatLine(float dt) {
    char buf[64];
    // A zero time gives 0 fps instead of dividing by zero; 0.02 gives "20.0 ms (50 fps)".
    float fps = dt > 0 ? 1.0f / dt : 0;
    std::snprintf(buf, sizeof buf, "%.1f ms (%.0f fps)", dt * 1000.0f, fps);
    return buf;
}

void FPSDisplay::SetOverlay(bool on) {
    showOverlay = on;
    if (on && !overlay_) {
        // Its own root above every screen, a child of this object so it goes with it.
        GameObject* root = GameObject::Create("FrameTimeOverlay", transform());
        root->AddComponent<UIRoot>()->sortingOrder = 900;
        GameObject* line = GameObject::Create("FrameTime", root->transform());
        auto* anchor = line->AddComponent<UIAnchor>();
        anchor->side = UIPivot::TopLeft;
        anchor->pixelOffset = {8, -6};
        auto* l = line->AddComponent<UILabel>();
        l->pivot = UIPivot::TopLeft;
        l->fontSize = 720 / 50;
        l->color = Color::red();
        l->depth = 100;
        overlay_ = root;
        label_ = l;
    }
    if (overlay_) overlay_->SetActive(on);
}

void FPSDisplay::Update() {
    // Moves a tenth of the way to the newest time: steady 0.020 s frames give 0.002, then 0.0038,
    // climbing from the initial 0.
    deltaTime += (Time::unscaledDeltaTime() - deltaTime) * 0.1f;
    if (Input::GetKeyDown("f3")) SetOverlay(!showOverlay);
    if (showOverlay && label_) label_->text = FormatLine(deltaTime);
}

}  // namespace screens
