#pragma once
// The booster page of the shop: the four boosters for coins, the selected one's description.
// What is bought here is the stock the in-play booster buttons use.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "screens/BoosterItem.h"

namespace screens {

class ShopBoosterUI : public engine::Component {
public:
    static inline engine::Ref<ShopBoosterUI> instance;

    engine::Ref<BoosterItem> healItem, shieldItem, killItem, weaponItem;
    engine::Ref<engine::UILabel> lbDesc, lbBack;
    engine::Ref<engine::GameObject> selector;
    engine::Ref<engine::GameObject> shopBooster;
    float pricediscount = 1;
    engine::Ref<BoosterItem> selectingbItem;
    // What the last purchase attempt did ("bought heal for 120", "refused ..."), for the console.
    std::string lastResult;
    // The last attempt was refused by the save, not by the coins: nothing was bought.
    bool lastSaveRefused = false;

    // The description key's text of a booster id (empty for an unknown id).
    static std::string Description(int id);
    // Refreshes the page's amounts if a page exists.
    static void RefreshAmounts();

    void PreStart();
    void SetLanguage();
    void ShowShop(float discount);
    void ShowBoostersAmount();
    void SelectBooster(const std::string& desc, engine::GameObject* newselector, BoosterItem* bitem);
    // False when the coin counter refused the price.
    bool BuyBooster(int id, int price);
    void HideShopBooster();

    void Awake() override;
    void OnDestroy() override;

private:
    BoosterItem* Item(int id) const;
};

}  // namespace screens
