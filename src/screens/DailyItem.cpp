/*
 * Builds and drives one day card of the daily reward. Build creates the widgets, SetItem then puts
 * the card in one of three states (collected, on offer, still to come), and showCollect stamps it
 * when the reward is taken. SetItem has to come before showCollect for the stamp to animate,
 * because it creates the tween.
 */
#include "screens/DailyItem.h"

#include <string>

#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "screens/MenuWidgets.h"

namespace screens {
using namespace engine;
namespace mw = menuwidgets;

DailyItem* DailyItem::Build(Transform* parent, int day, Vector2 pos) {
    UISprite* bg = mw::Frame(parent, "Day" + std::to_string(day + 1), pos, {170, 220}, 2, "panel light");
    GameObject* go = bg->gameObject();
    auto* item = go->AddComponent<DailyItem>();
    GameObject* hl = mw::Node(go->transform(), "MaskToday");
    // Slightly larger than the card and drawn behind it, so 8 units of gold show round the edge.
    UISprite* glow = mw::Frame(hl->transform(), "Glow", {0, 0}, {186, 236}, 1, "panel");
    glow->color = Color::FromBytes(255, 214, 60);
    item->masktoday = hl;
    item->lbDay = mw::Label(go->transform(), "Day", "", {0, 80}, {150, 40}, 26, Color::FromBytes(60, 44, 20), 4);
    mw::Sprite(go->transform(), "Coin", "coin", {0, 8}, {80, 80}, 3);
    item->lbAmount = mw::Label(go->transform(), "Amount", "", {0, -68}, {150, 44}, 32, Color::FromBytes(60, 44, 20), 4);
    GameObject* mask = mw::Node(go->transform(), "Mask");
    UISprite* shade = mw::Frame(mask->transform(), "Shade", {0, 0}, {170, 220}, 5, "panel dark");
    shade->color = Color(1, 1, 1, 0.7f);
    // The stamp is the mask's first child after the shade's own object: make it first.
    GameObject* stamp = mw::Node(mask->transform(), "Stamp");
    // SetItem finds the stamp as the mask's child 0; without this the shade would hold that place
    // and be scaled instead.
    stamp->transform()->SetSiblingIndex(0);
    mw::Sprite(stamp->transform(), "Tick", "check", {0, 8}, {96, 96}, 6);
    item->mask = mask;
    return item;
}

void DailyItem::SetItem(int amount, int day, int today) {
    Transform* stamp = mask && mask->transform()->childCount() > 0 ? mask->transform()->GetChild(0) : nullptr;
    if (stamp) {
        tscale = stamp->gameObject()->GetComponent<TweenScale>();
        // Added once and kept disabled, so filling the card again reuses the tween and nothing
        // plays until showCollect.
        if (!tscale) {
            tscale = stamp->gameObject()->AddComponent<TweenScale>();
            tscale->from = Vector3::zero();
            tscale->to = Vector3::one();
            tscale->duration = 0.35f;
            tscale->method = Ease::BackOut;
            tscale->SetEnabled(false);
        }
    }
    lbAmount->text = "[b]" + std::to_string(amount);
    // day counts from 0, so day 0 is shown as 1.
    std::string dayText = data::GameData::GetText("day") + " " + std::to_string(day + 1);
    if (day < today) {
        lbDay->text = dayText;
        masktoday->SetActive(false);
        mask->SetActive(true);
        if (stamp) stamp->localScale = Vector3::one();
    } else if (day == today) {
        lbDay->text = "[b]" + data::GameData::GetText("today");
        masktoday->SetActive(true);
        mask->SetActive(false);
        // Shrunk to nothing while hidden, ready to grow when showCollect reveals the mask.
        if (stamp) stamp->localScale = Vector3::zero();
    } else {
        lbDay->text = dayText;
        masktoday->SetActive(false);
        mask->SetActive(false);
    }
}

void DailyItem::showCollect() {
    // The stamp is a child of the mask, so the mask must be visible for the animation to be seen.
    mask->SetActive(true);
    if (tscale) {
        tscale->SetEnabled(true);
        tscale->ResetToBeginning();
        tscale->PlayForward();
    }
}

}  // namespace screens
