/*
 * Shows one daily goal as a row and handles its claim button. Build lays out the widgets, and the
 * panel fills them through SetItem, both when it opens and when it refreshes. A press runs
 * TakeReward, which locks the button, lets DailyMissionPanel::CollectPrize do the payment, and
 * then redraws the progress if the goal has another stage. The row keeps only the goal's index;
 * the progress itself stays in GameData.
 */
#include "screens/DailyMissionItem.h"

#include <algorithm>
#include <cmath>

#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "screens/DailyMissionPanel.h"
#include "screens/MenuWidgets.h"

namespace screens {
using namespace engine;
using data::GameData;
namespace mw = menuwidgets;

DailyMissionItem* DailyMissionItem::Build(Transform* grid) {
    UISprite* bg = mw::Frame(grid, "Mission", {0, 0}, {980, 120}, 2, "panel light");
    GameObject* go = bg->gameObject();
    // Lets a drag that starts on the row scroll the list; the claim button gets one too, since it
    // takes presses of its own.
    go->AddComponent<UIDragScrollView>();
    auto* item = go->AddComponent<DailyMissionItem>();
    item->lbID = mw::Label(go->transform(), "Number", "", {-440, 0}, {60, 60}, 38, Color::FromBytes(60, 44, 20));
    item->lbDesc = mw::Label(go->transform(), "Desc", "", {-160, 22}, {460, 56}, 26, Color::FromBytes(60, 44, 20));
    item->lbDesc->alignment = UILabelAlignment::Left;
    // The bar is 74 units wide in its own frame, shown three times larger.
    GameObject* barFrame = mw::Node(go->transform(), "Progress", {-390, -30});
    barFrame->transform()->localScale = {3, 3, 1};
    UISprite* back = mw::Sprite(barFrame->transform(), "Back", "bar bg", {0, 0}, {kBarWidth, 8}, 3);
    back->pivot = UIPivot::Left;
    item->sprProg = mw::Sprite(barFrame->transform(), "Fill", "bar yellow", {0, 0}, {0, 8}, 4);
    item->sprProg->pivot = UIPivot::Left;
    item->lbProg = mw::Label(go->transform(), "Prog", "", {-40, -30}, {160, 36}, 24, Color::FromBytes(60, 44, 20));
    mw::Sprite(go->transform(), "Coin", "coin", {170, 0}, {48, 48}, 3);
    item->lbCoin = mw::Label(go->transform(), "Reward", "", {240, 0}, {100, 44}, 30, Color::FromBytes(60, 44, 20));
    UIButton* claim = mw::Button(go->transform(), "ButtonClaim", "button green", {390, 0}, {180, 70},
                                 [item] { item->TakeReward(); });
    claim->gameObject()->AddComponent<UIDragScrollView>();
    item->lbClaim = mw::Label(claim->transform(), "Caption", "", {0, 2}, {160, 48}, 28, Color::white(), 5);
    item->claimCol = claim;
    return item;
}

std::string DailyMissionItem::ProgressText(int current, int target) {
    return "[b][FFFD00FF]" + std::to_string(current) + "[-]/" + std::to_string(target);
}

void DailyMissionItem::SetItem(int goalId, const std::string& desc, int coin, int current, int target, bool canCollect,
                               DailyMissionPanel* p) {
    id = goalId;
    dpanel = p;
    gameObject()->name = "Mission" + std::to_string(id + 1);
    lbID->text = "[b]" + std::to_string(id + 1);
    lbDesc->text = desc;
    lbCoin->text = "[b]" + std::to_string(coin);
    lbProg->text = ProgressText(current, target);
    // Progress beyond the target is capped, and a target of 0 counts as full. For 10 of 40, 0.25 *
    // 74 = 18.5 gives a width of 18, before the frame's threefold scale.
    float share = target > 0 ? std::clamp(static_cast<float>(current) / static_cast<float>(target), 0.0f, 1.0f) : 1.0f;
    sprProg->width = std::floor(share * kBarWidth);
    lbClaim->text = "[b]" + GameData::GetText("claim");
    claimCol->SetIsEnabled(canCollect);
    lbClaim->color = canCollect ? Color::white() : Color(1, 1, 1, 95.0f / 255.0f);
    // Undoes the fade that TakeReward puts on the button, since a row can be filled again without
    // being rebuilt.
    if (auto* s = claimCol->gameObject()->GetComponent<UISprite>()) s->color = Color::white();
}

void DailyMissionItem::TakeReward() {
    // Locked before the payment, so a second press cannot claim while this one is handled. SetItem
    // can enable it again.
    claimCol->SetIsEnabled(false);
    if (auto* s = claimCol->gameObject()->GetComponent<UISprite>()) s->color = Color(1, 1, 1, 95.0f / 255.0f);
    lbClaim->color = Color(1, 1, 1, 95.0f / 255.0f);
    if (!dpanel) return;
    // CollectPrize destroys this row when the goal is finished, so the row is held through a Ref
    // and tested before its members are used again.
    Ref<DailyMissionItem> self = this;
    int next = dpanel->CollectPrize(id, this);
    if (next <= 0 || !self) return;
    GameData* gd = GameData::instance();
    if (!gd || id < 0 || id >= static_cast<int>(gd->dailymissions.size())) return;
    const data::DailyMissionItemData& goal = gd->dailymissions[static_cast<size_t>(id)];
    // Read after the payment, so the text and bar use the stage that is current now.
    int target = goal.GetCurrentStage();
    lbProg->text = ProgressText(goal.amount(), target);
    sprProg->width = target > 0 ? std::floor(std::min(1.0f, static_cast<float>(goal.amount()) / target) * kBarWidth) : 0;
    lbDesc->text = goal.GoalDesc();
}

}  // namespace screens
