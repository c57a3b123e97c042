/*
 * Gives the screens one entry to ads, analytics, rating and web pages, and passes each call on to
 * the service behind it. The services may be absent, so they are looked up on every call, and the
 * ad methods then still run the close callback so that the caller can go on. Awake opens the
 * analytics file; until that has succeeded, events and user properties are dropped.
 */
#include "services/BridgeController.h"

#include "data/GameData.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/store/KeyValueStore.h"
#include "services/AdsController.h"
#include "services/CommunityController.h"
#include "services/RateController.h"
#include "services/ServiceOptions.h"
#include "services/ServiceSettings.h"

namespace services {

// A static inside a function is built on first use, so it does not depend on the order in which
// other files' globals are built.
engine::Ref<BridgeController>& BridgeController::Instance() {
    static engine::Ref<BridgeController> instance;
    return instance;
}

BridgeController* BridgeController::instance() {
    engine::Ref<BridgeController>& r = Instance();
    // Lets callers reach the bridge before its Awake has run. The result is null when there is no
    // engine or no such object, so callers have to check it.
    if (!r)
        if (engine::Engine* e = engine::Engine::currentOrNull()) r = e->FindObjectOfType<BridgeController>();
    return r.get();
}

void BridgeController::Awake() {
    // An object that does not get the claim leaves here and does not open the analytics file a
    // second time.
    if (!engine::ClaimInstance(Instance(), this, true)) return;
    // An explicit analyticsFile wins over the data folder.
    std::filesystem::path file = analyticsFile;
    if (file.empty() && !engine::DataFolder::path().empty()) file = engine::DataFolder::File("analytics.jsonl");
    if (file.empty()) {
        engine::Log::Info("analytics: no data folder; events are dropped");
        return;
    }
    // The local sink needs no dependency check: analytics is ready once its file is open.
    isAnalyticsReady = sink_.Open(file);
}

// Both switches are read anew on each call, so a change applies from the next request; noAds
// overrules the stored value.
bool BridgeController::AdsSwitchedOn() { return !ServiceOptions::noAds && AdsController::CanShowAds(); }

namespace {
bool TutorialDoneOnce() {
    if (data::GameData* gd = data::GameData::instance()) return gd->DoneTutorialFirstTime();
    // Without GameData the stored flag decides; a missing entry reads as 0, which means not done.
    return engine::KeyValueStore::Shared().GetInt("TutorialFirstTime", 0) == 1;
}
}  // namespace

bool BridgeController::ShowIntersitialAd(std::function<void()> onClosed, const std::string& placement) {
    AdsController* ads = AdsController::instance();
    // Interstitials are held back until the first tutorial is done, a condition ShowRewardedAd
    // does not have. When nothing can be shown, onClosed runs before this returns, so callers
    // should continue from the callback and not also after the call.
    if (!AdsSwitchedOn() || !TutorialDoneOnce() || !ads) {
        if (onClosed) onClosed();
        return false;
    }
    return ads->ShowIntersitial(std::move(onClosed), placement);
}

bool BridgeController::ShowRewardedAd(std::function<void()> onRewarded, std::function<void()> onClosed,
                                      const std::string& placement) {
    // Tested before the controller is looked up, so with ads switched off the reward is paid even
    // when no AdsController exists. The order is reward, then close, and the result is true.
    if (!AdsSwitchedOn()) {
        engine::Log::Info("ads: switched off; the reward", placement.empty() ? "" : " for " + placement,
                          " is paid without a video");
        if (onRewarded) onRewarded();
        if (onClosed) onClosed();
        return true;
    }
    AdsController* ads = AdsController::instance();
    // Ads are on but nothing can play them: the close callback runs, no reward is paid and the
    // result is false.
    if (!ads) {
        if (onClosed) onClosed();
        return false;
    }
    return ads->ShowRewarded(std::move(onRewarded), std::move(onClosed), placement);
}

void BridgeController::ShowBannerAd() {
    AdsController* ads = AdsController::instance();
    if (!ads) return;
    if (AdsSwitchedOn()) ads->ShowBanner();
    else ads->HideBanner();
}

void BridgeController::HideBannerAD() {
    if (AdsController* ads = AdsController::instance()) ads->HideBanner();
}

void BridgeController::TrackingDataGame(const std::string& name) { TrackingDataGame(name, {}); }

void BridgeController::TrackingDataGame(const std::string& name, const std::vector<Parameter>& parameters) {
    if (!isAnalyticsReady) return;
    nlohmann::json params = nlohmann::json::object();
    for (const Parameter& p : parameters) {
        // One value is written per parameter: a non-empty string first, then an integer other than
        // -1, then a float other than -1. Empty and -1 mean "not set", so a parameter holding only
        // those leaves no key in the event.
        if (!p.string_value.empty()) params[p.key] = p.string_value;
        else if (p.int_value != -1) params[p.key] = p.int_value;
        else if (p.float_value != -1) params[p.key] = p.float_value;
    }
    sink_.WriteEvent(name, params);
}

void BridgeController::UserPropertyData(const std::string& name, const std::string& value) {
    if (!isAnalyticsReady) return;
    sink_.WriteUserProperty(name, value);
}

void BridgeController::TrackingDataAttribution(const std::string& name,
                                               const std::map<std::string, std::string>& values) {
    nlohmann::json params = nlohmann::json::object();
    for (const auto& [k, v] : values) params[k] = v;
    // Attribution events and ad impressions skip the isAnalyticsReady test; the sink itself
    // ignores lines while its file is closed.
    sink_.WriteAttribution(name, params);
}

void BridgeController::LogAdImpression(const nlohmann::json& params) { sink_.WriteEvent("ad_impression", params); }

void BridgeController::RateGame(std::function<void()> onRateRewarded) {
    // The callback runs before the review is started and does not depend on its outcome or on a
    // rating service being there.
    if (onRateRewarded) onRateRewarded();
    if (RateController* rate = RateController::instance()) rate->StartReview();
    else engine::Log::Info("review: no rating service");
}

void BridgeController::Moregames() {
    if (CommunityController* c = CommunityController::instance()) c->OpenMoreGames();
}

bool BridgeController::HasRatePage() {
    RateController* r = RateController::instance();
    // The component's own address comes first and the shared settings fill in when it is empty or
    // there is no component; false means neither has one. The two checks below follow the same
    // rule.
    return !(r && !r->urlRate.empty() ? r->urlRate : ServiceSettings::Shared().urlRate).empty();
}

bool BridgeController::HasMoreGamesPage() {
    CommunityController* c = CommunityController::instance();
    return !(c && !c->urlMoregames.empty() ? c->urlMoregames : ServiceSettings::Shared().urlMoregames).empty();
}

bool BridgeController::HasCommunityPage() {
    CommunityController* c = CommunityController::instance();
    return !(c && !c->urlCommunity.empty() ? c->urlCommunity : ServiceSettings::Shared().urlCommunity).empty();
}

void BridgeController::OpenCommunity() {
    if (CommunityController* c = CommunityController::instance()) c->OpenCommunityPage();
}

}  // namespace services
