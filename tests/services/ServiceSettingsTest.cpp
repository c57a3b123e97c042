// The services' settings table: a bad member is named in the log and keeps its default.
#include <gtest/gtest.h>

#include "data/DataFixture.h"
#include "data/TableErrors.h"
#include "services/ServiceSettings.h"

namespace {
using services::ServiceSettings;

// Parses broken settings texts one at a time and checks both halves of the result: what was logged
// and what the returned settings hold. A row needs just the bad text and a fragment of the
// expected log line, because the fields are compared with a default-made ServiceSettings.
class ServiceSettingsTest : public testsupport::DataTest {};

TEST_F(ServiceSettingsTest, BadMembersAreNamedAndKeepTheirDefaults) {
    struct Row {
        const char* text;
        const char* named;  // in the error line
    } rows[] = {
        {R"({"houseAds": {"interstitialCloseDelay": -1}})", "\"interstitialCloseDelay\" is not a number from 0 to 30"},
        {R"({"houseAds": {"rewardedDuration": "5"}})", "\"rewardedDuration\""},
        {R"({"houseAds": {"bannerSize": [468]}})", "\"houseAds.bannerSize\""},
        {R"({"houseAds": {"promotions": [{"sprite": "hulk"}]}})", "a house promotion lacks"},
        {R"({"urlMoregames": 7})", "\"urlMoregames\" is not text"},
        {R"({"upload": {"batchLines": 0}})", "\"batchLines\""},
        {R"({"houseAds": )", "ServiceSettings"},
    };
    // Comparing with a default object keeps the numbers out of the test, so a changed default
    // needs no edit here.
    const ServiceSettings defaults;
    for (const Row& r : rows) {
        // Clears the errors remembered from earlier rows, so that a row's log does not depend on
        // its place in the table.
        data::TableErrors::Forget();
        ServiceSettings s;
        // The parse runs inside the capture, while the result goes to a variable outside it that
        // the checks below can still read.
        auto lines = LogLinesOf([&] { s = ServiceSettings::FromText(r.text); });
        bool named = false;
        // One matching line is enough, and other lines may be logged beside it.
        for (const auto& l : lines) named |= l.find(r.named) != std::string::npos;
        EXPECT_TRUE(named) << r.text;
        // The same fields are checked for every row, so a bad member must not disturb its
        // neighbours either: a wrong bannerSize, for instance, still leaves rewardedDuration at
        // its default.
        EXPECT_EQ(s.interstitialCloseDelay, defaults.interstitialCloseDelay) << r.text;
        EXPECT_EQ(s.rewardedDuration, defaults.rewardedDuration) << r.text;
        EXPECT_EQ(s.bannerWidth, defaults.bannerWidth) << r.text;
        EXPECT_EQ(s.uploadBatchLines, defaults.uploadBatchLines) << r.text;
        EXPECT_EQ(s.urlMoregames, "") << r.text;
        // Holds even for the row whose single promotion is rejected and for the text that breaks
        // off in the middle.
        EXPECT_FALSE(s.promotions.empty()) << r.text;  // always something to show
        EXPECT_FALSE(s.banners.empty()) << r.text;
    }
}

}  // namespace
