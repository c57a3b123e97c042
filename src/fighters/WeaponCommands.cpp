/*
 * Lets the console drop weapons, list them in a dump and spawn armed bots. The commands read and
 * check their arguments first, then look the weapon up in WeaponLibrary and have WeaponBuilder
 * make it, so a refused argument leaves nothing behind in the scene. The code after a call to Fail
 * counts on Fail not returning.
 */
#include "fighters/WeaponCommands.h"

#include <nlohmann/json.hpp>

#include "engine/console/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"
#include "fighters/Stickman.h"
#include "fighters/StickmanAI.h"
#include "fighters/StickmanAIRules.h"
#include "fighters/StickmanHolder.h"
#include "fighters/Weapon.h"
#include "fighters/WeaponBuilder.h"
#include "fighters/WeaponLibrary.h"

namespace fighters {
using namespace engine;

namespace {
// Height above the floor from which a console weapon falls.
constexpr float kDropHeight = 8;

// Casts down from y = 200 over 400 units, so it finds ground between y = 200 and y = -200 and
// takes 0 when there is none. Transforms are synced first so that the ray meets objects where they
// are now.
float FloorUnder(float x) {
    Physics::SyncTransforms();
    RaycastHit hit;
    if (Physics::Raycast({x, 200, 0}, Vector3::down(), hit, 400, Layers::GetMask("Ground"))) return hit.point.y;
    return 0;
}

nlohmann::json DumpWeapons() {
    std::vector<Stickman*> fighters = Engine::current().FindObjectsOfType<Stickman>();
    nlohmann::json list = nlohmann::json::array();
    for (Weapon* w : Engine::current().FindObjectsOfType<Weapon>()) {
        // The holder is written as its position in the fighters list fetched above, so it matches
        // the fighters dump as long as both list them in the same order. It stays -1 for a free
        // weapon.
        int holder = -1;
        if (Stickman* s = w->HolderStickman())
            for (size_t i = 0; i < fighters.size(); ++i)
                if (fighters[i] == s) holder = static_cast<int>(i);
        Vector3 p = w->transform()->position();
        list.push_back({{"id", w->id},
                        {"holder", holder},
                        {"pos", nlohmann::json::array({p.x, p.y})},
                        {"rot", w->transform()->rotation()}});
    }
    return list;
}

// Signature ids are accepted too, since the lookup covers both lists; the range in the message is
// taken from the pool alone. With 13 pool weapons it reads "0 to 12".
const WeaponDef* WeaponArg(const CommandArgs& a, size_t i) {
    int id = a.Int(i, "WEAPON");
    const WeaponDef* def = WeaponLibrary::instance().Weapon(id);
    if (!def) a.Fail("WEAPON " + std::to_string(id) + " is not a weapon id (0 to " +
                     std::to_string(WeaponLibrary::instance().pool().size() - 1) + ")");
    return def;
}
}  // namespace

void RegisterWeaponCommands() {
    Console& c = Console::instance();
    c.Register("weapon", "weapon ID X", "drop a free weapon from above the floor at x = X", [](const CommandArgs& a) {
        a.Expect(2, 2, "weapon ID X");
        const WeaponDef* def = WeaponArg(a, 0);
        float x = a.Float(1, "X");
        // With the floor at y = -2 the weapon starts at y = 6.
        WeaponBuilder::Build(*def, {x, FloorUnder(x) + kDropHeight, 0});
        return CommandResult::Ok();
    });
    c.AddDumpSection("weapons", DumpWeapons);
}

CommandResult SpawnBotCommand(const CommandArgs& a, const std::function<Stickman*(float x, int team)>& spawnFighter) {
    // Word 0 is the kind, "bot", so X is word 1 and the two optional words are 3 and 4.
    a.Expect(3, 5, "spawn bot X DIFFICULTY [WEAPON] [TEAM]");
    float x = a.Float(1, "X");
    int difficulty = a.Int(2, "DIFFICULTY");
    // An out-of-range difficulty is corrected and reported instead of refused, so the command
    // still makes a bot.
    if (int tier = airules::ClampDifficulty(difficulty); tier != difficulty) {
        Console::instance().Print("spawn bot: DIFFICULTY " + std::to_string(difficulty) + " clamped to " +
                                  std::to_string(tier) + " (tiers run " + std::to_string(airules::kMinDifficulty) +
                                  " to " + std::to_string(airules::kMaxDifficulty) + ")");
        difficulty = tier;
    }
    // A negative WEAPON means unarmed, which lets TEAM be given without a weapon: "bot 5 2 -1 0"
    // asks for an unarmed bot of team 0 at x = 5.
    const WeaponDef* weapon = a.has(3) && a.Int(3, "WEAPON") >= 0 ? WeaponArg(a, 3) : nullptr;
    int team = a.has(4) ? a.Int(4, "TEAM") : 1;
    if (team < 0) a.Fail("TEAM must be 0 or more (got " + std::to_string(team) + ")");
    Stickman* bot = spawnFighter(x, team);
    if (!bot) a.Fail("could not make the bot");
    // The team must be set before NearestEnemy runs below, because enemies are told apart by team.
    bot->allyFlag = team;
    if (weapon && bot->Holder) bot->Holder->PickUpWeapon(WeaponBuilder::Build(*weapon, bot->hip->position()), true);
    // Any fighter of another team is an enemy, the player or not; with none yet the brain finds
    // one when it next decides.
    StickmanAI::AddTo(bot, StickmanAI::NearestEnemy(bot, Engine::current().FindObjectsOfType<Stickman>()), difficulty,
                      true, 10);
    return CommandResult::Ok();
}

}  // namespace fighters
