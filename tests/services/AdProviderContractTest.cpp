// AdsController against a provider that fails: load retries with back-off on real time, display
// failures, and a reward that arrives twice.
#include <gtest/gtest.h>

#include <vector>

#include "services/ServicesFixture.h"

namespace {
using services::AdKind;

// Fails every load until told otherwise; shows whatever it is asked to and reports nothing
// until the test says what happened.
class ScriptedProvider : public services::AdProvider {
public:
    services::AdProviderListener* listener = nullptr;
    bool loadsSucceed = false;
    bool loaded[3] = {false, false, false};
    std::vector<double> interstitialLoads;  // real time of each request
    double* clock = nullptr;

    const char* name() const override { return "scripted"; }
    void Initialize(services::AdProviderListener* l) override {
        listener = l;
        listener->OnSdkInitialized();
    }
    void Load(AdKind kind) override {
        if (kind == AdKind::Interstitial) interstitialLoads.push_back(*clock);
        loaded[static_cast<int>(kind)] = loadsSucceed;
        if (loadsSucceed) listener->OnAdLoaded(kind);
        else listener->OnAdLoadFailed(kind, "NO_FILL");
    }
    bool IsLoaded(AdKind kind) const override { return loaded[static_cast<int>(kind)]; }
    void Show(AdKind kind) override { loaded[static_cast<int>(kind)] = false; }
    void HideBanner() override {}
    bool bannerShown() const override { return false; }
};

class AdProviderContractTest : public testsupport::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        store().SetInt("TutorialFirstTime", 1);
        MakeServices(false, true, [this](engine::GameObject*) {
            auto p = std::make_unique<ScriptedProvider>();
            provider = p.get();
            provider->clock = &realtime;
            ads->provider = std::move(p);
        });
    }
    // Real time passes in frames of 0.1 s while the game is paused.
    void RealSeconds(double s) {
        for (double t = 0; t < s - 1e-6; t += 0.1) {
            eng().Frame(0, 0.1);
            realtime = eng().time.realtime;
        }
    }
    ScriptedProvider* provider = nullptr;
    double realtime = 0;
};

TEST_F(AdProviderContractTest, FailedLoadsAreRetriedWithBackOffEvenWhilePaused) {
    ASSERT_EQ(provider->interstitialLoads.size(), 1u);  // at start-up
    RealSeconds(2 + 4 + 8 + 0.5);
    // Requests after 2, 4 and 8 seconds, each a frame late at most.
    ASSERT_EQ(provider->interstitialLoads.size(), 4u);
    EXPECT_NEAR(provider->interstitialLoads[1] - provider->interstitialLoads[0], 2, 0.11);
    EXPECT_NEAR(provider->interstitialLoads[2] - provider->interstitialLoads[1], 4, 0.11);
    EXPECT_NEAR(provider->interstitialLoads[3] - provider->interstitialLoads[2], 8, 0.11);
    EXPECT_EQ(ads->currentRetryInterstitial, 4);  // consecutive failures
    EXPECT_EQ(Count("ad_inter_fail"), 4);
    EXPECT_EQ(Lines().back()["event"], "ad_reward_fail");
    // Nothing loaded: the game goes on at once.
    int closed = 0, rewards = 0;
    EXPECT_FALSE(bridge->ShowIntersitialAd([&] { ++closed; }));
    EXPECT_FALSE(bridge->ShowRewardedAd([&] { ++rewards; }, [&] { ++closed; }));
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(rewards, 0);
    // A success resets the count.
    provider->loadsSucceed = true;
    RealSeconds(16.5);
    EXPECT_EQ(ads->currentRetryInterstitial, 0);
    EXPECT_TRUE(ads->IsInterstitialAvailable());
}

TEST_F(AdProviderContractTest, DisplayFailuresAndDuplicateEventsCallBackOnce) {
    provider->loadsSucceed = true;
    provider->Load(AdKind::Interstitial);
    provider->Load(AdKind::Rewarded);
    int closed = 0, rewards = 0;
    ASSERT_TRUE(bridge->ShowIntersitialAd([&] { ++closed; }));
    provider->listener->OnAdDisplayFailed(AdKind::Interstitial, "DISPLAY_FAILED");
    provider->listener->OnAdHidden(AdKind::Interstitial);  // a late duplicate
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(ads->IsInterstitialAvailable());  // reloaded after the failure

    ASSERT_TRUE(bridge->ShowRewardedAd([&] { ++rewards; }, [&] { ++closed; }));
    provider->listener->OnAdDisplayed(AdKind::Rewarded);
    EXPECT_TRUE(bridge->maxAds);
    provider->listener->OnRewardGranted();
    provider->listener->OnRewardGranted();
    provider->listener->OnAdHidden(AdKind::Rewarded);
    provider->listener->OnRewardGranted();  // after it closed
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(bridge->maxAds);
    EXPECT_EQ(Count("ad_reward_complete"), 1);
}

}  // namespace
