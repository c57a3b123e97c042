/*
 * Loads, paces and shows ads through a replaceable provider, and lets the game continue whether or
 * not an ad appears. Start initializes the provider, whose ready report requests all three kinds;
 * failed full-screen loads are retried from Update. A show request stores its callbacks and marks
 * the ad in showing_, and the provider's reports then lead to EndFullScreen, which frees the
 * state, requests the next ad and runs the close callback. AdKind::Banner in showing_ means that
 * no full-screen ad is open.
 */
#include "services/AdsController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/store/KeyValueStore.h"
#include "services/BridgeController.h"

namespace services {
using engine::KeyValueStore;
namespace Log = engine::Log;

namespace {
void Track(const std::string& name, const std::vector<Parameter>& params = {}) {
    if (BridgeController* b = BridgeController::instance()) b->TrackingDataGame(name, params);
}
void Attribution(const std::string& name) {
    if (BridgeController* b = BridgeController::instance()) b->TrackingDataAttribution(name, {{"af_quantily", "1"}});
}
// Raised when a full-screen ad is displayed and lowered in EndFullScreen.
void SetMaxAds(bool on) {
    if (BridgeController* b = BridgeController::instance()) b->maxAds = on;
}
// Calls a one-shot callback after clearing its slot, so a callback that asks for another ad
// finds the slot free and no callback ever runs twice.
void Fire(std::function<void()>& slot) {
    std::function<void()> call = std::move(slot);
    // A moved-from std::function may still hold something, so the slot is emptied explicitly.
    slot = nullptr;
    if (call) call();
}
}  // namespace

engine::Ref<AdsController>& AdsController::Instance() {
    static engine::Ref<AdsController> instance;
    return instance;
}

// Searches the scene when the slot is empty, for instance before Awake has run, and keeps what it
// finds. Returns null when there is no engine or no such component.
AdsController* AdsController::instance() {
    engine::Ref<AdsController>& r = Instance();
    if (!r)
        if (engine::Engine* e = engine::Engine::currentOrNull()) r = e->FindObjectOfType<AdsController>();
    return r.get();
}

float AdsController::TimeShowAdDefault() { return KeyValueStore::Shared().GetFloat(kTimeShowAdDefault, kDefaultInterval); }
bool AdsController::OpenAdsOnAwake() { return KeyValueStore::Shared().GetInt(kOpenAdsOnAwake, 1) == 1; }
bool AdsController::CanShowAds() { return KeyValueStore::Shared().GetInt(kCanShowAds, 1) == 1; }
// Pacing runs on game time, while load retries run on real time.
double AdsController::PlayClock() { return engine::Time::timeAsDouble(); }

void AdsController::Awake() { engine::ClaimInstance(Instance(), this, false); }

void AdsController::Start() {
    // A duplicate that did not get the instance slot must not start a provider.
    if (Instance().get() != this) return;
    if (!provider) {
        Log::Info("ads: no ad provider; every ad request continues at once");
        return;
    }
    Log::Info("ads: starting the ", provider->name(), " provider");
    provider->Initialize(this);
}

void AdsController::OnDestroy() {
    // A request cut short by quitting gets no callback: there is no game flow left to continue.
    if (showing_ != AdKind::Banner) Log::Info("ads: the ", AdKindName(showing_), " ad was still open at exit");
    // Dropped before the provider goes, so nothing reported during its teardown can run game code.
    onIntersitialClose = onRewardClose = onRewardedComplete = nullptr;
    provider.reset();
}

void AdsController::OnSdkInitialized() {
    // Must come before the requests below, because RequestLoad does nothing until it is set.
    initialized_ = true;
    timeInit = engine::Time::realtimeSinceStartup();
    Log::Info("ads: ", provider->name(), " provider ready after ", timeInit, " s");
    provider->Load(AdKind::Banner);
    RequestLoad(AdKind::Interstitial);
    RequestLoad(AdKind::Rewarded);
    if (isTestMediation) Log::Info("ads: the ", provider->name(), " provider has no mediation test screen");
}

// Any request cancels the pending retry of its kind, so a regular request and a retry do not both
// load.
void AdsController::RequestLoad(AdKind kind) {
    if (!provider || !initialized_) return;
    if (kind == AdKind::Interstitial) {
        retryInterstitialAt_ = -1;
        Track("ad_inter_load");
    } else if (kind == AdKind::Rewarded) {
        retryRewardedAt_ = -1;
    }
    provider->Load(kind);
}

// Doubles the wait after each failure, up to a limit: 2, 4, 8, 16, 32, then 64 s for the rest.
// Twenty retries span about 17 minutes; the next failure schedules none. OnAdLoaded sets the
// counter back to 0.
void AdsController::ScheduleRetry(AdKind kind, int& counter) {
    if (counter >= 20) {
        Log::Info("ads: ", AdKindName(kind), " failed to load 20 times; waiting for the next regular request");
        return;
    }
    ++counter;
    double wait = std::pow(2.0, std::min(6, counter));
    // Real time: a paused game must not hold back the next load.
    double at = engine::Time::realtimeSinceStartup() + wait;
    (kind == AdKind::Interstitial ? retryInterstitialAt_ : retryRewardedAt_) = at;
}

void AdsController::Update() {
    double now = engine::Time::realtimeSinceStartup();
    // A negative time means no retry is due. RequestLoad resets it, so each scheduled retry fires
    // once.
    if (retryInterstitialAt_ >= 0 && now >= retryInterstitialAt_) RequestLoad(AdKind::Interstitial);
    if (retryRewardedAt_ >= 0 && now >= retryRewardedAt_) RequestLoad(AdKind::Rewarded);
}

void AdsController::SetAdsData(int timeIntersitialDefault, int openAdsOnAwake) {
    KeyValueStore::Shared().SetFloat(kTimeShowAdDefault, static_cast<float>(timeIntersitialDefault));
    KeyValueStore::Shared().SetInt(kOpenAdsOnAwake, openAdsOnAwake);
    // Restarts the interval, so the new pacing counts from now and not from the last ad.
    lastTimeShowAds = static_cast<float>(PlayClock());
    Log::Info("ads: pacing ", timeIntersitialDefault, " s, first ad at once ", openAdsOnAwake == 1 ? "yes" : "no");
}

// Allows an ad once the interval has passed; the first one may skip the wait if the stored setting
// says so. With 30 s and a last ad at 100, the next is allowed from 130. After startShow is set,
// only the interval counts.
bool AdsController::isCheckTimeShowInter() const {
    if (PlayClock() - lastTimeShowAds >= TimeShowAdDefault()) return true;
    return !startShow && OpenAdsOnAwake();
}

float AdsController::SecondsToNextInterstitial() const {
    if (isCheckTimeShowInter()) return 0;
    // With a last ad at 100, an interval of 30 and the clock at 112, this gives 18.
    return static_cast<float>(lastTimeShowAds + TimeShowAdDefault() - PlayClock());
}

bool AdsController::IsInterstitialAvailable() const {
    return provider && initialized_ && provider->IsLoaded(AdKind::Interstitial);
}

bool AdsController::IsRewardVideoAvailable() const {
    return provider && initialized_ && provider->IsLoaded(AdKind::Rewarded);
}

bool AdsController::ShowBanner() {
    if (!provider || !bannerLoaded) return false;
    provider->Show(AdKind::Banner);
    return true;
}

void AdsController::HideBanner() {
    if (provider) provider->HideBanner();
}

// Runs onClose in either case: after the ad when one is shown, or before returning false when none
// is. A caller must not continue by itself on false, or the game flow would run twice.
bool AdsController::ShowIntersitial(std::function<void()> onClose, const std::string& placement) {
    // One full-screen ad at a time: a second request continues at once, the first keeps its callback.
    if (showing_ != AdKind::Banner) {
        if (onClose) onClose();
        return false;
    }
    onIntersitialClose = std::move(onClose);
    if (isCheckTimeShowInter() && IsInterstitialAvailable()) {
        // All state is set before Show, because a provider may display and hide the ad inside that
        // call, and EndFullScreen ignores a report that does not match showing_. The interval thus
        // counts from the start of the ad, not its end.
        startShow = true;
        lastTimeShowAds = static_cast<float>(PlayClock());
        showing_ = AdKind::Interstitial;
        lastAd_ = {"interstitial", placement, PlayClock(), "showing"};
        provider->Show(AdKind::Interstitial);
        return true;
    }
    Fire(onIntersitialClose);
    return false;
}

// Runs onCompleted only for a granted reward, and onClose whenever the request ends, so a rewarded
// viewing gets both, the reward first. Rewarded ads are not held back by the interstitial interval
// and do not restart it.
bool AdsController::ShowRewarded(std::function<void()> onCompleted, std::function<void()> onClose,
                                 const std::string& placement) {
    if (showing_ != AdKind::Banner) {
        if (onClose) onClose();
        return false;
    }
    onRewardedComplete = std::move(onCompleted);
    onRewardClose = std::move(onClose);
    Attribution("af_rewarded_ad_eligible");
    if (IsRewardVideoAvailable()) {
        showing_ = AdKind::Rewarded;
        rewardPaid_ = false;
        lastAd_ = {"rewarded", placement, PlayClock(), "showing"};
        provider->Show(AdKind::Rewarded);
        return true;
    }
    // With no ad there is no reward; only the close callback runs.
    onRewardedComplete = nullptr;
    Fire(onRewardClose);
    return false;
}

void AdsController::OnAdLoaded(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial:
            // A successful load starts the next series of retries from the short waits again.
            currentRetryInterstitial = 0;
            Attribution("af_inters_api_called");
            break;
        case AdKind::Rewarded:
            currentRetryRewardedVideo = 0;
            Attribution("af_rewarded_api_called");
            break;
        case AdKind::Banner:
            // Set before the bridge is asked, since ShowBanner refuses until a banner has loaded.
            bannerLoaded = true;
            if (BridgeController* b = BridgeController::instance()) b->ShowBannerAd();
            break;
    }
}

