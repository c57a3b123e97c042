#pragma once
// The panels of the house ads, on a UI root of their own that survives scene loads and draws
// above every screen. Its timers run on unscaled time: an ad shown from the pause panel must run
// while the game's clock stands still.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "services/AdProvider.h"
#include "services/ServiceSettings.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

namespace services {

class HouseAdScreen : public engine::Component {
public:
    // Builds the screen's object with its hidden panels.
    static HouseAdScreen* Create(const ServiceSettings& settings);

    // The owner hears what the player does; it is cleared when the owner goes.
    std::function<void(AdKind kind)> onClosed;  // closed by the player, or a video ran out
    std::function<void(AdKind kind)> onClicked;
    std::function<void()> onRewardEarned;

    void ShowInterstitial(const HousePromotion& promotion);
    void ShowRewarded(const HousePromotion& promotion);
    void ShowBanner(const std::string& text);
    void HideBanner();
    bool bannerShown() const;
    // Which full-screen panel is up: AdKind::Banner when none.
    AdKind showing() const { return showing_; }
    float shownFor() const { return shownFor_; }

    void Update() override;

private:
    void Build(const ServiceSettings& settings);
    void Fill(engine::GameObject* panel, const HousePromotion& promotion);
    void Close();

    float closeDelay_ = 2, rewardedDuration_ = 5;
    AdKind showing_ = AdKind::Banner;
    float shownFor_ = 0;
    bool rewardEarned_ = false;
    engine::Ref<engine::GameObject> interstitial_, rewarded_, banner_, interstitialClose_;
    engine::Ref<engine::UISprite> progress_;
    engine::Ref<engine::UILabel> countdown_, bannerText_;
};

}  // namespace services
