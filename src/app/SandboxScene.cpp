/*
 * Builds a small test arena with one player fighter and registers console commands that add, hurt
 * and dress fighters and dump their state. The scene builder sets up managers, camera, director
 * and blocks before it spawns the player, because a spawn casts a ray for the ground and hands the
 * new fighter to SandboxDirector::instance. Commands and dump share one fighter list, so the
 * position of a fighter in the dump is the INDEX that the commands take. Scene-wide objects are
 * reached through static instances, which the commands and dump sections here test for null first.
 */
#include "app/SandboxScene.h"

#include <iterator>
#include <nlohmann/json.hpp>

#include "app/LayoutPreview.h"
#include "app/SandboxDirector.h"
#include "app/SandboxSystems.h"
#include "data/GameConfig.h"
#include "engine/console/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/UIRoot.h"
#include "fighters/FighterTemplate.h"
#include "fighters/Stickman.h"
#include "fighters/StickmanBuilder.h"
#include "fighters/StickmanMaintainHeight.h"
#include "fighters/StickmanMovement.h"
#include "fighters/StickmanPart.h"
#include "fighters/StickmanSprite.h"
#include "fighters/Weapon.h"
#include "fighters/WeaponCommands.h"
#include "fighters/StickmanHolder.h"
#include "gameplay/CameraFollow.h"
#include "gameplay/CameraShake.h"
#include "gameplay/GameMusicPlayer.h"
#include "gameplay/GameParticlesManager.h"
#include "gameplay/GameTimeManager.h"
#include "gameplay/SolidBlock.h"
#include "gameplay/WorldBackdrop.h"
#include "gameplay/WorldPalette.h"
#include "gameplay/hazards/HazardCommands.h"
#include "input/InputController.h"
#include "input/PlayerControlsBuilder.h"
#include "screens/HurtFlash.h"

