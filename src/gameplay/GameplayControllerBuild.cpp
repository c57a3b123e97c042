// Building the arena: clearing the last run, placing layouts, spawning the player, the bots and
// the weapons on the layout's spawn points, and carrying the run from one wave (or endless
// stage) to the next, sliding a new layout in when the level has several.
#include <algorithm>

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UILabel.h"
#include "fighters/StickmanHolder.h"
#include "fighters/StickmanMaintainHeight.h"
#include "fighters/StickmanMovement.h"
#include "fighters/WeaponBuilder.h"
#include "fighters/WeaponLibrary.h"
#include "gameplay/CameraFollow.h"
#include "gameplay/GameplayController.h"
#include "gameplay/LayoutBuilder.h"
#include "gameplay/LayoutLibrary.h"
#include "gameplay/MapPrefab.h"
#include "gameplay/TutorialController.h"
#include "gameplay/WorldBackdrop.h"
#include "screens/IngameUIController.h"

namespace gameplay {
using namespace engine;
using data::GAME_MODE;
using fighters::Stickman;

namespace {
constexpr float kSpawnClearance = 8;  // a point this close to a fighter is taken

// Takes the owner's own reference, so the slot is emptied along with the object. It destroys the
// whole game object, not just the component, and an empty slot is left as it is.
void DestroyLayout(Ref<MapPrefab>& layout) {
    if (layout) Destroy(layout->gameObject());
    layout = nullptr;
}
}  // namespace

// Null until a layout has been stored for the current mode. While a new layout waits to slide in,
// this still returns the old one; coroTweenMap makes the switch.
MapPrefab* GameplayController::currentLayout() const {
    if (mode() == GAME_MODE::ENDLESS) return endlessLayout_.get();
    return mapController ? mapController->usingPrefab.get() : nullptr;
}

// Empty references are skipped, so level data counts only the points that are left: from {A,
// empty, C} it gets {A, C}, and position 1 means C.
std::vector<Vector3> GameplayController::SpawnPoints(const std::vector<Ref<Transform>>& list) const {
    std::vector<Vector3> points;
    for (auto& t : list)
        if (t) points.push_back(t->position());
    return points;
}

// --- the arena ------------------------------------------------------------------------------

void GameplayController::CreateEvironment() {
    // The old arena goes first, before any of the checks below, so a failed build leaves an empty
    // arena and the cause in buildError_.
    clearOlds();
    buildError_.clear();
    auto* config = data::GameConfig::instance();
    auto* gd = data::GameData::instance();
    GAME_MODE m = mode();
    if (!config || !gd) {
        buildError_ = "no progress store or configuration in the scene";
        Log::Error("gameplay: ", buildError_);
        return;
    }

    if (m == GAME_MODE::ENDLESS) {
        std::vector<int> all = LayoutLibrary::Shared().Ids();
        // The save may name layouts this build does not have (an edited or damaged save, or one
        // from another version): endless plays only the ones that exist.
        std::vector<int> met;
        for (int id : gd->PrefabUnlocks()) {
            if (std::find(all.begin(), all.end(), id) != all.end()) met.push_back(id);
            else Log::Warning("endless: the saved layout ", id, " does not exist; it is left out");
        }
        // A player who never met a layout still needs an arena: the first world's.
        if (met.empty() && !all.empty()) met.push_back(all.front());
        // Must exist before spawnMap: the first layout id comes from it, and spawnMap records the
        // new layout in it.
        endlessModeData = std::make_unique<EndlessData>(0, 1, met, false, false, gd->unlockAll, all);
        spawnMap(endlessModeData->currentLayoutId());
        MapPrefab* layout = endlessLayout_.get();
        // With no layout there is nowhere to stand, so neither fighters nor weapons are made.
        // BuildLayout has already put an unknown id into buildError_.
        if (!layout) return;
        std::vector<Vector3> points = SpawnPoints(layout->playerSpawnPosition);
        Vector3 at = points.empty() ? Vector3::zero() : points[static_cast<size_t>(Random::Range(0, static_cast<int>(points.size())))];
        int hero = config->UsingHero();
        // The player goes in before the bots, because GetSpawnPosition measures its clearance from
        // the fighters in `players`. He starts frozen, as the bots of SpawnBots do.
        spawnStickman(at, Color::grey(), false, 0, -1, 0, true, -1, true, 50, hero, hero == 2 ? 1.5f : 1);
        SpawnBots();
        SpawnWeapon();
    } else {
        // Every mode other than ENDLESS comes through here and takes its level from the selected
        // world and level.
        std::optional<data::MapData> level = gd->GetMap(config->SelectingWorld, config->SelectingLevel);
        if (!level) {
            buildError_ = "world " + std::to_string(config->SelectingWorld) + " level " +
                          std::to_string(config->SelectingLevel) + " is not in the level table";
            Log::Error("gameplay: ", buildError_);
            return;
        }
        if (!mapController) mapController = gameObject()->AddComponent<Map>();
        // The map object is reused from run to run, so its data, layout index and wave are all set
        // again before spawnMap, SpawnBots and SpawnWeapon read them.
        mapController->data = *level;
        mapController->usingprefabindex = 0;
        mapController->playingwave = 0;
        if (level->prefabs.empty()) {
            buildError_ = "world " + std::to_string(level->worldID) + " level " + std::to_string(level->mapID) +
                          " names no layout";
            Log::Error("gameplay: ", buildError_);
            return;
        }
        spawnMap(level->prefabs.front());
        MapPrefab* layout = mapController->usingPrefab.get();
        if (!layout) return;
        std::vector<Vector3> points = SpawnPoints(layout->playerSpawnPosition);
        const data::MapPlayer& p = level->player;
        Vector3 at = Vector3::zero();
        if (!points.empty()) {
            int index = p.position;
            // A level position is used only if it names an existing point. With 3 points, position
            // 2 is kept, while 3 or -1 gives a random one of 0 to 2. TRYFREE always draws at
            // random.
            if (m == GAME_MODE::TRYFREE || index < 0 || index >= static_cast<int>(points.size()))
                index = Random::Range(0, static_cast<int>(points.size()));
            at = points[static_cast<size_t>(index)];
        }
        int hero = config->UsingHero();
        // TRYFREE overrides the chosen hero and leaves a pending help request alone. Otherwise the
        // request is used up here, so it serves one preparation only, and helpHeroing marks that
        // this run is played with the lent hero.
        if (m == GAME_MODE::TRYFREE) {
            hero = config->TryFreeHero;
        } else if (ineedhelp) {
            hero = helpHeroID;
            ineedhelp = false;
            helpHeroing = true;
        }
        spawnStickman(at, p.color, false, 0, p.costume, 0, true, p.weapon, true, p.health, hero,
                      hero == 2 ? 1.5f : 1);
        mapController->playingwave = 0;
        SpawnBots();
        SpawnWeapon();
    }
    // The clock starts from zero, and pending ticks of the previous run are cancelled so that they
    // cannot count into this one.
    gameTimeRun = 0;
    CancelInvoke("CountGameTime");
    CancelInvoke("Count");
}

// Destroys everything the last run put into the arena and empties the lists that pointed to it.
// Weapons are found through `weapons`, so one that is not in that list would stay behind.
void GameplayController::clearOlds() {
    for (auto& p : players)
        if (p) Destroy(p->gameObject());
    players.clear();
    controlStickman = nullptr;
    for (auto& w : weapons)
        if (w) Destroy(w->gameObject());
    weapons.clear();
    // Both layout slots are cleared whatever the current mode is, since the previous run may have
    // been of the other kind and currentLayout() would see only one of them.
    if (mapController) DestroyLayout(mapController->usingPrefab);
    DestroyLayout(endlessLayout_);
    if (endlessModeData) endlessModeData->usingPrefab = nullptr;
}

// Builds a layout at the origin and attaches the slide listener, but does not make it the current
// one: the caller stores it. Returns null for an unknown id, with the reason in buildError_.
MapPrefab* GameplayController::BuildLayout(int id) {
    const LayoutDef* def = LayoutLibrary::Shared().Find(id);
    if (!def) {
        buildError_ = "layout " + std::to_string(id) + " does not exist";
        Log::Error("gameplay: ", buildError_);
        return nullptr;
    }
    MapPrefab* layout = LayoutBuilder::Build(*def, Vector3::zero());
    if (layout) WatchLayout(layout);
    return layout;
}

// Connects the end of a layout's slide to the start of the next wave. The comparison with
// currentLayout() lets only the layout in use start it; a signal from one that has been replaced
// is ignored.
void GameplayController::WatchLayout(MapPrefab* layout) {
    Ref<MapPrefab> watched = layout;
    layout->OnSlideInDone.Add([this, watched] {
        if (watched && currentLayout() == watched.get()) OnDoneTweenMap();
    }, this);
}

// Puts a layout in place at once, without a slide. The old one is destroyed before the new one is
// built, so after a failure the slot is empty and callers must check it.
void GameplayController::spawnMap(int id) {
    GAME_MODE m = mode();
    if (m == GAME_MODE::ENDLESS) DestroyLayout(endlessLayout_);
    else if (mapController) DestroyLayout(mapController->usingPrefab);
    MapPrefab* layout = BuildLayout(id);
    if (!layout) return;
    if (m == GAME_MODE::ENDLESS) {
        endlessLayout_ = layout;
        if (endlessModeData) endlessModeData->usingPrefab = layout;
    } else if (mapController) {
        mapController->usingPrefab = layout;
    }
    // Has to follow the assignment above, because ChangeBG works on currentLayout().
    ChangeBG();
    // Only a NORMAL run records the layout as met. Layouts that slide in later do not pass through
    // here, so coroTweenMap records those itself.
    if (m == GAME_MODE::NORMAL)
        if (auto* gd = data::GameData::instance()) gd->AddPrefabUnlock(id);
}

// Fits the backdrop and the camera limits to the current layout. After a slide it is called from
// OnDoneTweenMap, so the camera keeps the old limits until the new layout has arrived.
void GameplayController::ChangeBG() {
    MapPrefab* layout = currentLayout();
    if (!layout) return;
    if (auto* backdrop = WorldBackdrop::instance.get()) backdrop->Show(layout->prefabWorld);
    if (camFollow)
        camFollow->SetBounds(layout->boundsMinX, layout->boundsMaxX, layout->boundsMinY, layout->boundsMaxY);
}

// --- spawn points -----------------------------------------------------------------------------

std::optional<Vector3> GameplayController::GetSpawnPosition(std::vector<Vector3>& tList, bool empty) {
    if (tList.empty()) return std::nullopt;
    // With `empty` set, any point will do: fighters are not checked and the list keeps its order.
    if (empty) return tList[static_cast<size_t>(Random::Range(0, static_cast<int>(tList.size())))];
    // Runs from the last entry down, exchanging each with one at a lower index in the caller's own
    // list. A list of one point is left as it is.
    for (int i = static_cast<int>(tList.size()) - 1; i >= 1; --i)
        std::swap(tList[static_cast<size_t>(i)], tList[static_cast<size_t>(Random::Range(0, i))]);
    // The first point with no fighter's torso within the clearance wins. A torso 7 units away
    // blocks a point, one exactly 8 away does not.
    for (const Vector3& point : tList) {
        bool blocked = false;
        for (auto& p : players)
            if (p && p->torso && Vector3::Distance(p->torso->position(), point) < kSpawnClearance) {
                blocked = true;
                break;
            }
        if (!blocked) return point;
    }
    return std::nullopt;
}

namespace {
// Finds the point by distance, as callers hold a copy and not an index. Only the first match is
// removed, and a point already gone from the list changes nothing.
void RemovePoint(std::vector<Vector3>& list, Vector3 point) {
    auto it = std::find_if(list.begin(), list.end(), [&](const Vector3& p) { return Vector3::Distance(p, point) < 1e-4f; });
    if (it != list.end()) list.erase(it);
}
}  // namespace

// --- bots -------------------------------------------------------------------------------------

void GameplayController::SpawnBots() {
    // The health total is taken after spawning so that it includes the new bots, and the enemy
    // health display is then set back to full.
    if (mode() == GAME_MODE::ENDLESS) SpawnEndlessBots();
    else SpawnCampaignBots();
    ReCalculateTotalHealth();
    if (ingameUI) ingameUI->ShowEnemyHealth(1);
}

void GameplayController::SpawnCampaignBots() {
    MapPrefab* layout = mapController ? mapController->usingPrefab.get() : nullptr;
    if (!layout) return;
    // `all` keeps the numbering that bot.position refers to, while `free` shrinks as points are
    // used. After point 0 is taken, all[2] is still the third point, whereas free[2] would be
    // another one or none.
    std::vector<Vector3> all = SpawnPoints(layout->botSpawnPosition);
    std::vector<Vector3> free = all;
    int wave = mapController->playingwave;
    bool campaign = mode() == GAME_MODE::NORMAL;
    for (const data::MapBot& bot : mapController->data.bots) {
        // Running out of free points ends the wave's spawning, even for bots with a fixed
        // position.
        if (free.empty()) break;
        if (bot.order != wave) continue;
        bool fixed = bot.position >= 0 && bot.position < static_cast<int>(all.size());
        std::optional<Vector3> point;
        // In the first wave fixed points hold in every mode that gets here, and other bots take
        // any free point without a distance check. In later waves the player may be standing
        // anywhere, so drawn points must be clear of fighters; only NORMAL still honours fixed
        // ones.
        if (fixed && (wave == 0 || campaign)) point = all[static_cast<size_t>(bot.position)];
        else point = GetSpawnPosition(free, wave == 0);
        // Nowhere away from the fighters: this bot sits the wave out.
        if (!point) continue;
        RemovePoint(free, *point);
        spawnStickman(*point, bot.color, true, bot.difficult, bot.costume, bot.moneykill, bot.status, bot.weapon, true,
                      bot.health, -1, 1);
    }
}

// Spawns up to botStage bots, each on its own point away from the fighters. When no such point is
// left the stage gets fewer, and botCount rises only for those really spawned.
void GameplayController::SpawnEndlessBots() {
    MapPrefab* layout = endlessLayout_.get();
    if (!layout || !endlessModeData) return;
    EndlessData& e = *endlessModeData;
    std::vector<Vector3> free = SpawnPoints(layout->botSpawnPosition);
    for (int i = 0; i < e.botStage; ++i) {
        int weapon = -1;
        // The draw is 0 to 99, so a pickUpChance of 30 succeeds on 0 to 29. Otherwise the weapon
        // stays -1, an id for which spawnSingleWeapon builds nothing.
        if (e.weaponEquip && Random::Range(0, 100) < e.pickUpChance) weapon = Random::Range(0, e.weaponPool);
        std::optional<Vector3> point = GetSpawnPosition(free, false);
        if (!point) break;
        RemovePoint(free, *point);
        // Difficulty follows the stage but stays within 1 to 3: stage 2 gives 2, stage 7 gives 3.
        spawnStickman(*point, Color::black(), true, std::clamp(e.mapStage, 1, 3), -1, 20, true, weapon, true, 50, -1, 1);
        ++e.botCount;
    }
}

// Sums maximum health, not current health. The extra 1 keeps the total above zero: two bots of 50
// give 101, no bots give 1.
void GameplayController::ReCalculateTotalHealth() {
    int sum = 0;
    for (auto& p : players)
        if (p && p->isBot) sum += p->maxHealth;
    saveMaxTotalHealthEnemy = 1 + sum;
}

// --- weapons ----------------------------------------------------------------------------------

void GameplayController::SpawnWeapon() {
    // NORMAL lays out the level's list, ENDLESS a random handful if weapon drops are on, and other
    // modes get nothing. The level's list has no wave filter, so each call goes through all of it.
    GAME_MODE m = mode();
    if (m == GAME_MODE::NORMAL) {
        MapPrefab* layout = mapController ? mapController->usingPrefab.get() : nullptr;
        if (!layout) return;
        std::vector<Vector3> all = SpawnPoints(layout->weaponsSpawnPosition);
        std::vector<Vector3> free = all;
        for (const data::MapWeapon& w : mapController->data.weapons) {
            std::optional<Vector3> point;
            if (w.position >= 0 && w.position < static_cast<int>(all.size())) point = all[static_cast<size_t>(w.position)];
            else point = GetSpawnPosition(free, true);
            // Skips one weapon instead of stopping, because a later entry may have a fixed
            // position, which does not depend on `free`.
            if (!point) continue;
            RemovePoint(free, *point);
            // A kinematic body ignores gravity, so the weapon stays on its point instead of
            // falling.
            if (fighters::Weapon* weapon = spawnSingleWeapon(w.weaponID, *point))
                if (weapon->rigidBody) weapon->rigidBody->SetKinematic(true);
        }
    } else if (m == GAME_MODE::ENDLESS && endlessModeData && endlessModeData->weaponDrop) {
        MapPrefab* layout = endlessLayout_.get();
        if (!layout) return;
        std::vector<Vector3> free = SpawnPoints(layout->weaponsSpawnPosition);
        // The upper bound is excluded: one to three weapons.
        int count = Random::Range(1, 4);
        for (int i = 0; i < count; ++i) {
            int id = Random::Range(0, endlessModeData->weaponPool);
            std::optional<Vector3> point = GetSpawnPosition(free, true);
            // Here every point comes from `free`, so once it is empty no later draw could succeed.
            if (!point) break;
            RemovePoint(free, *point);
            if (fighters::Weapon* weapon = spawnSingleWeapon(id, *point))
                if (weapon->rigidBody) weapon->rigidBody->SetKinematic(true);
        }
    }
}

// Adds one weapon during an endless run. It draws from all the layout's points, including ones
// used before, and does not make the body kinematic as SpawnWeapon does.
void GameplayController::SpawnOneWeapon() {
    MapPrefab* layout = endlessLayout_.get();
    if (!layout || !endlessModeData) return;
    std::vector<Vector3> points = SpawnPoints(layout->weaponsSpawnPosition);
    std::optional<Vector3> point = GetSpawnPosition(points, true);
    if (point) spawnSingleWeapon(Random::Range(0, endlessModeData->weaponPool), *point);
}

// The common way to make a weapon: adding it to `weapons` is what lets clearOlds destroy it later.
// Negative ids and failed builds return null and are not recorded.
fighters::Weapon* GameplayController::spawnSingleWeapon(int id, Vector3 position) {
    if (id < 0) return nullptr;
    fighters::Weapon* w = fighters::WeaponBuilder::BuildById(id, position);
    if (w) weapons.push_back(w);
    return w;
}

// Draws from the whole weapon library, not from the endless weaponPool. The weapon is made at the
// origin and handed straight to the caller's holder.
void GameplayController::CreateRandomWeapon(Stickman* caller) {
    if (!caller || !caller->isAlive()) return;
    int count = static_cast<int>(fighters::WeaponLibrary::instance().pool().size());
    if (count <= 0) return;
    fighters::Weapon* w = spawnSingleWeapon(Random::Range(0, count), Vector3::zero());
    if (w && caller->Holder) caller->Holder->PickUpWeapon(w, true);
}

// --- waves ------------------------------------------------------------------------------------

Routine GameplayController::coroTweenMap(float delay) {
    // Carries the run to the next wave in steps: stop the clock, freeze the player, advance the
    // wave, then slide in a new layout if there is one. The wave itself starts in OnDoneTweenMap,
    // called directly when nothing slides and by the WatchLayout listener otherwise.
    CancelInvoke("CountGameTime");
    static const char* kCalls[] = {"call1", "call2", "call3", "call4", "call5", "call6"};
    if (lbWinOrLoose) lbWinOrLoose->text = data::GameData::GetText(kCalls[Random::Range(0, 6)]);
    if (controlStickman && controlStickman->movement) controlStickman->movement->Freeze();

    Ref<MapPrefab> oldLayout, newLayout;
    if (mode() == GAME_MODE::ENDLESS) {
        if (!endlessModeData) co_return;
        // Advances first, so that currentLayoutId() below is read for the new stage. With a single
        // known layout the arena is kept.
        endlessModeData->NextEndless();
        if (endlessModeData->PrefabsIDs.size() > 1) {
            oldLayout = endlessLayout_;
            newLayout = BuildLayout(endlessModeData->currentLayoutId());
        }
    } else if (mapController) {
        mapController->NextWave();
        const std::vector<int>& ids = mapController->data.prefabs;
        if (ids.size() > 1) {
            oldLayout = mapController->usingPrefab;
            // Read after NextWave(), for the wave about to start. If the layout cannot be built,
            // newLayout stays empty and the wave is played on the old one.
            int id = ids[static_cast<size_t>(mapController->usingprefabindex)];
            newLayout = BuildLayout(id);
            if (newLayout)
                if (auto* gd = data::GameData::instance()) gd->AddPrefabUnlock(id);
        }
    }
    // Without a slide no OnSlideInDone will come, so the next wave is started by hand. The handle
    // is emptied first, as this routine has nothing left to wait for.
    if (!newLayout) {
        co_await WaitForSeconds(delay);
        if (lbWinOrLoose) lbWinOrLoose->text = "";
        cTweenMap = {};
        OnDoneTweenMap();
        co_return;
    }
    newLayout->ResetSlide();
    // This wait comes twice when a layout slides in: a delay of 2 gives 1.9 + 1.9 = 3.8 seconds
    // before anything moves, against 2 seconds without a slide.
    co_await WaitForSeconds(delay - 0.1f);
    // The new layout must become current before it slides, or the listener would ignore the end of
    // its slide and the wave would never start. oldLayout still holds the previous one for
    // TweenHide.
    if (mode() == GAME_MODE::ENDLESS) {
        endlessLayout_ = newLayout;
        if (endlessModeData) endlessModeData->usingPrefab = newLayout;
    } else if (mapController) {
        mapController->usingPrefab = newLayout;
    }
    Ref<Stickman> player = controlStickman;
    std::vector<Vector3> points = SpawnPoints(newLayout->playerSpawnPosition);
    if (player && !points.empty()) {
        // The frozen body rides on its root: the root moves by what carries the hip, standing, over
        // the new layout's player point.
        if (!player->rootTween) {
            // Made once per fighter and reused for later waves. It starts disabled so that it does
            // not move the body before its end points are set and the second wait is over.
            auto* carry = player->gameObject()->AddComponent<TweenPosition>();
            carry->duration = 0.5f;
            carry->method = Ease::EaseInOut;
            carry->ignoreTimeScale = true;
            carry->SetEnabled(false);
            player->rootTween = carry;
        }
        Vector3 point = points[static_cast<size_t>(Random::Range(0, static_cast<int>(points.size())))];
        Vector3 hip = player->hip ? player->hip->position() : player->transform()->position();
        float stand = player->movement && player->movement->maintainHeight ? player->movement->maintainHeight->desiredHeight : 2.6f;
        Vector3 root = player->transform()->localPosition;
        player->rootTween->from = root;
        // The root moves by the offset the hip needs. With the hip at (2, 3), the point at (10, 0)
        // and a standing height of 2.6, the root shifts by (8, -0.4); depth is unchanged.
        player->rootTween->to = root + Vector3{point.x - hip.x, point.y + stand - hip.y, 0};
    }
    if (player && player->upperBodyTween) {
        // Starts from wherever the upper body is now, so that it glides to its set place and does
        // not jump.
        player->upperBodyTween->from = player->upperBodyTween->transform()->localPosition;
        player->upperBodyTween->to = {0, 4.25f, 0};
    }
    co_await WaitForSeconds(delay - 0.1f);
    if (player && player->rootTween) {
        player->rootTween->SetEnabled(true);
        player->rootTween->ResetToBeginning();
        player->rootTween->PlayForward();
    }
    if (player && player->upperBodyTween) {
        player->upperBodyTween->ResetToBeginning();
        player->upperBodyTween->PlayForward();
    }
    if (lbWinOrLoose) lbWinOrLoose->text = "";
    // Both layouts and the player start moving together, so the fighter is carried across as the
    // arena changes under him.
    if (oldLayout) oldLayout->TweenHide();
    if (newLayout) newLayout->TweenShow();
    cTweenMap = {};
}

// Starts the wave once the arena is in place. By now a carried player stands in the new layout, so
// bots are kept clear of his new position. Only an endless player is healed here.
void GameplayController::OnDoneTweenMap() {
    ChangeBG();
    SpawnBots();
    SpawnWeapon();
    StartCount();
    if (mode() == GAME_MODE::ENDLESS && controlStickman) controlStickman->Heal();
}

// --- the tutorial's stand-in bots -------------------------------------------------------------

void GameplayController::SpawnTutorialBot() {
    // Puts one bot on the layout's first point. Unlike the bots of SpawnBots it is not frozen, and
    // the enemy health total is not recalculated here. The costume is drawn from -1 to 9.
    MapPrefab* layout = currentLayout();
    if (!layout) return;
    std::vector<Vector3> points = SpawnPoints(layout->botSpawnPosition);
    if (points.empty()) return;
    spawnStickman(points.front(), Color::black(), true, 0, Random::Range(-1, 10), 10, true, -1, false, 50, -1, 1);
}

}  // namespace gameplay
