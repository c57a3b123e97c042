#pragma once
// The shop container: one overlay kept across scenes, its pages side by side one design width
// apart (boosters, heroes) in a scroll view that snaps to a page, and the coin counter. Opening
// it in a level freezes the fighters; closing it there resumes play through the countdown.
// The hero page is a slot the hero shop fills (heroTF); the container only scrolls to it.
#include "engine/core/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "screens/CoinUI.h"
#include "screens/ShopBoosterUI.h"

namespace screens {

class ShopAllUI : public engine::Component {
public:
    // The registered container; until one registers, the loaded scenes are searched.
    static ShopAllUI* instance();

    engine::Ref<engine::GameObject> PanelAll;
    engine::Ref<CoinUI> coinUI;
    engine::Ref<ShopBoosterUI> boosterUI;
    engine::Ref<engine::GameObject> heroesUI, saleOffUI;
    engine::Ref<engine::UILabel> lbBack, lbShopBooster, lbShopHeroes;
    engine::Color showColor = engine::Color::FromBytes(255, 253, 0);
    engine::Color hideColor = engine::Color::FromBytes(118, 118, 66);
    bool firstTime = true;
    engine::Ref<engine::UIScrollView> scrView;
    engine::Ref<engine::UICenterOnChild> centerShop;
    engine::Ref<engine::Transform> boosterTF, heroTF;

    bool isOpen() const { return PanelAll && PanelAll->activeSelf(); }
    void ShowShopAll();
    void DirectShowShopHero();
    void HideShopAll();
    void ShowBoosterShop();
    void ShowHeroShop();
    void OnCenter(engine::GameObject* page);
    void SetLanguage();
    bool HeroesTabShown() const;
    // "booster" or "hero": the page last centred.
    const char* page() const { return heroPage_ ? "hero" : "booster"; }

    void Awake() override;
    void OnDestroy() override;

private:
    void JumpTo(float x);
    static engine::Ref<ShopAllUI> instance_;
    bool heroPage_ = false;
    uint64_t languageToken_ = 0;
};

}  // namespace screens