namespace app {
using namespace engine;
using fighters::Stickman;

namespace {

// The floor reaches 2 units past the inner wall faces at x = -32 and 32, so no gap opens at the
// foot of a wall.
constexpr float kFloorHalfWidth = 34;
constexpr float kWallX = 32;
constexpr int kSandboxWorld = 1;

// Bot looks of the fighter factory's costume table (bot column: body, belt, costume slot), so the
// sandbox's bots of each difficulty and team look apart.
struct BotLook {
    Color body;
    bool belt;
    // Read only when belt is true; rows without a belt leave it at its default.
    Color beltColor;
    int slot;
};
// SpawnSandboxFighter picks a row by look and team, with team 2 starting three rows after team 1.
// The order of the rows therefore matters, and a change in their number shifts which looks wrap
// around.
const BotLook kBotLooks[] = {
    {Color::FromBytes(105, 28, 88), false, {}, 0},
    {Color::FromBytes(69, 69, 112), true, Color::FromBytes(32, 33, 43), 2},
    {Color::FromBytes(132, 72, 35), false, {}, 4},
    {Color::FromBytes(42, 42, 42), true, Color::FromBytes(223, 2, 2), 14},
    {Color::FromBytes(2, 90, 167), false, {}, 6},
    {Color::FromBytes(114, 29, 29), true, Color::white(), 13},
};

GameObject* Block(const char* name, Vector2 center, Vector2 size, Color color) {
    return gameplay::SolidBlock(nullptr, name, center, size, color, true);
}

// Collected afresh on each call, in the order of Stickman::All(). Dead fighters stay in as long as
// they are active and enabled, but when one drops out the later ones move up an index. The
// pointers are raw, so use them at once and don't keep them between commands.
std::vector<Stickman*> Fighters() {
    std::vector<Stickman*> out;
    for (Stickman* s : Stickman::All())
        if (s->isActiveAndEnabled() && !s->destroyRequested()) out.push_back(s);
    return out;
}

nlohmann::json DumpFighters() {
    nlohmann::json list = nlohmann::json::array();
    for (Stickman* s : Fighters()) {
        // A missing body is written as [0, 0], so a fighter without movement still has every key
        // in the dump.
        auto point = [](const Ref<Rigidbody>& rb) {
            Vector3 p = rb ? rb->position() : Vector3{};
            return nlohmann::json::array({p.x, p.y});
        };
        fighters::StickmanMovement* m = s->movement.get();
        // HasWeapon must be asked first, as the id is read through Holder and CurrentWeapon
        // without further tests; -1 stands for no weapon.
        int weapon = s->HasWeapon() ? s->Holder->CurrentWeapon->id : -1;
        list.push_back({{"name", s->gameObject()->name},
                        {"isBot", s->isBot},
                        {"allyFlag", s->allyFlag},
                        {"alive", s->isAlive()},
                        {"health", s->currentHealth},
                        {"maxHealth", s->maxHealth},
                        {"hip", point(m ? m->stickmanHip : Ref<Rigidbody>())},
                        {"neck", point(m ? m->stickmanNeck : Ref<Rigidbody>())},
                        {"head", point(m ? m->stickmanHead : Ref<Rigidbody>())},
                        {"weapon", weapon},
                        {"lookSide", m ? m->lookSide() : 1}});
    }
    return list;
}

void RegisterCommands() {
    Console& c = Console::instance();
    c.Register("spawn", "spawn dummy X | spawn bot X DIFFICULTY [WEAPON] [TEAM]",
               "a fighter of team 1 without a brain at x = X, or a bot (WEAPON -1 none; TEAM the ally flag, 1 by "
               "default; fighters of other teams are its enemies)",
               [](const CommandArgs& a) {
                   // DIFFICULTY is handed on as the look, so it also chooses the bot's colours.
                   // The inner lambda holds a by reference and must not outlive this command.
                   if (a.has(0) && a.Str(0, "KIND") == "bot") return fighters::SpawnBotCommand(a, [&a](float x, int team) {
                           return SpawnSandboxFighter(x, true, team, a.Int(2, "DIFFICULTY"));
                       });
                   a.Expect(2, 2, "spawn dummy X");
                   if (a.Str(0, "KIND") != "dummy") a.Fail("unknown kind \"" + a.Str(0, "KIND") + "\" (only dummy)");
                   float x = a.Float(1, "X");
                   SpawnSandboxFighter(x, true);
                   return CommandResult::Ok();
               });
    c.Register("damage", "damage INDEX AMOUNT [LIMB]",
               "hurt fighter INDEX (dump order) with no attacker, on its limb named LIMB (Head, Neck, ...) if given",
               [](const CommandArgs& a) {
                   a.Expect(2, 3, "damage INDEX AMOUNT [LIMB]");
                   int index = a.Int(0, "INDEX");
                   int amount = a.Int(1, "AMOUNT");
                   auto list = Fighters();
                   // Checked before the cast to size_t, where a negative index would turn into a
                   // huge one. The code below counts on Fail not returning.
                   if (index < 0 || index >= static_cast<int>(list.size()))
                       a.Fail("INDEX " + std::to_string(index) + " is not a fighter (" + std::to_string(list.size()) +
                              " fighters)");
                   Stickman* s = list[static_cast<size_t>(index)];
                   fighters::StickmanPart* limb = nullptr;
                   if (a.has(2)) {
                       // The loop does not stop at a match, so if two limbs shared a name the last
                       // would be taken. Without LIMB the pointer stays null and TakeDamage gets
                       // no limb.
                       for (auto& part : s->listStickmanPart)
                           if (part && part->gameObject()->name == a.Str(2, "LIMB")) limb = part.get();
                       if (!limb) a.Fail("fighter " + std::to_string(index) + " has no limb " + a.Str(2, "LIMB"));
                   }
                   s->TakeDamage(nullptr, amount, limb);
                   return CommandResult::Ok();
               });
    c.Register("look", "look INDEX costume|hero N", "dress fighter INDEX in costume slot N or hero look N",
               [](const CommandArgs& a) {
                   a.Expect(3, 3, "look INDEX costume|hero N");
                   int index = a.Int(0, "INDEX");
                   const std::string& kind = a.Str(1, "KIND");
                   int n = a.Int(2, "N");
                   auto list = Fighters();
                   if (index < 0 || index >= static_cast<int>(list.size())) a.Fail("INDEX is not a fighter");
                   Stickman* s = list[static_cast<size_t>(index)];
                   if (kind == "costume") {
                       // The hero look is reset with -1, the same value a fresh fighter has as
                       // heroID, before the costume slot is put on.
                       s->SetCostumeHero(-1);
                       s->SetCostume(n);
                   } else if (kind == "hero") {
                       // Hides whatever costume pieces are on, so that they don't show together
                       // with the hero look; the belt object dai is put away below for the same
                       // reason.
                       for (Transform* c : s->costumepack->children()) c->gameObject()->SetActive(false);
                       s->SetCostumeHero(n);
                       if (s->dai) s->dai->gameObject()->SetActive(false);
                   } else {
                       a.Fail("KIND must be costume or hero");
                   }
                   return CommandResult::Ok();
               });
    c.Register("backdrop", "backdrop W", "show world W's backdrop (0 BANG ... 6 SAU) behind the sandbox; -1 hides it",
               [](const CommandArgs& a) {
                   a.Expect(1, 1, "backdrop W");
                   int w = a.Int(0, "W");
                   // -1 passes the check and goes on to Show, which is how the backdrop is hidden.
                   if (w < -1 || w >= gameplay::WorldPalette::kWorlds)
                       a.Fail("W " + std::to_string(w) + " is not a world (0 to 6, or -1 for none)");
                   auto* backdrop = gameplay::WorldBackdrop::instance.get();
                   if (!backdrop) a.Fail("this scene has no backdrop");
                   backdrop->Show(w);
                   return CommandResult::Ok();
               });
    c.AddDumpSection("backdrop", [] {
        auto* b = gameplay::WorldBackdrop::instance.get();
        const gameplay::WorldLook* look = b ? b->look() : nullptr;
        // Without a backdrop the section is just world -1; name, layers and bands are added only
        // when there is a look to read.
        nlohmann::json j{{"world", b ? b->world() : -1}};
        if (look)
            j.update({{"name", look->name},
                      {"layers", look->layers.size()},
                      {"bandMin", look->bandMin},
                      {"bandMax", look->bandMax}});
        return j;
    });
    c.AddDumpSection("fighters", DumpFighters);
    c.AddDumpSection("impact", [] {
        // Either manager may be absent in the current scene, in which case its values are dumped
        // as false or 0.
        auto* time = gameplay::GameTimeManager::instance.get();
        auto* shake = gameplay::CameraShake::instance.get();
        // Counts limbs, not fighters: two fighters with three flashing limbs each give 6.
        int flashing = 0;
        for (Stickman* s : Fighters())
            for (auto& part : s->listStickmanPart) flashing += part && part->tLerping > 0 ? 1 : 0;
        return nlohmann::json{{"timeScale", Time::timeScale()},
                              {"hitStop", time && time->InHitStop()},
                              {"hitStops", time ? time->hitStops() : 0},
                              {"lastHitStopSeconds", time ? time->lastHitStopSeconds() : 0.0f},
                              {"hitStopSpent", time ? time->HitStopSpent() : 0.0f},
                              {"hitStopBudget", time ? time->hitStop.budgetSeconds : 0.0f},
                              {"flashingLimbs", flashing},
                              {"shake", shake ? shake->heldAmount() : 0.0f}};
    });
    fighters::RegisterWeaponCommands();
    gameplay::hazards::RegisterHazardCommands();
    RegisterLayoutCommands();
}

}  // namespace

Stickman* SpawnSandboxFighter(float x, bool bot, int team, int look) {
    float y = 0;
    // Blocks created or moved in this same frame have to reach the physics world before the ray is
    // cast, or it could miss them.
    Physics::SyncTransforms();
    RaycastHit hit;
    // The ray runs from y = 200 down to y = -200 and sees only the Ground layer. If it hits
    // nothing, the feet go to y = 0.
    if (Physics::Raycast({x, 200, 0}, Vector3::down(), hit, 400, Layers::GetMask("Ground"))) y = hit.point.y;
    return SpawnSandboxFighter(Vector3{x, y, 0}, bot, team, look);
}

// Does the real work for both overloads: builds from the default template, then sets what differs
// between bot and player. For a player, team and look are ignored and allyFlag is 0. The fighter
// goes to the director last, when it is fully set up.
Stickman* SpawnSandboxFighter(Vector3 feet, bool bot, int team, int look) {
    float x = feet.x;
    const fighters::FighterTemplate& def = fighters::FighterTemplate::Default();
    Stickman* s = fighters::StickmanBuilder::Build(def, feet);
    // As the level's fighter factory will: 0.9 of the template's jump, health 100.
    s->movement->jumpForce = def.jumpForce * 0.9f;
    s->heroID = -1;
    s->currentHealth = s->maxHealth = 100;
    if (bot) {
        s->gameObject()->name = "Bot";
        s->isBot = true;
        s->allyFlag = team;
        constexpr int kLooks = static_cast<int>(std::size(kBotLooks));
        // Each team above 1 shifts the look by three rows, modulo the six in the table: team 2
        // with look 1 gives 4, and team 3 with look 0 gives 6, which wraps to 0. The second modulo
        // keeps negatives in range: team 0 with look 0 gives -3, then 3.
        const BotLook& l = kBotLooks[((look + 3 * (team - 1)) % kLooks + kLooks) % kLooks];
        s->SetColor(l.body, Color::red());
        if (s->dai) {
            s->dai->gameObject()->SetActive(l.belt);
            if (l.belt) s->dai->SetTint(l.beltColor);
        }
        s->SetCostume(l.slot);
    } else {
        s->gameObject()->name = "Player";
        s->isBot = false;
        s->allyFlag = 0;
        s->SetColor(Color::FromBytes(0, 130, 255), Color::red());
        if (s->dai) {
            s->dai->gameObject()->SetActive(true);
            s->dai->SetTint(Color::FromBytes(234, 4, 4));
        }
        s->SetCostume(5);
    }
    s->ShowFirstHP(bot);
    s->ShowFirstSkill(false);
    if (!bot) s->ShowPlayer();
    // A dummy squares up to the player.
    if (bot)
        for (Stickman* other : Fighters())
            if (other != s && !other->isBot && other->hip) s->movement->LookAtTarget(other->hip->position().x - x);
    // With no director in the scene this step is skipped and the fighter is still returned.
    if (auto* d = SandboxDirector::instance.get()) d->Add(s);
    return s;
}

void BuildSandboxScene(Scene&) {
    GameObject::Create("Systems")->AddComponent<SandboxSystems>();
    // Created only if no config exists yet, so building the scene again does not add a second one.
    if (!data::GameConfig::instance()) GameObject::Create("GameConfig")->AddComponent<data::GameConfig>();

    GameObject* managers = GameObject::Create("Managers");
    managers->AddComponent<gameplay::GameTimeManager>();
    managers->AddComponent<gameplay::GameParticlesManager>();
    if (!gameplay::GameMusicPlayer::instance) {
        // Starts inactive so that the sound source and the clips are in place before the player
        // goes active.
        GameObject* music = GameObject::CreateInactive("GameMusicPlayer");
        music->AddComponent<AudioSource>();
        auto* player = music->AddComponent<gameplay::GameMusicPlayer>();
        player->soundSource = music->AddComponent<AudioSource>();
        player->LoadDefaultClips();
        music->SetActive(true);
    }

    // The shake sits on the rig and the follow on the camera below it, so the two components
    // belong to different transforms.
    GameObject* rig = GameObject::Create("CameraRig");
    rig->AddComponent<gameplay::CameraShake>()->tweenTime = 0.15f;
    GameObject* cam = GameObject::Create("Main Camera", rig->transform());
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 15;
    camera->backgroundColor = Color::FromBytes(58, 66, 86);
    cam->transform()->localPosition = {0, 6, -10};
    auto* follow = cam->AddComponent<gameplay::CameraFollow>();
    follow->allowFollow = true;
    // Must come before the player is spawned further down, since the spawn looks up the director's
    // instance to add the fighter.
    GameObject::Create("Director")->AddComponent<SandboxDirector>()->follow = follow;
    // The view stays inside the walls; the world behind is the dusk city until `backdrop` says otherwise.
    follow->SetBounds(-kWallX - 3, kWallX + 3, -6, 36);
    GameObject::Create("Backdrop")->AddComponent<gameplay::WorldBackdrop>()->Show(kSandboxWorld);

    Color stone = Color::FromBytes(92, 98, 112);
    // Centred at y = -3 and 6 high, so its top is at y = 0. The walls are 3 thick and centred 1.5
    // beyond kWallX, which puts their inner faces at exactly -32 and 32.
    Block("Floor", {0, -3}, {kFloorHalfWidth * 2, 6}, stone);
    Block("Wall Left", {-kWallX - 1.5f, 14}, {3, 40}, stone);
    Block("Wall Right", {kWallX + 1.5f, 14}, {3, 40}, stone);
    // Spans x = 11 to 21 with its top at y = 8.6.
    Block("Platform", {16, 8}, {10, 1.2f}, Color::FromBytes(120, 104, 88));

    // Spawned after the floor, so that the ray for the ground has something to find.
    auto* player = SpawnSandboxFighter(0, false);
    // The player's controls as in a level, read from keys and pads; the on-screen sticks are
    // built but put away, so the sandbox pictures show the fight alone.
    GameObject* ui = GameObject::Create("Controls");
    ui->AddComponent<UIRoot>();
    GameObject* onScreen = GameObject::Create("OnScreen", ui->transform());
    input::InputController* controls = input::BuildPlayerControls(onScreen->transform(), ui->transform());
    controls->currentStickmanMovement = player->movement;
    onScreen->SetActive(false);
    // Parented to the root and not to OnScreen, so that putting the sticks away leaves the flash
    // active.
    screens::HurtFlash::Build(ui->transform());
}

void RegisterSandboxScene(SceneManager& scenes) {
    scenes.Register("sandbox", 101, BuildSandboxScene);
    // The scene is registered on every call, but the commands and dump sections only once per
    // process, because this flag outlives any one SceneManager.
    static bool commands = false;
    if (!commands) {
        RegisterCommands();
        commands = true;
    }
}

}  // namespace app
