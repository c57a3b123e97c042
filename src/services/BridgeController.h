#pragma once
// The façade through which game code reaches the studio services: ads, analytics, attribution,
// rating and links. Game code calls only this; the controllers behind it may change.
#include <filesystem>
#include <functional>
#include <map>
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

    // Ads. The close callback of an interstitial request runs exactly once: at once when no ad is
    // shown (answer false), else when the ad closes. A rewarded request pays only through
    // onRewarded, after the video ran to its end; onClosed (when given) runs once when it is over
    // or when no video is available. With ads switched off (--no-ads, "CanShowAds" 0) there are
    // no interstitials and no banner, and a rewarded offer pays at once (answer true).
    bool ShowIntersitialAd(std::function<void()> onClosed, const std::string& placement = "");
    bool ShowRewardedAd(std::function<void()> onRewarded, std::function<void()> onClosed = {},
                        const std::string& placement = "");
    void ShowBannerAd();
    void HideBannerAD();
    // Interstitials and the banner are allowed: no --no-ads and "CanShowAds" is 1.
    static bool AdsSwitchedOn();

    void TrackingDataGame(const std::string& name);
    // A parameter is sent as text when it has text, else as a whole number when that is not -1,
    // else as a number when that is not -1; one with nothing set is left out.
    void TrackingDataGame(const std::string& name, const std::vector<Parameter>& parameters);
    void UserPropertyData(const std::string& name, const std::string& value);
    // Attribution events are not held back by analytics readiness.
    void TrackingDataAttribution(const std::string& name, const std::map<std::string, std::string>& values);
    // The ad revenue line, written straight to the analytics file.
    void LogAdImpression(const nlohmann::json& params);

    // Rating and links: the callback (when given) runs at once, then the review flow starts.
    void RateGame(std::function<void()> onRateRewarded = {});
    void Moregames();
    void OpenCommunity();
    // Whether a page is set for each link; a button without one has nothing to open.
    static bool HasRatePage();
    static bool HasMoreGamesPage();
    static bool HasCommunityPage();

    AnalyticsSink& sink() { return sink_; }

private:
    static engine::Ref<BridgeController>& Instance();
    AnalyticsSink sink_;
};

}  // namespace services
