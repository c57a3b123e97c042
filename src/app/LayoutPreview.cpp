/*
 * Adds console commands that list the map layouts and stand the sandbox on one of them, plus a
 * JSON dump of both the layout library and the maps now in the scene. The layout command checks
 * its input, clears the sandbox, builds the map and then puts fighters and weapons on the map's
 * spawn points. After that it points the input controls at the new player and, outside play mode,
 * fits the camera to the map's bounds. The library is shared and only read here.
 */
#include "app/LayoutPreview.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "app/SandboxDirector.h"
#include "app/SandboxScene.h"
#include "engine/console/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "fighters/Stickman.h"
#include "fighters/StickmanAI.h"
#include "fighters/Weapon.h"
#include "fighters/WeaponBuilder.h"
#include "fighters/WeaponLibrary.h"
#include "gameplay/CameraFollow.h"
#include "gameplay/LayoutBuilder.h"
#include "gameplay/LayoutLibrary.h"
#include "gameplay/MapPrefab.h"
#include "input/InputController.h"

namespace app {
using namespace engine;
using gameplay::LayoutLibrary;
using gameplay::MapPrefab;

namespace {

// An empty reference gives [0, 0] instead of being skipped, so the arrays in the dump keep the
// same indices as the spawn points. Such an entry looks the same as a real point at the origin.
nlohmann::json Point(const Ref<Transform>& t) {
    Vector3 p = t ? t->position() : Vector3{};
    return nlohmann::json::array({p.x, p.y});
}

nlohmann::json DumpLayouts() {
    const LayoutLibrary& lib = LayoutLibrary::Shared();
    nlohmann::json list = nlohmann::json::array();
    for (int id : lib.Ids()) {
        // The ids come from the same library, so the lookup is used without a null test, unlike in
        // Layout, where the id is typed by the user.
        const gameplay::LayoutDef* d = lib.Find(id);
        list.push_back({{"id", id}, {"world", d->prefabWorld}, {"file", d->file}, {"title", d->title}});
    }
    nlohmann::json out{{"count", list.size()}, {"list", list}, {"errors", lib.errors()}};
    nlohmann::json live = nlohmann::json::array();
    for (MapPrefab* m : Engine::current().FindObjectsOfType<MapPrefab>()) {
        nlohmann::json entry{{"id", m->prefabID},
                             {"world", m->prefabWorld},
                             {"bounds", {m->boundsMinX, m->boundsMaxX, m->boundsMinY, m->boundsMaxY}},
                             {"player", nlohmann::json::array()},
                             {"bot", nlohmann::json::array()},
                             {"weapon", nlohmann::json::array()}};
        for (auto& p : m->playerSpawnPosition) entry["player"].push_back(Point(p));
        for (auto& p : m->botSpawnPosition) entry["bot"].push_back(Point(p));
        for (auto& p : m->weaponsSpawnPosition) entry["weapon"].push_back(Point(p));
        // This key is present only for maps that have the object set, so readers of the dump must
        // treat it as optional.
        if (m->tweenerP) entry["scenery"] = nlohmann::json::array({m->tweenerP->transform()->position().x, m->tweenerP->transform()->position().y});
        live.push_back(entry);
    }
    out["inScene"] = live;
    return out;
}

// Clears what the sandbox stands on and who stands on it.
void ClearSandbox() {
    // Only ground objects without a parent are destroyed here; one that belongs to a larger object
    // is left to go with that object.
    for (GameObject* g : GameObject::FindGameObjectsWithTag("Ground"))
        if (!g->transform()->parent()) Destroy(g);
    for (MapPrefab* m : Engine::current().FindObjectsOfType<MapPrefab>()) Destroy(m->gameObject());
    for (fighters::Stickman* s : Engine::current().FindObjectsOfType<fighters::Stickman>()) Destroy(s->gameObject());
    for (fighters::Weapon* w : Engine::current().FindObjectsOfType<fighters::Weapon>()) Destroy(w->gameObject());
}

void FrameBounds(const MapPrefab& m) {
    Camera* cam = Camera::main();
    if (!cam) return;
    // Following is switched off first, or the follower could move the camera away from the framed
    // view. Nothing in this function turns it back on.
    if (auto* follow = cam->gameObject()->GetComponent<gameplay::CameraFollow>()) follow->allowFollow = false;
    float w = m.boundsMaxX - m.boundsMinX, h = m.boundsMaxY - m.boundsMinY;
    // The size is half the visible height, so the width is converted through the aspect and the
    // larger need wins. Bounds of 40 by 20 at aspect 1.6 need 10 for the height and 20 / 1.6 =
    // 12.5 for the width, giving 12.5. The floor of 0.1 prevents a division by zero.
    cam->orthographicSize = std::max(h * 0.5f, w * 0.5f / std::max(0.1f, cam->aspect()));
    cam->transform()->SetPosition({(m.boundsMinX + m.boundsMaxX) * 0.5f, (m.boundsMinY + m.boundsMaxY) * 0.5f, -10});
}

// All checks come before ClearSandbox, so a mistyped command leaves the scene as it was. The code
// relies on Fail not returning: def is dereferenced right after its null check.
CommandResult Layout(const CommandArgs& a) {
    a.Expect(1, 2, "layout ID [play|chase]");
    int id = a.Int(0, "ID");
    std::string mode = a.has(1) ? a.Str(1, "MODE") : "";
    if (!mode.empty() && mode != "play" && mode != "chase") a.Fail("MODE must be play or chase");
    bool play = mode == "play";
    if (!SandboxDirector::instance) a.Fail("layout needs the sandbox scene (scene sandbox)");
    const gameplay::LayoutDef* def = LayoutLibrary::Shared().Find(id);
    if (!def) a.Fail("no layout " + std::to_string(id) + " (see dump layouts)");
    ClearSandbox();
    MapPrefab* m = gameplay::LayoutBuilder::Build(*def, {0, 0, 0});
    fighters::Stickman* player = nullptr;
    // Only the first player point is used. A layout without one leaves player null, and then chase
    // adds no brains and the controls are given an empty reference.
    if (!m->playerSpawnPosition.empty()) player = SpawnSandboxFighter(m->playerSpawnPosition[0]->position(), false);
    for (auto& p : m->botSpawnPosition) {
        fighters::Stickman* bot = SpawnSandboxFighter(p->position(), true);
        // Chase: every bot hunts the standing player, which shows whether the layout lets them reach it.
        if (mode == "chase" && player) fighters::StickmanAI::AddTo(bot, player, 3, true);
    }
    const auto& pool = fighters::WeaponLibrary::instance().pool();
    // Weapons are handed out in pool order and start again when the points outnumber them: with a
    // pool of 5, point 6 gets entry 1. The empty test also keeps the modulo from dividing by zero.
    for (size_t i = 0; i < m->weaponsSpawnPosition.size() && !pool.empty(); ++i)
        fighters::WeaponBuilder::BuildById(pool[i % pool.size()].id, m->weaponsSpawnPosition[i]->position());
    // The fighter the controls pointed at has just been cleared away, so they must get the new
    // player's movement or an empty reference.
    if (auto* controls = Engine::current().FindObjectOfType<input::InputController>())
        controls->currentStickmanMovement = player ? player->movement : engine::Ref<fighters::StickmanMovement>();
    if (!play) FrameBounds(*m);
    return CommandResult::Ok();
}

}  // namespace

void RegisterLayoutCommands() {
    Console& c = Console::instance();
    c.Register("layout", "layout ID [play|chase]",
               "sandbox: stand on layout ID (player on point 0, dummies on the bot points, weapons on the weapon points); "
               "frames the layout unless play; chase gives every dummy a brain of difficulty 3 against the player",
               Layout);
    c.Register("layouts", "layouts", "print every layout: id, world, file, title", [](const CommandArgs& a) {
        a.Expect(0, 0, "layouts");
        const LayoutLibrary& lib = LayoutLibrary::Shared();
        for (int id : lib.Ids()) {
            const gameplay::LayoutDef* d = lib.Find(id);
            Console::instance().Print(std::to_string(id) + " world " + std::to_string(d->prefabWorld) + " " + d->file + " " + d->title);
        }
        // Loading errors are printed after the list, so a layout absent from it may be explained
        // here.
        for (const std::string& e : lib.errors()) Console::instance().Print("error: " + e);
        return CommandResult::Ok();
    });
    // The function itself is handed over, not its result, so the dump describes the scene at the
    // moment it is asked for.
    c.AddDumpSection("layouts", DumpLayouts);
}

}  // namespace app
