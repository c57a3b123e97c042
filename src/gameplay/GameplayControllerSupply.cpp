// Supply drops: a box falls onto a weapon point when the play clock reaches the next second of
// the schedule; the kinds alternate, booster first.
#include "data/GameData.h"
#include "engine/render/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "gameplay/GameplayController.h"
#include "gameplay/MapPrefab.h"
#include "gameplay/SupplyBox.h"

namespace gameplay {
using namespace engine;

void GameplayController::CheckSupplyDrop() {
    if (timesDrop.empty() || gameTimeRun != timesDrop.front()) return;
    auto* gd = data::GameData::instance();
    if (!gd) return;
    // A player who is well stocked gets no box.
    if (gd->HealBooster() > 2 || gd->ShieldBooster() > 2 || gd->BuffBooster() > 2 || gd->WeaponBooster() > 2) return;
    SpawnSupplyBox();
    timesDrop.erase(timesDrop.begin());
    timesDrop.insert(timesDrop.begin(), gameTimeRun + SupplyBox::DropEverySeconds());
}

void GameplayController::SpawnSupplyBox() {
    MapPrefab* layout = currentLayout();
    if (!layout) return;
    std::vector<Vector3> points = SpawnPoints(layout->weaponsSpawnPosition);
    std::optional<Vector3> point = GetSpawnPosition(points, true);
    if (!point) return;
    SupplyBox* box = SupplyBox::Build(*point);
    int t = lastDropType != static_cast<int>(SUPPLY_TYPE::BOOSTER) ? static_cast<int>(SUPPLY_TYPE::BOOSTER)
                                                                   : static_cast<int>(SUPPLY_TYPE::WEAPON);
    box->SetBox(t);
    lastDropType = t;
}

void GameplayController::OnClickPad() {
    Camera* cam = Camera::main();
    if (!cam || !controlStickman) return;
    Vector2 touch = Input::touchCount() > 0 ? Input::GetTouch(0).position : Input::mousePosition();
    Vector3 at = cam->ScreenToWorldPoint({touch.x, touch.y, 0});
    // The arena is the xy plane: the ray through the touch meets it at one point.
    for (Collider* col : Physics::OverlapSphere({at.x, at.y, 0}, 0.05f, supplyBoxMask))
        if (auto* box = col->gameObject()->GetComponent<SupplyBox>()) {
            box->Reward(controlStickman.get());
            return;
        }
}

}  // namespace gameplay
