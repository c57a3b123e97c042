/*
 * Lists the daily goals held by the shared game data and keeps the menu badge in step with them.
 * Start ties the panel to that store: it resets stale goals, subscribes to goal completion and
 * caches the menu. OpenPanel rebuilds the entries, Refill rewrites those already there and
 * CollectPrize claims through the store, with the goal's index as the id that links entry and
 * goal. Opening raises the menu level by one and closing lowers it by one, so the two must stay
 * paired.
 */
#include "screens/DailyMissionPanel.h"

#include "data/GameClock.h"
#include "data/GameData.h"
#include "data/MyTime.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "screens/DailyMissionItem.h"
#include "screens/MenuUI.h"
#include "screens/MenuWidgets.h"
#include "services/BridgeController.h"

namespace screens {
using namespace engine;
using data::GameData;
namespace mw = menuwidgets;

void DailyMissionPanel::Awake() { instance = this; }

// The completion handler captures this as a raw pointer, so it has to leave the event with the
// panel. token_ means something only once subscribed_ is set.
void DailyMissionPanel::OnDestroy() {
    if (subscribed_ && gdata) gdata->OnDailyGoalDone.Remove(token_);
    // A newer panel may have registered itself already; its entry is left alone.
    if (instance.get() == this) instance = nullptr;
}

DailyMissionPanel* DailyMissionPanel::Build(Transform* parent) {
    GameObject* root = mw::Node(parent, "DailyMissions");
    auto* ui = root->AddComponent<DailyMissionPanel>();
    GameObject* p = mw::PanelRoot(root->transform(), "DailyMissionPanel", 30);
    ui->panel = p;
    Transform* t = p->transform();
    mw::Frame(t, "Frame", {0, -10}, {1080, 640}, 1);
    mw::Caption(t, "Title", "dailymission", {0, 270}, {600, 60}, 46, Color::FromBytes(255, 214, 90));
    mw::Button(t, "ButtonBack", "button red", {-440, 270}, {150, 64}, [ui] { ui->HidePanel(); }, "back", 26);
    GameObject* view = mw::Node(t, "MissionView", {0, -30});
    auto* clip = view->AddComponent<UIPanel>();
    clip->clipping = UIClipping::Clip;
    clip->clipSize = {1000, 520};
    clip->depth = 1;
    auto* sv = view->AddComponent<UIScrollView>();
    sv->movement = UIScrollMovement::Vertical;
    ui->scview = sv;
    // 195 lies half a cell (65) below the clip's top edge at 520 / 2 = 260, so an entry centred
    // there spans 260 down to 130.
    GameObject* grid = mw::Node(view->transform(), "Grid", {0, 195});
    auto* g = grid->AddComponent<UIGrid>();
    g->arrangement = UIGridArrangement::Vertical;
    g->cellHeight = 130;
    g->cellWidth = 1000;
    g->pivot = UIPivot::Top;
    ui->grd = g;
    p->SetActive(false);
    return ui;
}

void DailyMissionPanel::Start() {
    gdata = GameData::instance();
    if (gdata) {
        // Runs before the badge is refreshed, so the badge reflects the reset goals. Storing
        // today's date is what keeps a second visit on the same day from wiping progress again.
        if (data::MyTime::CheckNewDay(gdata->DailyMissionDay())) {
            gdata->ResetDailyGoals();
            gdata->SetDailyMissionDay(data::GameClock::Today());
        }
        token_ = gdata->OnDailyGoalDone.Add([this](const data::DailyMissionItemData& d) { ShowDoneGoal(d); }, this);
        subscribed_ = true;
    }
    RefreshTick();
    mUI = MenuUI::instance;
}

// Build leaves tickicon unset, so null is tolerated; without a store the badge is switched off.
void DailyMissionPanel::RefreshTick() {
    if (tickicon) tickicon->SetActive(gdata && gdata->CheckHasGoalDone());
}

void DailyMissionPanel::OpenPanel() {
    // Opening twice would raise the menu level twice for a single close.
    if (!gdata || panel->activeSelf()) return;
    auto& kids = grd->transform()->children();
    for (size_t i = kids.size(); i-- > 0;) Destroy(kids[i]->gameObject());
    for (size_t i = 0; i < gdata->dailymissions.size(); ++i) {
        const data::DailyMissionItemData& goal = gdata->dailymissions[i];
        if (goal.TotallyDone()) continue;
        DailyMissionItem* item = DailyMissionItem::Build(grd->transform());
        // The id is the index in dailymissions, not the position in the list: with goal 1 of three
        // finished, the entries carry ids 0 and 2.
        item->SetItem(static_cast<int>(i), goal.GoalDesc(), goal.GetCurrentReward(), goal.amount(), goal.GetCurrentStage(),
                      goal.CanCollect(), this);
        // Each claimable entry goes to the very front, so later ones precede earlier ones: if
        // goals 1 and 2 are claimable and 0 is not, the order is 2, 1, 0.
        if (goal.CanCollect()) item->transform()->SetSiblingIndex(0);
    }
    panel->SetActive(true);
    ResetScroll();
    if (mUI) mUI->SetMenuLevel(mUI->MenuLevel() + 1);
}

void DailyMissionPanel::ResetScroll() {
    grd->Reposition();
    if (scview) scview->ResetPosition();
}

// With a bridge, closing is left to the callback given to the ad call; otherwise it happens at
// once. The callback holds a Ref because the panel may be gone by then.
void DailyMissionPanel::HidePanel() {
    Ref<DailyMissionPanel> self = this;
    auto close = [self] {
        // Two Back presses can hand over two callbacks; the second finds the panel hidden and
        // returns, so the menu level drops once.
        if (!self || !self->panel->activeSelf()) return;
        if (self->mUI) self->mUI->SetMenuLevel(self->mUI->MenuLevel() - 1);
        self->panel->SetActive(false);
        auto& kids = self->grd->transform()->children();
        for (size_t i = kids.size(); i-- > 0;) Destroy(kids[i]->gameObject());
    };
    if (auto* b = services::BridgeController::instance()) b->ShowIntersitialAd(close);
    else close();
}

// Rewrites entries in place without adding, removing or sorting: one that becomes claimable keeps
// its position until the next OpenPanel.
void DailyMissionPanel::Refill() {
    if (!gdata || !panel->activeSelf()) return;
    auto items = grd->gameObject()->GetComponentsInChildren<DailyMissionItem>(true);
    for (size_t k = items.size(); k-- > 0;) {
        DailyMissionItem* item = items[k];
        if (item->id < 0 || item->id >= static_cast<int>(gdata->dailymissions.size())) continue;
        const data::DailyMissionItemData& goal = gdata->dailymissions[static_cast<size_t>(item->id)];
        item->SetItem(item->id, goal.GoalDesc(), goal.GetCurrentReward(), goal.amount(), goal.GetCurrentStage(),
                      goal.CanCollect(), this);
    }
}

void DailyMissionPanel::ShowDoneGoal(const data::DailyMissionItemData&) {
    RefreshTick();
    Refill();
}

// Returns 0 for an unknown id or a finished goal. A refused claim returns the current reward and
// leaves entry and badge untouched.
int DailyMissionPanel::CollectPrize(int id, DailyMissionItem* itemCall) {
    if (!gdata || id < 0 || id >= static_cast<int>(gdata->dailymissions.size())) return 0;
    const data::DailyMissionItemData& goal = gdata->dailymissions[static_cast<size_t>(id)];
    // The stage claimed and its coins land together: never paid twice, never lost.
    if (!gdata->Claim("a daily mission's prize", [&goal] { return goal.getPrize(); })) return goal.GetCurrentReward();
    RefreshTick();
    if (goal.TotallyDone()) {
        if (itemCall) Destroy(itemCall->gameObject());
        grd->repositionNow = true;
        // The short delay lets the destroyed entry leave the grid before the layout and scroll
        // position are worked out again.
        Invoke("ResetScroll", 0.02f, [this] { ResetScroll(); });
        return 0;
    }
    return goal.GetCurrentReward();
}

}  // namespace screens
