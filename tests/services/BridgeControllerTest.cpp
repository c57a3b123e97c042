// The services façade as far as analytics goes: readiness and one JSON line per call.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "services/AnalyticsSink.h"
#include "services/BridgeController.h"
#include "support/TempDir.h"

namespace {
using nlohmann::json;
using services::BridgeController;
using services::Parameter;

// The member order matters: members are destroyed in reverse, so the engine and its objects go
// before the temporary folder that holds the analytics file. The bridge pointer owns nothing.
class BridgeControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Created inactive so that the file path is set before SetActive wakes the component; the
        // analytics then land in this test's own folder.
        auto* obj = engine::GameObject::CreateInactive("BridgeController");
        bridge = obj->AddComponent<BridgeController>();
        bridge->analyticsFile = dir / "analytics.jsonl";
        obj->SetActive(true);
    }
    // The lines without their time, session and id, which are checked once here.
    std::vector<std::string> Lines() {
        // Each call reads the file again from its start. A file that does not exist gives no
        // lines, just like an empty one.
        std::ifstream in(dir / "analytics.jsonl");
        std::vector<std::string> lines;
        const std::regex iso(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)");
        for (std::string l; std::getline(in, l);) {
            // A line that is not complete JSON throws here and fails the test.
            json j = json::parse(l);
            EXPECT_TRUE(std::regex_match(j.value("time", ""), iso)) << l;
            EXPECT_EQ(j.value("session", ""), bridge->sink().session()) << l;
            // Checked on the raw text, because the parsed object sorts its keys and no longer
            // knows which came first. Searching backwards from position 0 makes rfind a test for a
            // prefix.
            EXPECT_EQ(l.rfind("{\"time\":", 0), 0u) << "time comes first: " << l;
            // The session and the line's number in the run: unique to the line across runs.
            EXPECT_EQ(j.value("id", ""), bridge->sink().session() + "-" + std::to_string(lines.size() + 1)) << l;
            j.erase("time");
            j.erase("session");
            j.erase("id");
            // The dump is compact with its keys in alphabetical order, so expected texts must be
            // written that way: attribution, event, params. Adding the line also moves the
            // expected id on: the first line ends in -1, the next in -2.
            lines.push_back(j.dump());
        }
        return lines;
    }
    testsupport::TempDir dir;
    engine::Engine engine;
    BridgeController* bridge = nullptr;
};

TEST_F(BridgeControllerTest, EventsAndPropertiesAreOneLineEach) {
    ASSERT_TRUE(bridge->isAnalyticsReady);
    EXPECT_EQ(BridgeController::instance(), bridge);
    EXPECT_EQ(bridge->sink().session().size(), 16u);
    bridge->TrackingDataGame("tutorial_start", {Parameter("tutorial", 1)});
    bridge->TrackingDataGame("app_open");
    bridge->UserPropertyData("level", "1");
    bridge->TrackingDataAttribution("af_inters_displayed", {{"af_quantily", "1"}});
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           R"({"event":"tutorial_start","params":{"tutorial":1}})",
                           R"({"event":"app_open","params":{}})",
                           R"({"event":"user_property","params":{"name":"level","value":"1"}})",
                           R"({"attribution":true,"event":"af_inters_displayed","params":{"af_quantily":"1"}})",
                       }));
}

// The number -1 and the empty text both mean that nothing was set, so those members are left out
// instead of being written. The ratio is 0.5 because a float holds it exactly and it prints back
// unchanged.
TEST_F(BridgeControllerTest, ParametersTakeTheirSetValue) {
    bridge->TrackingDataGame("spend_virtual_currency", {
                                                           Parameter("item_name", "spin"),
                                                           Parameter("value", 300),
                                                           Parameter("ratio", 0.5f),
                                                           Parameter("unset", -1),  // -1 marks no value
                                                           Parameter("blank", ""),
                                                       });
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           R"({"event":"spend_virtual_currency","params":{"item_name":"spin","ratio":0.5,"value":300}})"}));
}

TEST_F(BridgeControllerTest, NothingIsRecordedUntilAnalyticsIsReady) {
    // SetUp leaves the controller ready, so the flag has to be cleared by hand before the calls.
    bridge->isAnalyticsReady = false;
    bridge->TrackingDataGame("level_start", {Parameter("level", "0-3")});
    bridge->UserPropertyData("retent_type", "2");
    EXPECT_TRUE(Lines().empty());
}

TEST_F(BridgeControllerTest, AFullFileIsRotatedAndOnlyTheNewestAreKept) {
    bridge->sink().rotateBytes = 4096;
    bridge->sink().keepRotated = 2;
    // A line takes over 100 bytes, so 200 of them exceed 20000, more than the 3 x 4096 = 12288
    // that the three files may hold. The oldest lines must therefore be gone.
    for (int i = 0; i < 200; ++i) bridge->TrackingDataGame("level_start", {Parameter("n", i)});
    auto files = bridge->sink().Files();
    ASSERT_EQ(files.size(), 3u);  // two rotated, the current one
    EXPECT_EQ(files[2].filename(), "analytics.jsonl");
    for (const auto& f : files) EXPECT_LE(std::filesystem::file_size(f), 4096u) << f;
    // Oldest first, nothing out of order or missing between the kept files.
    int expected = -1;
    // The first kept number is not known in advance, so -1 lets it pass. From then on each number
    // must be one higher, across file borders too. Ending at 200 proves that the last event, 199,
    // was kept.
    for (const auto& f : files) {
        std::ifstream in(f);
        for (std::string l; std::getline(in, l);) {
            int n = json::parse(l)["params"]["n"];
            if (expected >= 0) {
                EXPECT_EQ(n, expected) << f;
            }
            expected = n + 1;
        }
    }
    EXPECT_EQ(expected, 200);
}

TEST(AnalyticsIdTest, EveryLineOfEveryRunHasItsOwnId) {
    // Three runs append to one file, the last across rotations: a collector that drops repeated
    // ids must never drop a line that was written only once.
    testsupport::TempDir dir;
    for (int run = 0; run < 3; ++run) {
        services::AnalyticsSink sink;
        // The first two runs stay far below 1 MiB and share one file, while 600 bytes forces the
        // last run to rotate. Keeping 50 files is more than ten events can fill, so no line is
        // deleted and 3 x 10 = 30 must remain.
        sink.rotateBytes = run == 2 ? 600 : 1 << 20;
        sink.keepRotated = 50;
        ASSERT_TRUE(sink.Open(dir / "analytics.jsonl"));
        for (int i = 0; i < 10; ++i) sink.WriteEvent("level_start", {{"n", i}});
    }
    std::set<std::string> ids;
    int lines = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        std::ifstream in(entry.path());
        // Lines and distinct ids are counted apart, so a repeated id shows as fewer than 30 ids. A
        // missing id becomes the empty text, which is checked for separately. The order of the
        // files does not matter.
        for (std::string l; std::getline(in, l); ++lines) ids.insert(json::parse(l).value("id", ""));
    }
    EXPECT_EQ(lines, 30);
    EXPECT_EQ(ids.size(), 30u);
    EXPECT_EQ(ids.count(""), 0u);
}

}  // namespace