void AdsController::OnAdLoadFailed(AdKind kind, const std::string& errorCode) {
    switch (kind) {
        case AdKind::Interstitial:
            Track("ad_inter_fail", {Parameter("inter", errorCode)});
            ScheduleRetry(kind, currentRetryInterstitial);
            break;
        case AdKind::Rewarded:
            Track("ad_reward_fail", {Parameter("reward", errorCode)});
            ScheduleRetry(kind, currentRetryRewardedVideo);
            break;
        case AdKind::Banner:
            bannerLoaded = false;  // no banner retry
            break;
    }
}

void AdsController::OnAdDisplayed(AdKind kind) {
    // A banner does not interrupt the game, so it neither raises the flag nor counts as a show.
    if (kind == AdKind::Banner) return;
    SetMaxAds(true);
    std::vector<Parameter> params;
    if (!lastAd_.placement.empty()) params.emplace_back("placement", lastAd_.placement);
    if (kind == AdKind::Interstitial) {
        Track("ad_inter_show", params);
        Attribution("af_inters_displayed");
    } else {
        Track("ad_reward_show", params);
        Attribution("af_rewarded_displayed");
    }
}

void AdsController::OnAdClicked(AdKind kind) {
    if (kind == AdKind::Interstitial) Track("ad_inter_click");
    else if (kind == AdKind::Rewarded) Track("ad_reward_click");
}

