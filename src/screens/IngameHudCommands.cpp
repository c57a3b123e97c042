/*
 * Lets the console inspect and drive the in-play screens. Four dump sections turn the HUD, the
 * hurt effect, the controls and the shop into JSON, and a shop command opens, closes, switches or
 * buys through the same objects the dump reads. Each dump finds its objects when it is called and
 * gives a JSON null when the main one is absent. A purchase leaves its outcome in the shop's
 * booster page, where both the command and the shop dump pick it up.
 */
#include "screens/IngameHudCommands.h"

#include <nlohmann/json.hpp>

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "engine/console/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "fighters/StickmanMovement.h"
#include "gameplay/GameplayController.h"
#include "input/InputController.h"
#include "screens/HurtFlash.h"
#include "screens/IngameUIController.h"
#include "screens/PanelContinueEndless.h"
#include "screens/ShopAllUI.h"

namespace screens {
using namespace engine;
using nlohmann::json;

namespace {
// Asks about the whole parent chain: an object switched on under a hidden parent does not count as
// visible.
bool Visible(const Ref<GameObject>& go) { return go && go->activeInHierarchy(); }

// Gives an empty string for a missing label and for a hidden one, so text left over in a hidden
// label is not reported.
std::string Text(const Ref<UILabel>& l) { return l && l->gameObject()->activeInHierarchy() ? l->text : ""; }

// Lists the visible groups by name, then adds the values the HUD shows. The level controller is
// optional: without it the countdown, banner, clock, kills and continueTime keys are left out, not
// set to empty.
json DumpHud() {
    IngameUIController* hud = IngameUIController::instance.get();
    if (!hud) return nullptr;
    json panels = json::array();
    // Appends in call order, and a nested group drops out of the list together with its hidden
    // parent.
    auto add = [&](const char* name, const Ref<GameObject>& go) {
        if (Visible(go)) panels.push_back(name);
    };
    add("pregame", hud->pregame);
    add("playing", hud->playing);
    add("pause", hud->pause);
    add("postgame", hud->postgame);
    add("normalPreGame", hud->normalPreGame);
    add("endlessPregame", hud->endlessPregame);
    add("tryfreepregame", hud->tryfreepregame);
    add("normalPostGame", hud->normalPostGame);
    add("endlessPostGame", hud->endlessPostGame);
    add("tryfreepostgame", hud->tryfreepostgame);
    add("heroGroup", hud->heroGroup);
    add("worldGroup", hud->worldGroup);
    add("buttonNextLevel", hud->buttonNextLevel);
    add("buttonUpgrade", hud->buttonUpgrade);
    add("continueButton", hud->continueButton);
    add("dropButton", hud->dropButton);
    add("sleepingIndicator", hud->sleepingIndicator);
    add("skillBar", hud->skillBar);
    add("dialog", hud->dialog);
    auto* gc = gameplay::GameplayController::instance.get();
    if (gc) {
        add("joyButtons", gc->joyButtons);
        add("groupItem", gc->groupItem);
        add("killGroup", gc->killGroup);
        if (gc->pcontinue) add("continueEndless", gc->pcontinue->panel);
    }
    if (auto* shop = ShopAllUI::instance(); shop && shop->isOpen()) panels.push_back("shop");
    json boosters = json::array();
    for (int i = 0; i < 4; ++i) boosters.push_back(hud->boosterCount(i));
    json missions = json::array();
    // The result panel's own active flag picks the label set, so before and during play the
    // pre-game missions are listed. Missing labels are skipped, which can make the array shorter
    // than three.
    for (const auto& m : {hud->postgame && hud->postgame->activeSelf() ? hud->postmission1 : hud->premission1,
                          hud->postgame && hud->postgame->activeSelf() ? hud->postmission2 : hud->premission2,
                          hud->postgame && hud->postgame->activeSelf() ? hud->postmission3 : hud->premission3})
        if (m) missions.push_back(m->text);
    json j = {{"state", gameplay::GameplayStateName(hud->shownState())},
              {"panels", panels},
              {"playerHealth", hud->playerHealthShown()},
              {"enemyHealth", hud->enemyHealthShown()},
              {"skill", hud->skillShown()},
              {"boosters", boosters},
              {"boosterPanelOut", hud->boosterShow},
              {"missions", missions},
              {"tip", hud->lbTip ? hud->lbTip->text : ""},
              {"control", hud->lbControl ? hud->lbControl->text : ""},
              {"playcount", hud->playcount}};
    if (gc) {
        j["countdown"] = Text(gc->lbTimeCount);
        // Unlike the countdown, the banner, clock and kills are read even while their labels are
        // hidden, so an old text can still appear here.
        j["banner"] = gc->lbWinOrLoose ? gc->lbWinOrLoose->text : "";
        j["clock"] = gc->lbGameTime ? gc->lbGameTime->text : "";
        j["kills"] = gc->lbGameKill ? gc->lbGameKill->text : "";
        if (gc->pcontinue) j["continueTime"] = Text(gc->pcontinue->lbTime);
    }
    return j;
}

// The flash and pulse are computed at the moment of the dump, while edgeAlpha is what the last
// Update wrote to the sprite. Right after a hit they can differ until the next Update.
json DumpHurt() {
    HurtFlash* hurt = HurtFlash::instance.get();
    if (!hurt) return nullptr;
    return {{"flash", hurt->flashAlpha()},
            {"lowHealth", hurt->lowHealth()},
            {"lowHealthPulse", hurt->lowHealthAlpha()},
            {"edgeAlpha", hurt->shownAlpha()}};
}

// Takes a plain pointer so that a controller without this part still dumps, with null under its
// key.
json TouchControls(const input::TouchControlsVisibility* t) {
    if (!t) return nullptr;
    return {{"mode", data::GameConfig::TouchControlsName(t->mode())},
            {"shown", t->shown()},
            {"reason", t->reason()},
            {"alpha", t->alpha()}};
}

json DumpControls() {
    input::InputController* c = nullptr;
    if (auto* hud = IngameUIController::instance.get()) c = hud->stickController.get();
    // The HUD's own controller comes first; the search covers a scene with no HUD or a HUD with no
    // controller set.
    if (!c) c = Engine::current().FindObjectOfType<input::InputController>();
    if (!c) return nullptr;
    // A missing stick reports a default vector, so the move and aim keys are present either way.
    Vector2 move = c->movementJoystick ? c->movementJoystick->Value() : Vector2{};
    Vector2 aim = c->attackJoystick ? c->attackJoystick->Value() : Vector2{};
    return {{"style", static_cast<int>(c->cStyle)},
            {"fighter", static_cast<bool>(c->currentStickmanMovement)},
            {"move", {move.x, move.y}},
            {"aim", {aim.x, aim.y}},
            {"buttonDown", c->buttonDown},
            {"commands", c->frameCommands()},
            {"touchControls", TouchControls(c->touchVisibility.get())}};
}

// The coinShown, lastResult and boosters keys appear only when the shop has the parts they come
// from.
json DumpShop() {
    ShopAllUI* shop = ShopAllUI::instance();
    if (!shop) return nullptr;
    json j = {{"open", shop->isOpen()}, {"page", shop->page()}, {"heroesTab", shop->HeroesTabShown()}};
    if (shop->coinUI && shop->coinUI->coinShow) j["coinShown"] = shop->coinUI->coinShow->coinShow;
    if (shop->boosterUI) {
        j["lastResult"] = shop->boosterUI->lastResult;
        json items = json::array();
        // Listed in the order of the buy IDs, but a missing entry is skipped, so read the id field
        // instead of the array position.
        for (const auto& item : {shop->boosterUI->healItem, shop->boosterUI->shieldItem, shop->boosterUI->killItem,
                                 shop->boosterUI->weaponItem})
            if (item) items.push_back({{"id", item->id}, {"price", item->price}, {"count", item->lbX ? item->lbX->text : ""}});
        j["boosters"] = items;
    }
    return j;
}
}  // namespace

// Stores functions, not scene objects: each one looks up the current shop, HUD or controller when
// it runs, so nothing here has to exist yet at registration.
void RegisterIngameHudCommands() {
    Console& c = Console::instance();
    c.AddDumpSection("hud", DumpHud);
    c.AddDumpSection("hurt", DumpHurt);
    c.AddDumpSection("controls", DumpControls);
    c.AddDumpSection("shop", DumpShop);
    c.Register("shop", "shop open|close|hero|buy ID", "open or close the shop overlay, show its hero page, buy booster ID (0-3) for coins",
               [](const CommandArgs& a) {
                   a.Expect(1, 2, "shop open|close|hero|buy ID");
                   ShopAllUI* shop = ShopAllUI::instance();
                   // The lines below use shop without another check, so they depend on Fail not
                   // returning. The later checks in this command work the same way.
                   if (!shop) a.Fail("no shop in this scene");
                   const std::string& what = a.Str(0, "ACTION");
                   if (what == "open") {
                       shop->ShowShopAll();
                   } else if (what == "close") {
                       shop->HideShopAll();
                   } else if (what == "hero") {
                       shop->DirectShowShopHero();
                       // DirectShowShopHero hands back no result here, so the tab is checked
                       // afterwards to learn whether the page came up.
                       if (!shop->HeroesTabShown()) a.Fail("the shop has no hero page outside the menu");
                   } else if (what == "buy") {
                       int id = a.Int(1, "ID");
                       // Must come before the lookup below, since the ID indexes an array of four.
                       if (id < 0 || id > 3) a.Fail("ID must be 0 (heal), 1 (shield), 2 (buff) or 3 (weapon)");
                       if (!shop->boosterUI) a.Fail("the shop has no booster page");
                       // The order defines the IDs and must match the message above: ID 2, called
                       // buff there, is killItem.
                       BoosterItem* items[4] = {shop->boosterUI->healItem.get(), shop->boosterUI->shieldItem.get(),
                                                shop->boosterUI->killItem.get(), shop->boosterUI->weaponItem.get()};
                       if (!items[id]) a.Fail("booster " + std::to_string(id) + " has no entry");
                       items[id]->Buy();
                       // A purchase the save refused was not made: that is a failure, not news.
                       if (shop->boosterUI->lastSaveRefused) a.Fail(shop->boosterUI->lastResult);
                       // Only a refused save fails the command; whatever else Buy left in
                       // lastResult is printed and the command still ends as Ok.
                       Console::instance().Print("shop: " + shop->boosterUI->lastResult);
                   } else {
                       a.Fail("unknown shop action \"" + what + "\" (open, close, hero, buy)");
                   }
                   return CommandResult::Ok();
               });
}

}  // namespace screens
