#pragma once
// The façade through which game code reaches the studio services. For now it carries
// analytics: readiness, events and user properties, recorded by a local sink.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "services/AnalyticsSink.h"
#include "services/Parameter.h"

namespace services {

class BridgeController : public engine::Component {
public:
    static BridgeController* instance();

    // Until analytics is ready, events and user properties are dropped.
    bool isAnalyticsReady = false;
    bool maxAds = false;  // an interstitial or rewarded video is on screen
    // scene: the sink's file; empty means analytics.jsonl in the data folder.
    std::filesystem::path analyticsFile;

    void Awake() override;

    void TrackingDataGame(const std::string& name);
    // A parameter is sent as text when it has text, else as a whole number when that is not -1,
    // else as a number when that is not -1; one with nothing set is left out.
    void TrackingDataGame(const std::string& name, const std::vector<Parameter>& parameters);
    void UserPropertyData(const std::string& name, const std::string& value);

    // Ads. `onClosed` is always called exactly once; a reward is paid only through `onRewarded`.
    // No ad provider is wired yet: nothing is shown, the interstitial's continuation runs at once
    // and a rewarded offer pays at once.
    bool ShowIntersitialAd(std::function<void()> onClosed);
    bool ShowRewardedAd(std::function<void()> onRewarded, std::function<void()> onClosed = {});
    // Until the services work lands: the ad settings count as applied, and the store links
    // only report themselves.
    bool ischeckS3 = true;
    void ShowBannerAd() {}
    void HideBannerAD() {}
    void RateGame() { TrackingDataGame("rate_game"); }
    void Moregames() { TrackingDataGame("more_games"); }

private:
    static engine::Ref<BridgeController>& Instance();
    AnalyticsSink sink_;
};

}  // namespace services
