/*
 * Builds one tile of the level grid and starts its level when tapped. Build makes the widgets and
 * wires the tap, but the tile stays without a number, lock state or menu until SetItem has run, so
 * SetItem must follow Build. Whether the level is locked is not kept in a field: SetItem stores it
 * as the locker's active state, and SelectItem reads it back from there.
 */
#include "screens/LevelItem.h"

#include <string>

#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "screens/MenuUI.h"
#include "screens/MenuWidgets.h"
#include "services/BridgeController.h"
#include "services/Parameter.h"

namespace screens {
using namespace engine;
namespace mw = menuwidgets;

LevelItem* LevelItem::Build(Transform* grid, int levelId) {
    UISprite* bg = mw::Sprite(grid, "Level" + std::to_string(levelId + 1), "panel light", {0, 0}, {150, 150}, 1);
    bg->type = UISpriteType::Sliced;
    bg->border = 24;
    GameObject* go = bg->gameObject();
    auto* item = go->AddComponent<LevelItem>();
    item->lbName = mw::Label(go->transform(), "Number", "", {0, 14}, {110, 70}, 52, Color::FromBytes(60, 44, 20));
    // The three stars stand at x = -40, 0 and 40. Just the gold ones go into the list, so SetItem
    // can hide them while the grey slots stay.
    for (int i = 0; i < 3; ++i) {
        // Gold stars over grey ones: the grey shows what is still to earn.
        mw::Sprite(go->transform(), "StarSlot" + std::to_string(i), "star 2", {-40.0f + 40 * i, -44}, {38, 38}, 2);
        item->stars.push_back(
            mw::Sprite(go->transform(), "Star" + std::to_string(i), "star", {-40.0f + 40 * i, -44}, {38, 38}, 3)
                ->gameObject());
    }
    // Shade and lock share one node, so a single SetActive shows or hides both. Depths 5 and 6 put
    // them over the stars at 2 and 3.
    GameObject* lock = mw::Node(go->transform(), "Locker");
    UISprite* shade = mw::Sprite(lock->transform(), "Shade", "panel dark", {0, 0}, {150, 150}, 5);
    shade->type = UISpriteType::Sliced;
    shade->border = 24;
    mw::Sprite(lock->transform(), "Lock", "lock", {0, 4}, {70, 70}, 6);
    item->locker = lock;
    go->AddComponent<UIButton>()->onClick.Add([item] { item->SelectItem(); });
    return item;
}

void LevelItem::SetItem(int worldId, int levelId, int starCount, MenuUI* menu) {
    world = worldId;
    id = levelId;
    mUI = menu;
    lbName->text = "[b]" + std::to_string(id + 1);
    // A count of 2 lights stars 0 and 1; 0 lights none, and a count above the list's size lights
    // them all.
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->SetActive(static_cast<int>(i) < starCount);
    auto* gd = data::GameData::instance();
    // Without game data the level counts as locked.
    bool locked = !(gd && gd->CheckHasLevel(world, id));
    locker->SetActive(locked);
    // The lock stands for the number: two digits would show at its sides.
    lbName->gameObject()->SetActive(!locked);
}

void LevelItem::SelectItem() {
    // The ad service is handed this callback and may run it after the tile is gone, so it holds a
    // Ref and tests it first.
    Ref<LevelItem> self = this;
    auto go = [self] {
        if (!self || !self->mUI || !self->locker || self->locker->activeSelf()) return;
        self->mUI->LoadGame(data::GAME_MODE::NORMAL, self->world, self->id);
        // The tracked name uses the zero-based numbers: world 0, id 4 is sent as "0-4" while the
        // tile shows 5.
        if (auto* b = services::BridgeController::instance())
            b->TrackingDataGame("level_start",
                                {services::Parameter("level", std::to_string(self->world) + "-" + std::to_string(self->id))});
    };
    if (auto* b = services::BridgeController::instance()) b->ShowIntersitialAd(go);
    else go();
}

}  // namespace screens
