#pragma once
// The hero offer popup of the menu: one random locked hero for coins or videos, at most once
// every 300 s of game time unless forced, never during the first tutorial or over the daily
// reward.
#include <optional>

#include "data/HeroData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
class UICollider;
class UILabel;
class UISprite;
}  // namespace engine

namespace screens {

class SaleOffUI : public engine::Component {
public:
    static inline engine::Ref<SaleOffUI> instance;
    static constexpr float kShowInterval = 300;
    // Kept for the whole run of the application, as the popup is.
    static inline float lastTimeShow = 0;

    engine::Ref<engine::UILabel> lbHealthtitle, lbDamagetitle, lbTitle;
    engine::Ref<engine::UISprite> sprHealth, sprDamage, sprWeapon;
    engine::Ref<engine::UILabel> lbName, lbCoin, lbHealthAmount, lbDamageAmount, lbVideo;
    engine::Ref<engine::UISprite> sprIcon;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::UILabel> lbLater;
    int showID = -1;
    engine::Ref<engine::Transform> figureGroup;
    engine::Ref<engine::UICollider> maskBox;
    engine::Ref<engine::GameObject> buttonVideo;
    std::optional<data::HeroData> selectingHero;

    void ShowPanel(bool forceShow);
    void UnlockSaleOffWithCoin();
    void UnlockSaleOffWithVideo();
    void Later();
    void ReEnable();

    // The open popup's texts in the current language.
    void SetTexts();

    void Awake() override;
    void OnDestroy() override;

    static SaleOffUI* Build(engine::Transform* parent);

private:
    void Hide();
    uint64_t languageToken_ = 0;
};

}  // namespace screens
