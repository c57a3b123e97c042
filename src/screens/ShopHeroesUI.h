#pragma once
// The hero page of the shop: the hero selector, the chosen hero's animated figure and name,
// the unlock offer (coins or videos) for a locked hero, and for an owned one the use button and
// the health and damage upgrades; a try-out lends the hero for one level.
#include <optional>
#include <vector>

#include "data/HeroData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine

namespace screens {

class ShopHeroesUI : public engine::Component {
public:
    static inline engine::Ref<ShopHeroesUI> instance;

    std::optional<data::HeroData> selectingHero;
    engine::Ref<engine::UILabel> lbName;
    engine::Ref<engine::Transform> figureGroup;
    engine::Ref<engine::GameObject> groupBuy, groupUpgrade;
    engine::Ref<engine::UILabel> lbPriceCoin, lbPriceVideo;
    engine::Ref<engine::UILabel> lbUse, lbUpHealth, lbUpDamage;
    engine::Ref<engine::GameObject> buttonVideo;
    engine::Ref<engine::UIButton> usingBox, uphealthbox, updamagebox;
    std::vector<engine::Ref<engine::UISprite>> groupHeroButton;
    engine::Ref<engine::UISprite> sprUse;
    engine::Ref<engine::GameObject> healthUpObject, damageUpObject;
    engine::Ref<engine::GameObject> lbMax1, lbMax2;
    engine::Ref<engine::UISprite> sprBlackHealth, sprBlueHealth, sprHealthBar, sprBlackDamage, sprBlueDamage,
        sprDamageBar;

    void InitShow();
    void ChangeLanguage();
    void ShowHero(int id);
    void BuyWithCoin();
    void BuyWithVideo();
    void UseHero();
    void UpgradeHealth();
    void UpgradeDamage();
    void TryForFree();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The page under parent (the menu's hero shop panel).
    static ShopHeroesUI* Build(engine::Transform* parent);

private:
    void ShowUnlock();
    void ShowUpgradeData();
    void ShowUseButton();
    void Unlock();
};

}  // namespace screens
