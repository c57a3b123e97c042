/*
 * Ties one booster card to its shop page: the card holds the id and price, and a press hands them
 * to the page.
 */
#include "screens/BoosterItem.h"

#include "screens/ShopBoosterUI.h"

namespace screens {

void BoosterItem::SetItem(int newId, int count, int newPrice, ShopBoosterUI* page) {
    id = newId;
    price = newPrice;
    mUI = page;
    if (lbPrice) lbPrice->text = "[b]" + std::to_string(price);
    UpdateItem(count);
}

void BoosterItem::UpdateItem(int count) {
    if (lbX) lbX->text = "x" + std::to_string(count);
}

void BoosterItem::Select() {
    if (selector) selector->SetActive(true);
    if (mUI) mUI->SelectBooster(ShopBoosterUI::Description(id), selector.get(), this);
}

void BoosterItem::Buy() {
    // Selecting first makes the page describe this item before the purchase starts.
    Select();
    if (mUI) mUI->BuyBooster(id, price);
}

}  // namespace screens
