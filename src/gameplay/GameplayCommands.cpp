/*
 * Adds console commands that start, steer and inspect runs, and two dump sections that report the
 * level and the tutorial as JSON. Commands that choose a level write the choice into GameConfig,
 * then LoadRun loads the gameplay scene for it. The remaining ones act on the controller already
 * running, or on the AutoPlay switches. Bad input ends in CommandArgs::Fail, and the code after
 * such a call relies on it not returning. The dump sections return null instead when their
 * controller is absent.
 */
#include "gameplay/GameplayCommands.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "engine/console/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UILabel.h"
#include "gameplay/AutoPlay.h"
#include "gameplay/CameraFollow.h"
#include "gameplay/GameplayController.h"
#include "gameplay/LevelCheck.h"
#include "gameplay/MapPrefab.h"
#include "gameplay/MissionType.h"
#include "gameplay/TutorialController.h"

namespace gameplay {
using namespace engine;
using data::GAME_MODE;
using nlohmann::json;

namespace {

GameplayController& Controller(const CommandArgs& a) {
    GameplayController* gc = GameplayController::instance.get();
    if (!gc) a.Fail("no level is running (start one with play W L)");
    return *gc;
}

data::GameConfig& Config(const CommandArgs& a) {
    data::GameConfig* config = data::GameConfig::instance();
    if (!config) a.Fail("no game configuration in this scene");
    return *config;
}

// Loads the gameplay scene for what the configuration now selects; the level is prepared when
// the scene starts, and started too unless only a preparation was asked for.
CommandResult LoadRun(bool start) {
    // Set before the load because the flag matters when the new scene prepares its level: true for
    // play, tryfree and endless, false for prepare.
    GameplayController::startOnPrepare = start;
    Engine::current().sceneManager.LoadScene("gameplay");
    return CommandResult::WaitFrames(2);
}

CommandResult Campaign(const CommandArgs& a, bool start, const char* usage) {
    a.Expect(2, 2, usage);
    int world = a.Int(0, "W"), level = a.Int(1, "L");
    // The level is checked and the configuration fetched before the first write, so a refused
    // command leaves the earlier selection as it was.
    std::string problem = LevelCheck::Problem(world, level);
    if (!problem.empty()) a.Fail(problem);
    data::GameConfig& config = Config(a);
    config.SelectingMode = GAME_MODE::NORMAL;
    config.SelectingWorld = world;
    config.SelectingLevel = level;
    return LoadRun(start);
}

json DumpGameplay() {
    GameplayController* gc = GameplayController::instance.get();
    if (!gc) return nullptr;
    auto* config = data::GameConfig::instance();
    json out;
    GAME_MODE m = gc->mode();
    out["mode"] = m == GAME_MODE::NORMAL ? "NORMAL" : m == GAME_MODE::ENDLESS ? "ENDLESS" : "TRYFREE";
    // -1 marks a missing configuration, but it also shows after the endless command, which selects
    // world and level -1.
    out["world"] = config ? config->SelectingWorld : -1;
    out["level"] = config ? config->SelectingLevel : -1;
    out["state"] = GameplayStateName(gc->State());
    out["gameTimeRun"] = gc->gameTimeRun;
    out["timeCount"] = gc->timeCount;
    out["kills"] = gc->runKills;
    out["coinsEarned"] = gc->coinsEarned;
    out["players"] = gc->players.size();
    out["weapons"] = gc->weapons.size();
    // lastWin is read only once the run is decided: in the post-game state, or while the call to
    // toPostGameState is still pending. Until then the result is none, so its value is not taken
    // for an outcome during play.
    out["result"] = gc->State() == GAMEPLAY_STATE::POSTGAME || gc->IsInvoking("toPostGameState")
                        ? (gc->lastWin ? "win" : "loss")
                        : "none";
    out["stars"] = gc->resultStars;
    out["error"] = gc->buildError();
    out["autoplay"] = AutoPlay::on;
    out["helpHero"] = {{"sameLevel", gc->sameLevel}, {"lossesLeft", gc->samelevelloosecount},
                       {"helpHeroing", gc->helpHeroing}};
    out["supply"] = {{"timesDrop", gc->timesDrop}, {"lastDropType", gc->lastDropType}};
    MapPrefab* layout = gc->currentLayout();
    out["layout"] = layout ? layout->prefabID : -1;
    if (CameraFollow* cam = gc->camFollow.get(); cam && cam->mainCam) {
        // The fighters framed, and how many of them the view leaves (partly) out.
        std::vector<engine::Vector3> hips = cam->FightHips();
        engine::Vector3 at = cam->transform()->position();
        // Half the view's height is the orthographic size, and half its width follows from the
        // aspect. With size 20, aspect 1.5 and a margin of 6, a hip more than 24.05 sideways or
        // 14.05 up or down from the centre counts as outside. The extra 0.05 forgives a hip that
        // sits just on the margin, where Fit can place it.
        float halfH = cam->mainCam->orthographicSize, halfW = halfH * cam->mainCam->aspect();
        // A hip past both edges counts once. A count above 0 need not mean a wrong target: the
        // view lags while it is smoothed, and bounds can hold its size below what Fit asks for.
        int outside = 0;
        for (const engine::Vector3& h : hips)
            if (std::fabs(h.x - at.x) > halfW - cam->viewMargin + 0.05f || std::fabs(h.y - at.y) > halfH - cam->viewMargin + 0.05f)
                ++outside;
        out["cameraFollow"] = {{"x", at.x},           {"y", at.y},           {"size", halfH},
                         {"follow", cam->allowFollow}, {"framed", hips.size()}, {"outside", outside},
                         {"margin", cam->viewMargin}, {"fightRadius", cam->fightRadius}};
    }
    // Waves and missions come from the map, so they are left out of an endless dump, which gets
    // its own block below.
    if (Map* map = gc->mapController.get(); map && m != GAME_MODE::ENDLESS) {
        out["wave"] = map->playingwave;
        out["maxOrder"] = map->data.maxOrder;
        json missions = json::array();
        for (size_t i = 0; i < map->data.missions.size(); ++i) {
            const data::MapMission& mm = map->data.missions[i];
            missions.push_back({{"kind", MissionTypeName(mm.missionID)},
                                {"number", mm.num},
                                {"text", mm.mapString},
                                {"met", gc->MissionMet(static_cast<int>(i))}});
        }
        out["missions"] = missions;
    }
    // The mode is tested as well as the pointer, so this block and the wave block never appear
    // together.
    if (EndlessData* e = gc->endlessModeData.get(); e && m == GAME_MODE::ENDLESS) {
        auto* gd = data::GameData::instance();
        out["endless"] = {{"stage", e->mapStage},
                          {"botStage", e->botStage},
                          {"layouts", e->PrefabsIDs},
                          {"currentID", e->currentID},
                          {"botCount", e->botCount},
                          {"kills", gc->runKills},
                          {"best", gd ? gd->EndlessBest() : 0},
                          {"continueOffered", gc->alreadyShowContinue}};
    }
    return out;
}

TutorialController& Tutorial(const CommandArgs& a) {
    // The tutorial shares the instance pointer of the ordinary level, so the cast tells them
    // apart: it gives null both with no controller and with one that is not a tutorial.
    auto* t = dynamic_cast<TutorialController*>(GameplayController::instance.get());
    if (!t) a.Fail("the tutorial is not running (scene tutorial)");
    return *t;
}

json DumpTutorial() {
    auto* t = dynamic_cast<TutorialController*>(GameplayController::instance.get());
    if (!t) return nullptr;
    auto* gd = data::GameData::instance();
    auto shown = [](const Ref<GameObject>& g) { return g && g->activeInHierarchy(); };
    // step comes from GameData and is -1 without it, while stage and checkpoint come from the
    // running controller. A missing label gives an empty instruction.
    return {{"step", gd ? gd->Tutorial() : -1},
            {"stage", t->playingstage},
            {"checkpoint", t->playingcheckpoint},
            {"doneFirstTime", gd && gd->DoneTutorialFirstTime()},
            {"instruction", t->lbStage ? t->lbStage->text : ""},
            {"device", InputDeviceName(t->device())},
            {"panels", {{"pre", shown(t->preTut)}, {"playing", shown(t->playingTut)}, {"post", shown(t->postTut)}}},
            {"enableAI", t->enableAI}};
}

}  // namespace

// The handlers capture nothing and look up whatever controller or configuration they need on each
// call, so they can be registered before a level exists and keep working across scene loads.
void RegisterGameplayCommands() {
    Console& c = Console::instance();
    c.Register("play", "play W L", "prepare and start campaign world W level L (0-based)",
               [](const CommandArgs& a) { return Campaign(a, true, "play W L"); });
    c.Register("prepare", "prepare W L", "prepare campaign world W level L and stop before the start",
               [](const CommandArgs& a) { return Campaign(a, false, "prepare W L"); });
    c.Register("start", "start", "start the prepared level (the pre-game panel's play button)", [](const CommandArgs& a) {
        a.Expect(0, 0, "start");
        GameplayController& gc = Controller(a);
        // StartGame is for a level waiting in PREGAME, as prepare leaves it. In any other state
        // the command is refused, so a run under way is not started a second time.
        if (gc.State() != GAMEPLAY_STATE::PREGAME) a.Fail("the level is not prepared (state " + std::string(GameplayStateName(gc.State())) + ")");
        gc.StartGame();
        return CommandResult::Ok();
    });
    c.Register("tryfree", "tryfree hero H | tryfree world W L", "a try-out run with hero H, or of world W level L",
               [](const CommandArgs& a) {
                   // The wide count lets both forms reach the KIND test; each then checks its own,
                   // two arguments for hero and three for world.
                   a.Expect(2, 3, "tryfree hero H | tryfree world W L");
                   data::GameConfig& config = Config(a);
                   const std::string& kind = a.Str(0, "KIND");
                   if (kind == "hero") {
                       a.Expect(2, 2, "tryfree hero H");
                       int hero = a.Int(1, "H");
                       if (hero < 0 || hero > 7) a.Fail("H must be a hero id from 0 to 7");
                       // A lent hero fights on the level the player has reached.
                       std::string problem = LevelCheck::Problem(config.SelectingWorld, config.SelectingLevel);
                       // The current selection may not name a playable level, for example -1 and
                       // -1 after an endless run, so a problem here falls back to world 0 level 0
                       // instead of refusing the command.
                       if (!problem.empty()) {
                           config.SelectingWorld = 0;
                           config.SelectingLevel = 0;
                       }
                       // Hero and map are set as a pair so that nothing of an earlier try-out
                       // remains: a hero run sets the map to 0, a world run sets the hero to -1.
                       config.TryFreeHero = hero;
                       config.TryFreeMap = 0;
                   } else if (kind == "world") {
                       a.Expect(3, 3, "tryfree world W L");
                       int world = a.Int(1, "W"), level = a.Int(2, "L");
                       std::string problem = LevelCheck::Problem(world, level);
                       if (!problem.empty()) a.Fail(problem);
                       config.SelectingWorld = world;
                       config.SelectingLevel = level;
                       config.TryFreeHero = -1;
                       config.TryFreeMap = world;
                   } else {
                       a.Fail("KIND must be hero or world");
                   }
                   // The mode is written after both branches have passed their checks, so a
                   // refused try-out does not switch it.
                   config.SelectingMode = GAME_MODE::TRYFREE;
                   return LoadRun(true);
               });
    c.Register("endless", "endless", "start an endless run", [](const CommandArgs& a) {
        a.Expect(0, 0, "endless");
        data::GameConfig& config = Config(a);
        config.SelectingMode = GAME_MODE::ENDLESS;
        // No campaign level applies here, so both become -1. play, prepare and tryfree world set
        // them again, and tryfree hero tests them first.
        config.SelectingWorld = -1;
        config.SelectingLevel = -1;
        return LoadRun(true);
    });
    c.Register("restart", "restart", "play the level again (after the interstitial)", [](const CommandArgs& a) {
        a.Expect(0, 0, "restart");
        Controller(a).Restart();
        return CommandResult::WaitFrames(1);
    });
    c.Register("next", "next", "go on to the next level (after the interstitial)", [](const CommandArgs& a) {
        a.Expect(0, 0, "next");
        Controller(a).NextLevel();
        return CommandResult::WaitFrames(1);
    });
    c.Register("pause", "pause on|off", "pause the run, or resume it at once", [](const CommandArgs& a) {
        a.Expect(1, 1, "pause on|off");
        GameplayController& gc = Controller(a);
        const std::string& v = a.Str(0, "on|off");
        if (v == "on") gc.PauseGame();
        else if (v == "off") gc.ResumseGame();
        else a.Fail("pause takes on or off");
        return CommandResult::Ok();
    });
    c.Register("autoplay", "autoplay on [DIFFICULTY] | autoplay off",
               "a bot brain of that difficulty (3 by default) steers the player's fighter", [](const CommandArgs& a) {
                   a.Expect(1, 2, "autoplay on [DIFFICULTY] | autoplay off");
                   const std::string& v = a.Str(0, "on|off");
                   if (v == "on") {
                       AutoPlay::on = true;
                       AutoPlay::difficulty = a.has(1) ? a.Int(1, "DIFFICULTY") : 3;
                       if (AutoPlay::difficulty < 0 || AutoPlay::difficulty > 3) a.Fail("DIFFICULTY must be 0 to 3");
                   } else if (v == "off") {
                       a.Expect(1, 1, "autoplay off");
                       AutoPlay::on = false;
                   } else {
                       a.Fail("autoplay takes on or off");
                   }
                   return CommandResult::Ok();
               });
    // Static, so the lambda below can use it without capturing it.
    static const char* kTutorialUsage =
        "tutorial start | tutorial checkpoint STAGE CHECKPOINT | tutorial device DEVICE | tutorial action ACTION [DEVICE]";
    c.Register("tutorial", kTutorialUsage,
               "start the tutorial (its start button), report a checkpoint, switch the device its instruction "
               "names (touch, keyboard, gamepad, mouse), or give an action (moveright, moveleft, jump, down, attack, "
               "block, drop, booster) as the controls report it",
               [](const CommandArgs& a) {
                   a.Expect(1, 3, kTutorialUsage);
                   TutorialController& t = Tutorial(a);
                   const std::string& what = a.Str(0, "WHAT");
                   // Holds a by reference, which works because the lambda does not outlive this
                   // call. d has no value until ParseInputDevice succeeds, so a failure has to
                   // leave before the return.
                   auto device = [&a](size_t i) {
                       InputDevice d;
                       if (!ParseInputDevice(a.Str(i, "DEVICE"), &d)) a.Fail("unknown device \"" + a.Str(i, "DEVICE") + "\"");
                       return d;
                   };
                   if (what == "start") {
                       t.StartTutorial();
                   } else if (what == "checkpoint") {
                       a.Expect(3, 3, "tutorial checkpoint STAGE CHECKPOINT");
                       t.CompleteCheckPoint(a.Int(1, "STAGE"), a.Int(2, "CHECKPOINT"));
                   } else if (what == "device") {
                       a.Expect(2, 2, "tutorial device DEVICE");
                       t.SetDevice(device(1));
                   } else if (what == "action") {
                       a.Expect(2, 3, "tutorial action ACTION [DEVICE]");
                       PlayerAction action;
                       if (!ParsePlayerAction(a.Str(1, "ACTION"), &action))
                           a.Fail("unknown action \"" + a.Str(1, "ACTION") + "\"");
                       // A device given here goes with this one action; without it the action is
                       // reported for the device the tutorial already uses. SetDevice is not
                       // called either way.
                       t.OnPlayerAction(action, a.size() > 2 ? device(2) : t.device());
                   } else {
                       a.Fail("tutorial takes start, checkpoint, device or action");
                   }
                   return CommandResult::Ok();
               });
    // The sections are passed as functions, not values, so a dump reflects the controller present
    // when it is made.
    c.AddDumpSection("gameplay", DumpGameplay);
    c.AddDumpSection("tutorial", DumpTutorial);
}

}  // namespace gameplay