// The single exit for full-screen ads, reached from both OnAdHidden and OnAdDisplayFailed. The
// first report does the work and a second finds showing_ changed, so the close callback cannot run
// twice.
void AdsController::EndFullScreen(AdKind kind, const std::string& outcome) {
    if (kind == AdKind::Banner || showing_ != kind) return;  // not ours, or already ended
    // Cleared before the callback runs; otherwise an onClose that asks for another ad would be
    // turned away as a second request.
    showing_ = AdKind::Banner;
    SetMaxAds(false);
    lastAd_.outcome = outcome;
    if (kind == AdKind::Interstitial) {
        RequestLoad(AdKind::Interstitial);
        Fire(onIntersitialClose);
    } else {
        // Already empty if the reward was granted; otherwise this drops it, so closing early pays
        // nothing.
        onRewardedComplete = nullptr;
        RequestLoad(AdKind::Rewarded);
        Fire(onRewardClose);
    }
}

void AdsController::OnAdDisplayFailed(AdKind kind, const std::string& errorCode) {
    Log::Info("ads: the ", AdKindName(kind), " could not be shown (", errorCode, ")");
    // Ends like a closed ad: the game continues through the close callback, and an ungranted
    // reward is dropped.
    EndFullScreen(kind, "display failed");
}

void AdsController::OnAdHidden(AdKind kind) {
    // A rewarded video counts as "rewarded" only if the grant came before it was hidden; an
    // interstitial is simply "closed".
    EndFullScreen(kind, kind == AdKind::Rewarded && !rewardPaid_ ? "closed early" : kind == AdKind::Rewarded ? "rewarded" : "closed");
}

void AdsController::OnRewardGranted() {
    // A grant counts once, and only while the rewarded ad is open. The close callback stays
    // pending until the ad is hidden.
    if (showing_ != AdKind::Rewarded || rewardPaid_) return;
    rewardPaid_ = true;
    Track("ad_reward_complete");
    Attribution("af_rewarded_ad_complete");
    Fire(onRewardedComplete);
}

// The currency is fixed because AdRevenue carries its value in USD.
void AdsController::OnRevenuePaid(AdKind kind, const AdRevenue& revenue) {
    if (BridgeController* b = BridgeController::instance())
        b->LogAdImpression({{"ad_platform", "Ragbrawl house ads"},
                            {"ad_source", revenue.network},
                            {"ad_unit_name", revenue.adUnit},
                            {"ad_format", revenue.placement},
                            {"value", revenue.value},
                            {"currency", "USD"}});
}

}  // namespace services
