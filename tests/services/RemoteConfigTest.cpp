// The remote configuration: applied on the frame after it is read; anything broken leaves the
// pacing in force untouched.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "services/ServicesFixture.h"

#include <httplib.h>

namespace {
using services::AdsController;

// MakeServices points the controller at this same file and already runs one frame. A configuration
// meant for the first read must therefore be written before that call.
class RemoteConfigTest : public testsupport::ServicesTest {
protected:
    void WriteConfig(const std::string& text) {
        // Replaces the earlier text completely. The stream closes on return, so the next frame
        // reads the whole file.
        std::ofstream out(dir_ / "remoteconfig.json", std::ios::trunc | std::ios::binary);
        out << text;
    }
};

// Several rows pair a valid interval of 30 with a broken part. The stored 45 must survive those
// too, which shows that a configuration is taken whole or not at all.
TEST_F(RemoteConfigTest, ABadConfigurationLeavesThePacingAlone) {
    struct Row {
        const char* name;
        std::string text;
    } rows[] = {
        {"syntax error", R"({"mobile_ads_android": {"timeIntersitialDefault": 30,)"},
        {"not an object", R"([1, 2, 3])"},
        {"value is not JSON", R"({"mobile_ads_android": "{timeIntersitialDefault: 30}"})"},
        {"interval as text", R"({"mobile_ads_android": {"timeIntersitialDefault": "30", "firstTime": 0}})"},
        {"interval negative", R"({"mobile_ads_android": {"timeIntersitialDefault": -5}})"},
        {"interval a fraction", R"({"mobile_ads_android": {"timeIntersitialDefault": 12.5}})"},
        {"firstTime out of range", R"({"mobile_ads_android": {"timeIntersitialDefault": 30, "firstTime": 7}})"},
        {"value an array", R"({"mobile_ads_android": [30, 0]})"},
        // Far above the limit, though valid JSON: never read in full.
        {"huge file", R"({"mobile_ads_android": {"timeIntersitialDefault": 30}, "pad": ")" + std::string(200000, 'x') + "\"}"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a fresh engine and store. Ending the previous round first keeps the calls
        // paired with the SetUp before the test and the TearDown after it.
        TearDown();
        SetUp();
        // Must follow SetUp, which empties the store. The value differs from both the default of
        // 20 and the 30 in the rows, so either one slipping in would be noticed.
        store().SetFloat(AdsController::kTimeShowAdDefault, 45);  // the last values received
        WriteConfig(row.text);
        MakeServices();
        // MakeServices has run the frame that reads the file; this is the one after it, when the
        // result takes effect.
        eng().Frame(1.0f / 60);
        EXPECT_TRUE(controller->ischeckS3);  // nothing to wait for
        EXPECT_FALSE(controller->remoteConfigError().empty());
        EXPECT_EQ(store().GetFloat(AdsController::kTimeShowAdDefault), 45);
        EXPECT_FALSE(store().HasKey(AdsController::kOpenAdsOnAwake));
        EXPECT_FALSE(controller->s3Data.timeIntersitialDefault.has_value());
    }
}

// The last two rows do not fit a signed 64-bit number. Converted to one, 9223372036854775808 would
// turn negative and 18446744073709551615 would read as -1, so the message has to keep the unsigned
// value. The first two lie one step outside either end of the range.
TEST(RemoteConfigDataTest, AnOutOfRangeNumberIsReportedAsWritten) {
    struct Row {
        const char* value;
        const char* mentions;
    } rows[] = {
        {"-1", "is -1, outside 0..86400"},
        {"86401", "is 86401, outside"},
        {"-9223372036854775808", "is -9223372036854775808, outside"},
        {"9223372036854775808", "is 9223372036854775808, outside"},
        {"18446744073709551615", "is 18446744073709551615, outside"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        std::string error;
        // Starts as true so that the check below proves Parse cleared it: a rejected value is not
        // an empty one.
        bool empty = true;
        auto data = services::RemoteConfigData::Parse(
            std::string(R"({"mobile_ads_android": {"timeIntersitialDefault": )") + row.value + "}}", error, empty);
        EXPECT_FALSE(data.has_value());
        EXPECT_FALSE(empty);
        EXPECT_NE(error.find(row.mentions), std::string::npos) << error;
    }
    std::string error;
    bool empty = true;
    // The upper limit itself is still accepted; 86401 above is the first value refused.
    auto data =
        services::RemoteConfigData::Parse(R"({"mobile_ads_android": {"timeIntersitialDefault": 86400}})", error, empty);
    ASSERT_TRUE(data.has_value()) << error;
    EXPECT_EQ(data->timeIntersitialDefault, 86400);
}

// SetUp has cleared the store and the environment variables, and no file is written. The defaults
// come from the getters alone: 20 and true are returned while the interval's key stays absent from
// the store.
TEST_F(RemoteConfigTest, NoSourceKeepsTheDefaults) {
    MakeServices();
    eng().Frame(1.0f / 60);
    EXPECT_TRUE(controller->ischeckS3);
    EXPECT_FALSE(controller->isCheckRemote);
    EXPECT_FALSE(store().HasKey(AdsController::kTimeShowAdDefault));
    EXPECT_EQ(AdsController::TimeShowAdDefault(), 20);
    EXPECT_TRUE(AdsController::OpenAdsOnAwake());
}

TEST_F(RemoteConfigTest, AGoodConfigurationIsAppliedOnTheNextFrame) {
    // The service's form: the value is text holding the object; other members are ignored.
    WriteConfig(R"({"mobile_ads_android": "{\"timeIntersitialDefault\": 35, \"firstTime\": 0, \"banner\": true}"})");
    MakeServices();
    // Read during the first frame, applied on the frame after.
    EXPECT_TRUE(controller->isloadDataComplete);
    EXPECT_FALSE(controller->ischeckS3);
    EXPECT_FALSE(store().HasKey(AdsController::kTimeShowAdDefault));
    eng().Frame(1.0f / 60);
    EXPECT_TRUE(controller->ischeckS3);
    EXPECT_EQ(store().GetFloat(AdsController::kTimeShowAdDefault), 35);
    // A firstTime of 0 ends up as a stored 0, which differs from the true that the getter gives
    // when nothing is stored.
    EXPECT_EQ(store().GetInt(AdsController::kOpenAdsOnAwake), 0);
}

TEST_F(RemoteConfigTest, AMissingMemberKeepsItsStoredValue) {
    // The opposite of the default, so filling in the missing firstTime with a default would be
    // caught.
    store().SetInt(AdsController::kOpenAdsOnAwake, 0);
    WriteConfig(R"({"mobile_ads_android": {"timeIntersitialDefault": 12}})");
    MakeServices();
    eng().Frame(1.0f / 60);
    EXPECT_EQ(store().GetFloat(AdsController::kTimeShowAdDefault), 12);
    EXPECT_EQ(store().GetInt(AdsController::kOpenAdsOnAwake), 0);
}

// An empty value is neither an error nor an answer, so the controller goes on waiting. After the
// first frame and 2 seconds no second read is due. The new text is in place before the 3 second
// mark, and 1.5 seconds more reach about 3.5, enough for one more read and the frame that applies
// it.
TEST_F(RemoteConfigTest, AnEmptyValueIsReadAgainEveryThreeSeconds) {
    WriteConfig(R"({"mobile_ads_android": ""})");
    MakeServices();
    Advance(2);
    EXPECT_FALSE(controller->ischeckS3);
    WriteConfig(R"({"mobile_ads_android": {"timeIntersitialDefault": 50}})");
    Advance(1.5);
    EXPECT_TRUE(controller->ischeckS3);
    EXPECT_EQ(store().GetFloat(AdsController::kTimeShowAdDefault), 50);
}

// The file always offers 99. The failing rows expect the default of 20, so a bad answer must not
// fall back to the file either.
TEST_F(RemoteConfigTest, AConfiguredAddressWinsOverTheFileAndABadAnswerChangesNothing) {
    httplib::Server server;
    server.Get("/good", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"mobile_ads_android": {"timeIntersitialDefault": 40}})", "application/json");
    });
    server.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(1 << 20, ' ') + "{}", "application/json");
    });
    server.Get("/fail", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    int port = server.bind_to_any_port("127.0.0.1");
    // Listening blocks until the server is stopped, so it needs its own thread. The port is bound
    // before that, because the address is built from it.
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    auto base = "http://127.0.0.1:" + std::to_string(port);
    struct Row {
        const char* path;
        float interval;
    } rows[] = {{"/good", 40}, {"/huge", 20}, {"/fail", 20}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        TearDown();
        SetUp();
        WriteConfig(R"({"mobile_ads_android": {"timeIntersitialDefault": 99}})");  // not used
        // Set after SetUp, which would delete it, and before MakeServices, which starts the
        // services.
        store().SetString(services::ServiceController::kRemoteConfigUrlKey, base + row.path);
        MakeServices();
        // The answer arrives in real time, not on the play clock, so the loop sleeps between
        // frames. The deadline turns a lost answer into a failed check instead of an endless wait.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!controller->ischeckS3 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            eng().Frame(1.0f / 60);
        }
        ASSERT_TRUE(controller->ischeckS3);
        EXPECT_EQ(AdsController::TimeShowAdDefault(), row.interval);
    }
    // Stopping makes the listening call return; joining first would wait forever.
    server.stop();
    thread.join();
}

}  // namespace
