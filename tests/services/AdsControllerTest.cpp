// Ad pacing and the callback contract, with the house ads as the provider.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/UIButton.h"
#include "services/HouseAdScreen.h"
#include "services/ServicesFixture.h"

namespace {
using services::AdsController;
using services::ServiceOptions;

// Tests when an interstitial may appear, what a rewarded ad pays, and when the banner shows, by
// asking through the bridge and moving the fixture's clock. Settings go into the store first, then
// MakeServices builds the services, then Advance lets game time pass before the next request.
// Callbacks are counted, because a caller must get its close callback whether or not an ad was
// shown. Some tests use house ads that finish within the call, others keep the ad on screen and
// press its close button.
class AdsControllerTest : public testsupport::ServicesTest {
protected:
    // Asks for an interstitial; checks that the close callback ran exactly once either way.
    bool Interstitial(const std::string& placement = "level_start") {
        // A local counter is enough because this helper is used with instant ads: the callback has
        // run by the time the call returns. With an ad that stays on screen, closed would still be
        // 0 at the check.
        int closed = 0;
        bool shown = bridge->ShowIntersitialAd([&closed] { ++closed; }, placement);
        EXPECT_EQ(closed, 1) << placement;
        return shown;
    }
};

TEST_F(AdsControllerTest, PacingTable) {
    struct Row {
        const char* name;
        // In this field and the two below, a negative value means the key is left out of the
        // store, so the row runs on the controller's own default. 0 is a real setting and is
        // written.
        float interval = -1;  // "TimeShowAdDefault", -1: never written
        int openOnAwake = -1;
        int canShowAds = -1;
        bool tutorialDone = true;
        bool provider = true;
        bool noAdsFlag = false;
        double firstAfter = -1;  // an interstitial shown this long after start (-1: none)
        double askAfter = 0;     // seconds after that (or after start) the request comes
        bool shown = false;
    };
    // In the long interval row the first ad comes at 3 s and the request 59 s later, 62 s after
    // start. It is refused, so the 60 s run from the last ad and not from start-up.
    const Row rows[] = {
        {.name = "first start skips the interval", .askAfter = 0, .shown = true},
        {.name = "first start waits when OpenAdsOnAwake is 0", .openOnAwake = 0, .askAfter = 5, .shown = false},
        {.name = "OpenAdsOnAwake 0, interval over since start", .openOnAwake = 0, .askAfter = 21, .shown = true},
        {.name = "two level starts 10 s apart", .firstAfter = 0, .askAfter = 10, .shown = false},
        {.name = "interval reached exactly", .firstAfter = 0, .askAfter = 20, .shown = true},
        {.name = "interval 0 shows every time", .interval = 0, .firstAfter = 0, .askAfter = 0, .shown = true},
        {.name = "long interval one second short", .interval = 60, .firstAfter = 3, .askAfter = 59, .shown = false},
        {.name = "tutorial never finished", .tutorialDone = false, .askAfter = 30, .shown = false},
        {.name = "CanShowAds 0", .canShowAds = 0, .askAfter = 30, .shown = false},
        {.name = "--no-ads", .noAdsFlag = true, .askAfter = 30, .shown = false},
        {.name = "no ad provider", .provider = false, .askAfter = 30, .shown = false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The test framework sets the fixture up once per test, so each row tears it down and
        // builds it again. Otherwise the store, the clock and the time of the last ad would carry
        // over from the row before.
        TearDown();
        SetUp();
        if (row.interval >= 0) store().SetFloat(AdsController::kTimeShowAdDefault, row.interval);
        if (row.openOnAwake >= 0) store().SetInt(AdsController::kOpenAdsOnAwake, row.openOnAwake);
        if (row.canShowAds >= 0) store().SetInt(AdsController::kCanShowAds, row.canShowAds);
        store().SetInt("TutorialFirstTime", row.tutorialDone ? 1 : 0);
        // Assigned for every row, not just when true, because the flag is static and would
        // otherwise keep the value of an earlier row.
        ServiceOptions::noAds = row.noAdsFlag;
        MakeServices(row.provider);
        if (row.firstAfter >= 0) {
            Advance(row.firstAfter);
            // The row's premise: if this first ad does not appear, there is no interval to measure
            // from, so the test stops here.
            ASSERT_TRUE(Interstitial("first"));
        }
        Advance(row.askAfter);
        // Taken after the optional first ad, so the difference counts the request under test
        // alone.
        int before = Count("ad_inter_show");
        EXPECT_EQ(Interstitial(), row.shown);
        EXPECT_EQ(Count("ad_inter_show") - before, row.shown ? 1 : 0);
        EXPECT_FALSE(bridge->maxAds);
    }
}

TEST_F(AdsControllerTest, ArrivingPacingRestartsTheInterval) {
    store().SetInt("TutorialFirstTime", 1);
    MakeServices();
    EXPECT_TRUE(Interstitial());
    Advance(15);
    controller->ReadConfigText(R"({"mobile_ads_android": {"timeIntersitialDefault": 30, "firstTime": 0}})");
    eng().Frame(1.0f / 60);  // applied on the next frame
    EXPECT_EQ(store().GetFloat(AdsController::kTimeShowAdDefault), 30);
    EXPECT_EQ(store().GetInt(AdsController::kOpenAdsOnAwake), 0);
    // If the interval still ran from the last ad, 15 + 25 = 40 s would exceed the new 30 s and the
    // ad would show. The refusal proves that the new pacing restarted it; 5.5 s more makes 30.5 s
    // and the ad is allowed.
    Advance(25);  // 40 s since the last ad, 25 since the new pacing arrived
    EXPECT_FALSE(Interstitial());
    Advance(5.5);
    EXPECT_TRUE(Interstitial());
}

TEST_F(AdsControllerTest, PausedTimeDoesNotCountTowardTheInterval) {
    store().SetInt("TutorialFirstTime", 1);
    MakeServices();
    EXPECT_TRUE(Interstitial());
    engine::Time::SetTimeScale(0);
    // Well past the interval in real seconds, yet with the time scale at 0 no game time
    // accumulates, so the request is still refused.
    Advance(60);
    EXPECT_FALSE(Interstitial("resume"));
    // The scale is static state, so it is put back before the test ends.
    engine::Time::SetTimeScale(1);
}

TEST_F(AdsControllerTest, RewardedResults) {
    struct Row {
        const char* name;
        bool provider = true;
        bool noAds = false;
        bool instant = true;
        double closeAfter = -1;  // on screen: the player closes it after this long (-1: waits it out)
        bool answer = true;
        int rewards = 1;
    };
    // The last row has no provider either, but with ads switched off the player gets the reward
    // and a true answer. Without that switch, a missing provider answers false and pays nothing.
    // The close callback runs once in both cases.
    const Row rows[] = {
        {.name = "instant house video pays"},
        {.name = "watched to the end", .instant = false, .closeAfter = -1},
        {.name = "closed early", .instant = false, .closeAfter = 3, .rewards = 0},
        {.name = "no provider", .provider = false, .answer = false, .rewards = 0},
        {.name = "ads switched off pay at once", .provider = false, .noAds = true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        ServiceOptions::noAds = row.noAds;
        MakeServices(row.provider, row.instant);
        int rewards = 0, closed = 0;
        bool answer = bridge->ShowRewardedAd([&] { ++rewards; }, [&] { ++closed; }, "spin");
        EXPECT_EQ(answer, row.answer);
        // An ad on screen must hold maxAds and must not have called back yet. An instant one has
        // already finished, so these checks would fail for it.
        if (!row.instant) {
            EXPECT_TRUE(bridge->maxAds);
            EXPECT_EQ(closed, 0);
            if (row.closeAfter >= 0) {
                Advance(row.closeAfter);
                houseAds->screen()->gameObject()->transform()->Find("Rewarded/ButtonClose")->gameObject()
                    ->GetComponent<engine::UIButton>()->onClick.Invoke();
            } else {
                // Long enough for the house video to run out and close without a button press.
                Advance(6);
            }
        }
        EXPECT_EQ(rewards, row.rewards);
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(bridge->maxAds);
        Advance(10);  // nothing more arrives later
        EXPECT_EQ(rewards, row.rewards);
        EXPECT_EQ(closed, 1);
    }
}

TEST_F(AdsControllerTest, OnScreenInterstitialClosesOnlyAfterItsDelayAndOneAdAtATime) {
    store().SetInt("TutorialFirstTime", 1);
    // With no interval to wait for, the refusals further down can only come from the ad that is
    // already up.
    store().SetFloat(AdsController::kTimeShowAdDefault, 0);
    MakeServices(true, false);
    int firstClosed = 0, secondClosed = 0, rewards = 0;
    EXPECT_TRUE(bridge->ShowIntersitialAd([&] { ++firstClosed; }));
    engine::GameObject* close =
        houseAds->screen()->gameObject()->transform()->Find("Interstitial/ButtonClose")->gameObject();
    // The close button is still hidden at 1.5 s and visible at 1.5 + 0.75 = 2.25 s, so its delay
    // ends somewhere between the two.
    Advance(1.5);
    EXPECT_FALSE(close->activeInHierarchy());
    // Another request while the ad is up goes on at once and leaves the first one's callback alone.
    EXPECT_FALSE(bridge->ShowIntersitialAd([&] { ++secondClosed; }));
    // No close callback is passed here, so secondClosed stays at 1 from the interstitial request
    // alone.
    EXPECT_FALSE(bridge->ShowRewardedAd([&] { ++rewards; }));
    EXPECT_EQ(secondClosed, 1);
    Advance(0.75);
    ASSERT_TRUE(close->activeInHierarchy());
    EXPECT_EQ(firstClosed, 0);
    close->GetComponent<engine::UIButton>()->onClick.Invoke();
    EXPECT_EQ(firstClosed, 1);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(bridge->maxAds);
    EXPECT_EQ(ads->lastAd().outcome, "closed");
}

TEST_F(AdsControllerTest, BannerFollowsTheSwitch) {
    MakeServices();
    EXPECT_TRUE(ads->bannerLoaded);
    EXPECT_TRUE(ads->bannerShown());
    // Changing the store does not by itself touch the banner in this test; ShowBannerAd is called
    // again so that the switch is read, and it then takes down a banner that was showing.
    store().SetInt(AdsController::kCanShowAds, 0);
    bridge->ShowBannerAd();
    EXPECT_FALSE(ads->bannerShown());
    // Switched back on so that noAds is the sole reason for the banner to stay hidden in the last
    // check.
    store().SetInt(AdsController::kCanShowAds, 1);
    ServiceOptions::noAds = true;
    bridge->ShowBannerAd();
    EXPECT_FALSE(ads->bannerShown());
}

}  // namespace
