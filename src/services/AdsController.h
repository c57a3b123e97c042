#pragma once
// Owns the ad provider: starts it, keeps one interstitial and one rewarded video loaded, applies
// the interstitial pacing and calls the game's callbacks back. Every interstitial request ends
// with exactly one call of its close callback; a rewarded request pays only through its reward
// callback, at most once, and ends with one call of its close callback when one was given.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "services/AdProvider.h"

namespace services {

class AdsController : public engine::Component, public AdProviderListener {
public:
    static constexpr const char* kTimeShowAdDefault = "TimeShowAdDefault";
    static constexpr const char* kOpenAdsOnAwake = "OpenAdsOnAwake";
    static constexpr const char* kCanShowAds = "CanShowAds";
    static constexpr float kDefaultInterval = 20;

    static AdsController* instance();

    // scene: the ad network; null means no ads at all (every request answers false at once).
    std::unique_ptr<AdProvider> provider;
    bool isTestMediation = false;  // scene

    std::function<void()> onRewardedComplete;
    std::function<void()> onRewardClose;
    std::function<void()> onIntersitialClose;
    float lastTimeShowAds = 0;  // play clock
    bool bannerLoaded = false;
    int currentRetryInterstitial = 0;
    int currentRetryRewardedVideo = 0;
    float timeInit = -1;
    bool startShow = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The remote configuration's pacing: stored, and the interval starts again now.
    void SetAdsData(int timeIntersitialDefault, int openAdsOnAwake);
    bool isCheckTimeShowInter() const;
    bool IsInterstitialAvailable() const;
    bool IsRewardVideoAvailable() const;
    bool ShowBanner();
    void HideBanner();
    bool ShowIntersitial(std::function<void()> onClose, const std::string& placement = "");
    bool ShowRewarded(std::function<void()> onCompleted, std::function<void()> onClose,
                      const std::string& placement = "");

    // Stored pacing values, read on every use.
    static float TimeShowAdDefault();
    static bool OpenAdsOnAwake();
    static bool CanShowAds();
    // Play-clock seconds until the interval allows the next interstitial (0 when it does).
    float SecondsToNextInterstitial() const;
    bool bannerShown() const { return provider && provider->bannerShown(); }
    // An interstitial or a rewarded video is on screen.
    bool showingFullScreen() const { return showing_ != AdKind::Banner; }

    struct LastAd {
        std::string kind;  // "interstitial", "rewarded" or empty
        std::string placement;
        double playClock = 0;
        std::string outcome;  // "closed", "rewarded", "closed early", "display failed"
    };
    const LastAd& lastAd() const { return lastAd_; }

    // AdProviderListener
    void OnSdkInitialized() override;
    void OnAdLoaded(AdKind kind) override;
    void OnAdLoadFailed(AdKind kind, const std::string& errorCode) override;
    void OnAdDisplayed(AdKind kind) override;
    void OnAdClicked(AdKind kind) override;
    void OnAdDisplayFailed(AdKind kind, const std::string& errorCode) override;
    void OnAdHidden(AdKind kind) override;
    void OnRewardGranted() override;
    void OnRevenuePaid(AdKind kind, const AdRevenue& revenue) override;

private:
    static engine::Ref<AdsController>& Instance();
    static double PlayClock();
    void RequestLoad(AdKind kind);
    void ScheduleRetry(AdKind kind, int& counter);
    void EndFullScreen(AdKind kind, const std::string& outcome);

    AdKind showing_ = AdKind::Banner;  // Banner: nothing full-screen
    bool rewardPaid_ = false;
    double retryInterstitialAt_ = -1, retryRewardedAt_ = -1;  // real time
    LastAd lastAd_;
    bool initialized_ = false;
};

}  // namespace services
