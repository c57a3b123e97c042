#pragma once
// A services object as the start scene makes it, over a fresh store, with its analytics file in
// the test's folder. Headless settings: house ads show and close at once unless a test says not.
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/DataFixture.h"
#include "engine/core/GameObject.h"
#include "services/AdsController.h"
#include "services/BridgeController.h"
#include "services/CommunityController.h"
#include "services/HouseAdProvider.h"
#include "services/RateController.h"
#include "services/ServiceController.h"
#include "services/ServiceOptions.h"
#include "services/ServiceSettings.h"

namespace testsupport {

class ServicesTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        // A table test runs SetUp again per row in the same folder: start from nothing.
        store().DeleteAll();
        std::filesystem::remove(dir_ / "analytics.jsonl");
        unsetenv(services::ServiceController::kAnalyticsEndpointEnv);
        unsetenv(services::ServiceController::kRemoteConfigUrlEnv);
        std::ifstream shipped(std::string(RAGBRAWL_SOURCE_ASSETS) + "/tables/ServiceSettings.json");
        WriteAsset("ServiceSettings", std::string(std::istreambuf_iterator<char>(shipped), {}));
        services::ServiceSettings::Reload();
        services::ServiceOptions::noAds = false;
        services::ServiceOptions::headless = true;
    }
    void TearDown() override {
        services::ServiceOptions::noAds = false;
        services::ServiceOptions::headless = true;
        DataTest::TearDown();
        services::ServiceSettings::Reload();
    }

    // A house provider (instant or on screen), or none with `house` false. `tweak` runs before
    // the object wakes; one frame runs after, so the services have started.
    void MakeServices(bool house = true, bool instant = true,
                      const std::function<void(engine::GameObject*)>& tweak = {}) {
        engine::GameObject* obj = engine::GameObject::CreateInactive("BridgeController");
        bridge = obj->AddComponent<services::BridgeController>();
        bridge->analyticsFile = dir_ / "analytics.jsonl";
        controller = obj->AddComponent<services::ServiceController>();
        controller->remoteConfigFile = dir_ / "remoteconfig.json";
        ads = obj->AddComponent<services::AdsController>();
        if (house) {
            auto provider = std::make_unique<services::HouseAdProvider>(services::ServiceSettings::Shared(), instant);
            houseAds = provider.get();
            ads->provider = std::move(provider);
        }
        obj->AddComponent<services::CommunityController>();
        obj->AddComponent<services::RateController>();
        if (tweak) tweak(obj);
        obj->SetActive(true);
        eng().Frame(1.0f / 60);
    }

    // Lets play-clock time pass in frames of a quarter second (the longest frame the engine takes).
    void Advance(double seconds) {
        for (double t = 0; t < seconds - 1e-6; t += 0.25) eng().Frame(static_cast<float>(std::min(0.25, seconds - t)));
    }

    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(dir_ / "analytics.jsonl");
        for (std::string l; std::getline(in, l);) lines.push_back(nlohmann::json::parse(l));
        return lines;
    }
    int Count(const std::string& event) const {
        int n = 0;
        for (const auto& l : Lines()) n += l["event"] == event;
        return n;
    }

    services::BridgeController* bridge = nullptr;
    services::ServiceController* controller = nullptr;
    services::AdsController* ads = nullptr;
    services::HouseAdProvider* houseAds = nullptr;
};

}  // namespace testsupport
