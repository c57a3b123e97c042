#pragma once
// One booster of the shop's booster page: its owned count, its price and its buy button.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"

namespace screens {

class ShopBoosterUI;

class BoosterItem : public engine::Component {
public:
    engine::Ref<ShopBoosterUI> mUI;
    int id = 0;  // 0 heal, 1 shield, 2 buff, 3 weapon
    int price = 0;
    engine::Ref<engine::UILabel> lbX;
    engine::Ref<engine::UILabel> lbPrice;
    engine::Ref<engine::GameObject> selector;

    void SetItem(int id, int count, int price, ShopBoosterUI* mUI);
    void UpdateItem(int count);
    void Select();
    void Buy();
};

}  // namespace screens
