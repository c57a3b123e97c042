// The services as a headless run of the game sees them: ads continue in the same frame, --no-ads
// switches interstitials and the banner off and pays rewards at once, and `dump` shows the state.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "support/RunGame.h"
#include "support/TempDir.h"

namespace {
using testsupport::Lines;
using testsupport::RunGame;

// Keeps the order of the output, which the rows depend on. The shorter prefix "ads: reward" also
// matches the lines that begin with "ads: rewarded".
std::vector<std::string> AdLines(const std::string& out) {
    std::vector<std::string> ads;
    for (const std::string& l : Lines(out))
        if (l.rfind("ads: interstitial", 0) == 0 || l.rfind("ads: reward", 0) == 0) ads.push_back(l);
    return ads;
}

// The closed line comes before the shown line because an instant ad has ended by the time the
// command reports its result. With the switch on, the game still goes on after each interstitial
// and the reward is still paid; just the interstitial's result and the banner differ.
TEST(ServicesRunTest, AdsWithAndWithoutTheSwitch) {
    const std::string script =
        "kv set TutorialFirstTime 1 int; frames 1; ads inter level_start; ads reward spin; ads inter restart";
    struct Row {
        bool noAds;
        std::vector<std::string> lines;
        bool banner;
    } rows[] = {
        {false,
         {"ads: interstitial level_start closed; the game goes on", "ads: interstitial shown",
          "ads: reward spin paid", "ads: rewarded spin closed", "ads: rewarded shown",
          // paced out: 20 s have not passed
          "ads: interstitial restart closed; the game goes on", "ads: interstitial not shown"},
         true},
        {true,
         {"ads: interstitial level_start closed; the game goes on", "ads: interstitial not shown",
          "ads: reward spin paid", "ads: rewarded spin closed", "ads: rewarded shown",
          "ads: interstitial restart closed; the game goes on", "ads: interstitial not shown"},
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.noAds ? "--no-ads" : "ads on");
        testsupport::TempDir dir;
        std::vector<std::string> args{"--headless", "--data-dir", dir.path().string(), "--run", script + "; dump"};
        // Goes in right after --headless. Further along it could split an option from its value,
        // such as --data-dir from its folder.
        if (row.noAds) args.insert(args.begin() + 1, "--no-ads");
        auto run = RunGame(args);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(AdLines(run.out), row.lines);
        // The dump is the script's last command, so its JSON is the last line of the output. The
        // status check above stops the test before a failed run is parsed.
        auto dump = nlohmann::json::parse(Lines(run.out).back());
        const auto& ads = dump["services"]["ads"];
        EXPECT_EQ(ads["provider"], "house");
        EXPECT_EQ(ads["noAds"], row.noAds);
        EXPECT_EQ(ads["bannerShown"], row.banner);
        EXPECT_EQ(dump["services"]["analytics"]["upload"], "off");
    }
}

}  // namespace

namespace {
// A keyboard player who mashes Enter through an on-screen house ad closes it, never opens its page.
TEST(ServicesRunTest, KeysOnAnAdLandOnItsCloseButtonNotOnTheAd) {
    testsupport::TempDir dir;
    // Instant ads are switched off so that the ad stays on screen for the keys to reach. Enter is
    // pressed twice, once shortly after the ad opens and again after a wait of 6, and neither
    // press may open the page.
    auto run = RunGame({"--headless", "--seed", "3", "--data-dir", dir.path().string(), "--run",
                        "kv set TutorialFirstTime 1 int; kv set GameTutorial -1 int; ads instant off; frames 30; "
                        "ads inter test; frames 20; key return tap; frames 3; wait 6; focus; key return tap; frames 3; "
                        "dump"});
    ASSERT_EQ(run.status, 0) << run.err;
    auto lines = Lines(run.out);
    // Compares whole lines, so the button's full path must be printed on a line of its own.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "HouseAds/Interstitial/ButtonClose"), lines.end()) << run.out;
    auto dump = nlohmann::json::parse(lines.back());
    EXPECT_EQ(dump["services"]["ads"]["lastAd"]["outcome"], "closed");
    EXPECT_EQ(dump["services"]["links"]["last"], "") << "no page was opened";
}
}  // namespace
