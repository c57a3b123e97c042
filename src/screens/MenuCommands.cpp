/*
 * Connects the menu screens to the engine console, so that scripts can read their state as JSON
 * and drive them by commands. Registration only stores functions; each looks up the screens,
 * GameConfig and GameData when it runs, so it meets whatever scene is active then. Commands act
 * through MenuUI, GameplayController or FPSDisplay, or write GameConfig and load the menu scene.
 * The handlers count on Fail not returning, since the lines after it use the pointer it has just
 * checked.
 */
#include "screens/MenuCommands.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "engine/console/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "gameplay/GameplayController.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILayoutCheck.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIPath.h"
#include "engine/ui/UISpace.h"
#include "engine/ui/UISystem.h"
#include "fighters/Stickman.h"
#include "fighters/StickmanAI.h"
#include "screens/CoinShowUI.h"
#include "screens/DailyMissionPanel.h"
#include "screens/FPSDisplay.h"
#include "screens/LuckySpinUI.h"
#include "screens/MenuUI.h"
#include "screens/SaleOffUI.h"
#include "screens/SaveNotice.h"
#include "screens/ShopHeroesUI.h"
#include "screens/VisualMenu.h"
#include "screens/WorldItem.h"
#include "services/BridgeController.h"

namespace screens {
using namespace engine;
using nlohmann::json;

namespace {
// Builds the section in steps, each guarded by the object it reads. A screen that does not exist
// leaves its whole key out, so a reader must test for "spin", "missions", "heroShop", "saleOff"
// and "demo" before using them.
json DumpMenu() {
    MenuUI* m = MenuUI::instance.get();
    Engine& e = Engine::current();
    json out = {{"objects", e.activeScene()->objectCount() + e.persistentScene()->objectCount()},
                {"components", e.componentCount()}};
    // Outside the menu the section ends here, with just the object and component counts, which do
    // not need a MenuUI.
    if (!m) return out;
    auto* cfg = data::GameConfig::instance();
    auto* gd = data::GameData::instance();
    out["open"] = m->OpenPanels();
    out["depth"] = m->MenuLevel();
    out["links"] = {{"rate", services::BridgeController::HasRatePage()},
                     {"moreGames", services::BridgeController::HasMoreGamesPage()}};
    out["popups"] = {{"open", m->popups.Current()}, {"waiting", m->popups.Waiting()}};
    out["soundMultiplier"] = cfg ? cfg->SoundMultiplier : 0;
    WorldItem* centred = m->CenteredWorld();
    out["centredWorld"] = centred ? centred->id : -1;
    out["selectedWorld"] = m->selectedWorld;
    out["selectingWorld"] = cfg ? cfg->SelectingWorld : -1;
    out["selectingLevel"] = cfg ? cfg->SelectingLevel : -1;
    // The number held by the coin display, next to the balance in GameData below; the dump shows
    // when the two differ.
    out["coinsShown"] = CoinShowUI::instance ? CoinShowUI::instance->coinShow : -1;
    out["coins"] = gd ? gd->Coin() : 0;
    if (auto* s = LuckySpinUI::instance.get())
        out["spin"] = {{"spinning", s->spinning}, {"phase", s->phase},   {"freeTurns", s->freespinturns},
                       {"secondsLeft", s->SecondsLeft()}, {"price", s->spinPrice}, {"slots", s->slots.size()},
                       {"lastPrize", s->lastPrize}, {"wheelAngle", s->wheel ? s->wheel->localRotation : 0},
                       {"prizeShown", s->prizePanel && s->prizePanel->activeSelf()},
                       {"prizeText", s->lbPrize ? s->lbPrize->text : ""}};
    out["daily"] = {{"offered", m->dailyBonusPanel && m->dailyBonusPanel->activeSelf()},
                    {"today", m->today},
                    {"prize", m->prize},
                    {"record", gd ? gd->CurrentDailyBonus() : ""},
                    {"amounts", m->listDailyAmount}};
    if (auto* d = DailyMissionPanel::instance.get()) {
        // Created before GameData is tested, so "goals" is an empty array, not a missing key, when
        // there is no data.
        json goals = json::array();
        if (gd)
            for (const auto& g : gd->dailymissions)
                goals.push_back({{"amount", g.amount()}, {"lastStage", g.lastStage()}, {"canCollect", g.CanCollect()},
                                 {"done", g.TotallyDone()}});
        out["missions"] = {{"badge", d->tickicon && d->tickicon->activeSelf()}, {"goals", goals}};
    }
    if (auto* h = ShopHeroesUI::instance.get())
        out["heroShop"] = {{"hero", h->selectingHero ? h->selectingHero->id : -1},
                           {"usingHero", cfg ? cfg->UsingHero() : -1}};
    if (auto* s = SaleOffUI::instance.get()) out["saleOff"] = {{"hero", s->showID}, {"lastTimeShow", s->lastTimeShow}};
    if (auto* v = VisualMenu::instance.get()) {
        out["demoRespawns"] = v->respawns;
        json demo = json::array();
        // An empty reference is skipped, so the array holds zero to two entries and the first one
        // is not always stick1. Tell the fighters apart by name.
        for (const Ref<fighters::Stickman>& s : {v->stick1, v->stick2}) {
            if (!s) continue;
            auto* ai = s->gameObject()->GetComponent<fighters::StickmanAI>();
            // Channels are scaled by 255 and rounded to whole numbers: 0.5 gives 127.5 and is
            // written as 128.
            Color c = s->startColor;
            demo.push_back({{"name", s->gameObject()->name},
                            {"color", {std::lround(c.r * 255), std::lround(c.g * 255), std::lround(c.b * 255)}},
                            {"difficulty", ai ? ai->diffculty : -1},
                            {"allyFlag", s->allyFlag}});
        }
        out["demo"] = demo;
    }
    return out;
}

}  // namespace

void RegisterMenuCommands() {
    Console& c = Console::instance();
    c.AddDumpSection("menu", DumpMenu);
    // What the player is told about saving right now (empty while all is well).
    c.AddDumpSection("saveNotice", [] {
        SaveNotice* n = SaveNotice::Current();
        // "shown" is false both without a notice object and with one whose text is empty.
        return json{{"text", n ? n->text() : ""}, {"shown", n != nullptr && !n->text().empty()}};
    });
    c.Register("uicheck", "uicheck [MARGIN]",
               "list layout faults: widgets off the screen, labels overflowing their boxes, text running into "
               "other widgets or over a modal panel it is not part of, text within MARGIN (default 12) of the edge",
               [](const CommandArgs& a) {
                   a.Expect(0, 1, "uicheck [MARGIN]");
                   UISystem* ui = UISystem::instance();
                   if (!ui) a.Fail("no UI in this run");
                   UILayoutCheckOptions options;
                   // Without the argument, safeMargin keeps the value UILayoutCheckOptions gives
                   // it.
                   if (a.has(0)) options.safeMargin = a.Float(0, "MARGIN");
                   std::vector<std::string> problems = CheckUILayout(*ui, options);
                   for (const auto& p : problems) Console::instance().Print("uicheck: " + p);
                   // The total is printed even when it is 0, and the command ends with Ok whatever
                   // it found. A script has to read this line to learn the outcome.
                   Console::instance().Print("uicheck: " + std::to_string(problems.size()) + " problems");
                   return CommandResult::Ok();
               });
    c.Register("fpsoverlay", "fpsoverlay on|off", "show or hide the frame time line (F3 in the window)",
               [](const CommandArgs& a) {
                   a.Expect(1, 1, "fpsoverlay on|off");
                   const std::string& v = a.Str(0, "on|off");
                   // The match is exact, so "On" or "1" is refused; past this line v can only be
                   // one of the two words, which makes the single comparison below enough.
                   if (v != "on" && v != "off") a.Fail("expected on or off, not \"" + v + "\"");
                   if (!FPSDisplay::instance) a.Fail("no frame time display in this run");
                   FPSDisplay::instance->SetOverlay(v == "on");
                   return CommandResult::Ok();
               });
    c.Register("menu", "menu | menu daily|goal KIND AMOUNT|offer|back|return normal|endless|tryworld|tryhero N",
               "alone: leave the running level for the menu (after the interstitial); else menu actions for "
               "scripts: reopen the daily check, add to a daily goal, force the hero offer, press Escape, or come "
               "back to the menu as from a run of that mode (world N, or hero N)",
               [](const CommandArgs& a) {
                   // The bare command has to be taken before the Expect below, which demands at
                   // least one argument. It needs a running level, while the operations other than
                   // "return" need the menu.
                   if (a.size() == 0) {
                       auto* gc = gameplay::GameplayController::instance.get();
                       if (!gc) a.Fail("no level is running; menu alone leaves a level");
                       gc->ToMenu();
                       return CommandResult::WaitFrames(1);
                   }
                   a.Expect(1, 3, "menu daily|goal KIND AMOUNT|offer|back|return MODE [N]");
                   const std::string& op = a.Str(0, "operation");
                   // Handled ahead of the MenuUI lookup, so it also works from a scene that has no
                   // menu.
                   if (op == "return") {
                       // Narrows the general count of 1 to 3: "menu return" with no mode stops
                       // here.
                       a.Expect(2, 3, "menu return normal|endless|tryworld|tryhero N");
                       auto* cfg = data::GameConfig::instance();
                       if (!cfg) a.Fail("no GameConfig in this run");
                       const std::string& mode = a.Str(1, "MODE");
                       // N may be left out and is then 0, so "menu return tryworld" means world 0.
                       // Endless accepts an N but does not use it.
                       int n = a.has(2) ? a.Int(2, "N") : 0;
                       // Cleared for every mode, because only tryhero sets it. After "menu return
                       // tryhero 3", a later "menu return tryworld 2" would otherwise still carry
                       // hero 3; as it is, it leaves -1 here and 2 in both map fields.
                       cfg->TryFreeHero = -1;
                       if (mode == "normal") {
                           // SelectingLevel and TryFreeMap keep their earlier values in this mode.
                           cfg->SelectingMode = data::GAME_MODE::NORMAL;
                           cfg->SelectingWorld = n;
                       } else if (mode == "endless") {
                           cfg->SelectingMode = data::GAME_MODE::ENDLESS;
                           cfg->SelectingWorld = cfg->SelectingLevel = -1;
                       } else if (mode == "tryworld") {
                           cfg->SelectingMode = data::GAME_MODE::TRYFREE;
                           cfg->TryFreeMap = cfg->SelectingWorld = n;
                       } else if (mode == "tryhero") {
                           // Shares TRYFREE with tryworld; a TryFreeHero other than -1 is what
                           // sets the two apart. The world is fixed at 0 and N goes to the hero.
                           cfg->SelectingMode = data::GAME_MODE::TRYFREE;
                           cfg->TryFreeHero = n;
                           cfg->TryFreeMap = cfg->SelectingWorld = 0;
                       } else {
                           a.Fail("MODE must be normal, endless, tryworld or tryhero, not \"" + mode + "\"");
                       }
                       // Set, like the fields above, before LoadScene, so the new menu finds the
                       // whole state in place however soon it is built.
                       cfg->fromGameplay = true;
                       Engine::current().sceneManager.LoadScene("menu");
                       return CommandResult::WaitFrames(3);
                   }
                   // The remaining operations act on a live menu. This test comes before the
                   // operation's name is checked, so a misspelt one outside the menu is reported
                   // as a missing menu.
                   MenuUI* m = MenuUI::instance.get();
                   if (!m) a.Fail("no menu in this scene");
                   if (op == "daily") {
                       m->QueueDaily();
                   } else if (op == "goal") {
                       a.Expect(3, 3, "menu goal KIND AMOUNT");
                       auto* gd = data::GameData::instance();
                       // The result is empty for a number that is no mission kind, hence the test
                       // before it is dereferenced. "menu goal 2 5" adds 5 to the goal of kind 2.
                       auto kind = data::DailyMissionFromInt(a.Int(1, "KIND"));
                       if (!gd || !kind) a.Fail("KIND must be 0 to 5");
                       gd->AddDailyMission(*kind, a.Int(2, "AMOUNT"));
                   } else if (op == "offer") {
                       m->QueueSaleOffer(true);
                   } else if (op == "back") {
                       m->Back();
                   } else {
                       a.Fail("unknown operation \"" + op + "\"");
                   }
                   return CommandResult::Ok();
               });
}

}  // namespace screens
