/*
 * Offers a locked hero on trial and limits how often the offer appears per calendar day. Start
 * clears the stored count when the stored day has passed, and ShowHeroHelp counts the offer, picks
 * a hero and shows its name and figure. From there the player either goes through a rewarded ad to
 * the helpMeNow callback, which receives the chosen id, or dismisses the panel by way of an
 * interstitial. Count and day live in the key-value store, so the limit survives a restart.
 */
#include "screens/HeroHelpUI.h"

#include <string>
#include <vector>

#include "data/DateTime.h"
#include "data/GameClock.h"
#include "data/GameData.h"
#include "data/ShopTable.h"
#include "data/MyTime.h"
#include "data/TextFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "screens/HeroDisplayTable.h"
#include "screens/HeroFigure.h"
#include "screens/MenuWidgets.h"
#include "screens/SkeletonIdleCycle.h"
#include "services/BridgeController.h"

namespace screens {
using namespace engine;
using data::GameData;
namespace mw = menuwidgets;

void HeroHelpUI::Awake() { instance = this; }
void HeroHelpUI::OnDestroy() {
    // Leaves the pointer alone if another instance has taken it over.
    if (instance.get() == this) instance = nullptr;
}

HeroHelpUI* HeroHelpUI::Build(Transform* parent) {
    GameObject* root = mw::Node(parent, "HeroHelp");
    auto* ui = root->AddComponent<HeroHelpUI>();
    GameObject* p = mw::PanelRoot(root->transform(), "HeroHelpPanel", 70);
    ui->panel = p;
    Transform* t = p->transform();
    mw::Frame(t, "Frame", {0, 0}, {760, 540}, 1);
    ui->lbTitle = mw::Label(t, "Title", "", {0, 225}, {640, 60}, 44, Color::FromBytes(255, 214, 90));
    GameObject* figs = mw::Node(t, "Figures", {0, -150});
    // Figures are added in id order, so a child's index equals its hero id; ShowHeroHelp relies on
    // this to choose which one to show.
    for (int id = 0; id < HeroDisplayTable::kHeroCount; ++id) {
        HeroFigure* f = HeroFigure::Build(figs->transform(), id, {0, 0}, 300, 3);
        f->gameObject()->AddComponent<SkeletonIdleCycle>();
        f->gameObject()->SetActive(false);
    }
    ui->figureGroup = figs->transform();
    ui->lbName = mw::Label(t, "Name", "", {0, 170}, {640, 44}, 30, Color::white());
    UIButton* tryBtn = mw::Button(t, "ButtonHelpMeNow", "button green", {-150, -215}, {260, 72}, [ui] { ui->HelpMeNow(); });
    mw::Sprite(tryBtn->transform(), "Video", "video", {-92, 2}, {44, 44}, 4);
    ui->lbTry = mw::Label(tryBtn->transform(), "Caption", "", {24, 2}, {170, 48}, 28, Color::white(), 5);
    UIButton* later = mw::Button(t, "ButtonCancelHelp", "button grey", {150, -215}, {260, 72}, [ui] { ui->CancelHelp(); });
    ui->lbLater = mw::Label(later->transform(), "Caption", "", {0, 2}, {230, 48}, 28, Color::white(), 5);
    p->SetActive(false);
    return ui;
}

void HeroHelpUI::Start() {
    KeyValueStore& store = KeyValueStore::Shared();
    // A missing entry falls back to a day long past and unreadable text gives no date; both lead
    // to a reset.
    auto stored = data::DateTime::ParseDayMonthYear(store.GetString(kDayKey, kDefaultDay));
    if (!stored || data::MyTime::CheckNewDay(*stored)) {
        data::DateTime now = data::GameClock::Now();
        // The count and its day are written together: a zero count under the old day would be
        // cleared again at the next Start, lifting the daily limit.
        store.SetInt(kCountKey, 0);
        store.SetString(kDayKey, now.Date().ToDayMonthYear());
    }
    lbTitle->text = "[b]" + GameData::GetText("needsomehelp");
    lbTry->text = "[b]" + GameData::GetText("tryfree");
    lbLater->text = "[b]" + GameData::GetText("later");
}

void HeroHelpUI::ShowHeroHelp() {
    KeyValueStore& store = KeyValueStore::Shared();
    int count = store.GetInt(kCountKey, 0);
    // Stored counts 0, 1 and 2 pass and become 1, 2 and 3; a fourth call on the same day returns
    // here.
    if (count >= kOffersPerDay) return;
    store.SetInt(kCountKey, count + 1);
    GameData* gd = GameData::instance();
    if (!gd) return;
    std::vector<int> candidates;
    // Candidates are the shop's heroes the player does not own; with none left there is nothing to
    // offer and the panel stays hidden.
    for (int id : data::ShopTable::HeroIds(gd->shopHeroData))
        if (!gd->HasHero(id)) candidates.push_back(id);
    if (candidates.empty()) return;
    panel->SetActive(true);
    // Relies on Range leaving out its upper bound: three candidates give an index from 0 to 2.
    showHelpID = candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
    if (const HeroLook* look = HeroDisplayTable::Find(showHelpID))
        lbName->text = data::FormatText(GameData::GetText("gethelpfromhero"), GameData::GetText(look->nameKey));
    const auto& kids = figureGroup->children();
    // Sets every figure, not just the chosen one, so the hero of an earlier offer is hidden.
    for (size_t i = 0; i < kids.size(); ++i) kids[i]->gameObject()->SetActive(static_cast<int>(i) == showHelpID);
}

// Without a bridge no ad can be shown, so nothing happens and the offer stays open.
void HeroHelpUI::HelpMeNow() {
    auto* b = services::BridgeController::instance();
    if (!b) return;
    Ref<HeroHelpUI> self = this;
    b->ShowRewardedAd([self] {
        // The callback may run after the scene has changed, so it checks that the panel still
        // exists.
        if (!self) return;
        self->panel->SetActive(false);
        // Called last, after hiding the panel, because it restarts the level.
        if (self->helpMeNow) self->helpMeNow(self->showHelpID);
    });
}

// Hiding waits for the ad call's callback when there is a bridge and is immediate otherwise, so
// the player can dismiss the offer either way.
void HeroHelpUI::CancelHelp() {
    Ref<HeroHelpUI> self = this;
    auto hide = [self] {
        if (self) self->panel->SetActive(false);
    };
    if (auto* b = services::BridgeController::instance()) b->ShowIntersitialAd(hide);
    else hide();
}

}  // namespace screens
