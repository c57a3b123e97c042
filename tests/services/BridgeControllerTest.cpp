// The services façade as far as analytics goes: readiness and one JSON line per call.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "services/BridgeController.h"
#include "support/TempDir.h"

namespace {
using services::BridgeController;
using services::Parameter;

class BridgeControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* obj = engine::GameObject::CreateInactive("BridgeController");
        bridge = obj->AddComponent<BridgeController>();
        bridge->analyticsFile = dir / "analytics.jsonl";
        obj->SetActive(true);
    }
    std::vector<std::string> Lines() {
        std::ifstream in(dir / "analytics.jsonl");
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }
    testsupport::TempDir dir;
    engine::Engine engine;
    BridgeController* bridge = nullptr;
};

TEST_F(BridgeControllerTest, EventsAndPropertiesAreOneLineEach) {
    ASSERT_TRUE(bridge->isAnalyticsReady);
    EXPECT_EQ(BridgeController::instance(), bridge);
    bridge->TrackingDataGame("tutorial_start", {Parameter("tutorial", 1)});
    bridge->TrackingDataGame("app_open");
    bridge->UserPropertyData("level", "1");
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           R"({"event":"tutorial_start","params":{"tutorial":1}})",
                           R"({"event":"app_open","params":{}})",
                           R"({"userProperty":"level","value":"1"})",
                       }));
}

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
    bridge->isAnalyticsReady = false;
    bridge->TrackingDataGame("level_start", {Parameter("level", "0-3")});
    bridge->UserPropertyData("retent_type", "2");
    EXPECT_TRUE(Lines().empty());
}

}  // namespace
