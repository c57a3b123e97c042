/*
 * Shows the four boosters with stock and price, tracks which one is selected, and sells them for
 * coins. Ids 0 to 3 tie together the names, description keys, items and stored amounts, so their
 * order must agree everywhere. A purchase goes through the coin counter and then GameData's
 * TrySpend, and only a completed one refreshes the item, plays the sound, updates the in-play
 * buttons and reports the spend. Each attempt with a valid id leaves its outcome in lastResult and
 * lastSaveRefused.
 */
#include "screens/ShopBoosterUI.h"

#include "data/GameData.h"
#include "engine/ui/UIPanel.h"
#include "gameplay/GameMusicPlayer.h"
#include "gameplay/GameplayController.h"
#include "screens/CoinShowUI.h"
#include "screens/IngameUIController.h"
#include "services/BridgeController.h"

namespace screens {
using namespace engine;

namespace {
const char* kBoosterNames[4] = {"heal", "shield", "buff", "weapon"};
}  // namespace

void ShopBoosterUI::Awake() {
    // The first page to wake keeps the slot; a later one does not replace it.
    if (!instance) instance = this;
}

void ShopBoosterUI::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

std::string ShopBoosterUI::Description(int id) {
    static const char* keys[4] = {"healdesc", "shielddesc", "buffdesc", "equipdesc"};
    if (id < 0 || id > 3) return "";
    return data::GameData::GetText(keys[id]);
}

void ShopBoosterUI::RefreshAmounts() {
    if (auto* page = instance.get()) page->ShowBoostersAmount();
}

BoosterItem* ShopBoosterUI::Item(int id) const {
    switch (id) {
        case 0: return healItem.get();
        case 1: return shieldItem.get();
        // Id 2 is the buff booster in the name and description tables, although its item is called
        // killItem.
        case 2: return killItem.get();
        case 3: return weaponItem.get();
        default: return nullptr;
    }
}

void ShopBoosterUI::PreStart() {
    SetLanguage();
    ShowShop(1);
    if (shopBooster)
        if (auto* p = shopBooster->GetComponent<UIPanel>()) p->alpha = 1;
}

void ShopBoosterUI::SetLanguage() {
    if (lbBack) lbBack->text = data::GameData::GetText("back");
    if (lbDesc && selectingbItem) lbDesc->text = "[b]" + Description(selectingbItem->id);
}

void ShopBoosterUI::ShowShop(float discount) {
    if (shopBooster) shopBooster->SetActive(true);
    ShowBoostersAmount();
    // The text is cleared before the heal item is selected, so a page without that item shows no
    // stale description.
    if (lbDesc) lbDesc->text = "";
    if (healItem) healItem->Select();
    pricediscount = discount;
    // Stops the run's timer while the shop is open; ShopAllUI::HideShopAll starts the count again.
    if (auto* gc = gameplay::GameplayController::instance.get()) gc->CancelInvoke("CountGameTime");
}

void ShopBoosterUI::ShowBoostersAmount() {
    auto* gd = data::GameData::instance();
    if (!gd) return;
    for (int i = 0; i < 4; ++i)
        if (BoosterItem* item = Item(i))
            item->SetItem(i, gd->Booster(i), static_cast<int>(pricediscount * static_cast<float>(gd->GetBoosterPrice(i))),
                          this);
}

void ShopBoosterUI::SelectBooster(const std::string& desc, GameObject* newselector, BoosterItem* bitem) {
    // Only a different marker is switched off, so selecting the same booster again leaves its
    // marker on.
    if (selector && selector.get() != newselector) selector->SetActive(false);
    selector = newselector;
    // SetLanguage uses this item's id to fetch the description again in the new language.
    selectingbItem = bitem;
    if (selector) selector->SetActive(true);
    if (lbDesc) lbDesc->text = "[b]" + desc;
}

bool ShopBoosterUI::BuyBooster(int id, int price) {
    auto* gd = data::GameData::instance();
    if (!gd || id < 0 || id > 3) return false;
    std::string name = kBoosterNames[id];
    lastSaveRefused = false;
    // Shared by both coin checks. It reads the balance when called and returns false, so callers
    // can return its result directly.
    auto tooFewCoins = [&] {
        lastResult = "refused " + name + ": " + std::to_string(gd->Coin()) + " coins, price " + std::to_string(price);
        return false;
    };
    if (!CoinShowUI::Check(price)) return tooFewCoins();
    // The booster is added only through this callback, never directly, so a refused spend grants
    // nothing.
    data::GameData::Spend spent = gd->TrySpend(price, "the " + name + " booster", [gd, id] { gd->AddBooster(id, 1); });
    // A refused save is kept apart from a lack of coins, so the caller can tell the player the
    // right reason.
    lastSaveRefused = spent == data::GameData::Spend::NotSaved;
    if (lastSaveRefused) {
        lastResult = "not saved " + name + ": " + gd->saver().lastFailure();
        return false;
    }
    if (spent == data::GameData::Spend::TooFewCoins) return tooFewCoins();
    // Read after the spend, so the item and the message show the stock including this purchase.
    int count = gd->Booster(id);
    if (BoosterItem* item = Item(id)) item->UpdateItem(count);
    if (auto* music = gameplay::GameMusicPlayer::instance.get()) music->PlayBuyBoosterSound();
    // The in-play buttons take all four stocks at once, so they match even when the shop was
    // opened during a level.
    if (auto* gc = gameplay::GameplayController::instance.get(); gc && gc->ingameUI)
        gc->ingameUI->SetBoosters(gd->HealBooster(), gd->ShieldBooster(), gd->BuffBooster(), gd->WeaponBooster());
    if (auto* bridge = services::BridgeController::instance())
        bridge->TrackingDataGame("spend_virtual_currency",
                                 {services::Parameter("item_name", "buybooster"), services::Parameter("value", price)});
    lastResult = "bought " + name + " for " + std::to_string(price) + ": " + std::to_string(count) + " owned, " +
                 std::to_string(gd->Coin()) + " coins left";
    return true;
}

void ShopBoosterUI::HideShopBooster() {
    if (shopBooster) shopBooster->SetActive(false);
}

}  // namespace screens
