#include "screens/HudLargeText.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"

namespace screens {
using namespace engine;

namespace {
// How far the pause button moves down per unit of growth: the names' boxes gain about a quarter
// of their 20-unit height for a factor of 1.25, and a little air.
constexpr float kPauseDrop = 48;

// Groups drawn on a back plate: the plate grows with its texts.
bool OnAPlate(const std::string& name) { return name == "TimeGroup" || name == "KillGroup"; }

bool UnderAPlate(Transform* t) {
    for (; t; t = t->parent())
        if (OnAPlate(t->gameObject()->name)) return true;
    return false;
}

// The tallest widget of a plate group: its back.
float PlateHeight(Transform* plate) {
    float h = 0;
    for (UIWidget* w : plate->gameObject()->GetComponentsInChildren<UIWidget>(true)) h = std::max(h, w->height);
    return h;
}

Transform* Find(Transform* root, const std::string& name) {
    if (root->gameObject()->name == name) return root;
    for (Transform* child : root->children())
        if (Transform* found = Find(child, name)) return found;
    return nullptr;
}
}  // namespace

void EnlargeHudCaptions(GameObject* playing, float factor) {
    if (!playing || factor == 1) return;
    Transform* root = playing->transform();
    for (UILabel* l : playing->GetComponentsInChildren<UILabel>(true)) {
        if (UnderAPlate(l->transform())) continue;
        l->fontSize *= factor;
        l->SetSize(l->size() * factor);
    }
    Transform* time = Find(root, "TimeGroup");
    Transform* kills = Find(root, "KillGroup");
    for (Transform* plate : {time, kills})
        if (plate) plate->localScale = {factor, factor, 1};
    // The kill plate hangs under the clock's and both grew about their centres: it moves down
    // by the half heights they gained.
    if (time && kills)
        if (auto* anchor = kills->gameObject()->GetComponent<UIAnchor>())
            anchor->pixelOffset.y -= (PlateHeight(time) + PlateHeight(kills)) * 0.5f * (factor - 1);
    // The pause button sits under the enemy's name, which grew downwards too.
    if (Transform* pause = Find(root, "PauseAt"))
        if (auto* anchor = pause->gameObject()->GetComponent<UIAnchor>()) anchor->pixelOffset.y -= kPauseDrop * (factor - 1);
}

}  // namespace screens
