// The configuration: settings in the store, the once-per-install first login, control wrap-around.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "data/DataFixture.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "services/BridgeController.h"

namespace {
using data::GameConfig;

// Sets up what the configuration needs, in order: an analytics bridge writing into the test's
// folder, a progress store with two control schemes, then the configuration itself. No frame runs
// here, so tests that depend on one run it themselves.
class GameConfigTest : public testsupport::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        // The object stays inactive until its analytics file is set, so the bridge never becomes
        // active with another path.
        auto* obj = engine::GameObject::CreateInactive("BridgeController");
        obj->AddComponent<services::BridgeController>()->analyticsFile = dir_ / "analytics.jsonl";
        obj->SetActive(true);
        data::GameDataScene scene;
        // Two schemes limit the control index to 0 and 1, which the wrap-around cases count on.
        scene.ControlList = {"Buttons", "Joystick"};
        MakeGameData(scene);
        config = engine::GameObject::Create("GameConfig")->AddComponent<GameConfig>();
    }
    // Reads the log back as one JSON text per event. A file that does not exist gives an empty
    // list, and a malformed line throws from parse. dump() writes object keys in sorted order, so
    // expected strings must list them that way.
    std::vector<std::string> Analytics() {
        std::ifstream in(dir_ / "analytics.jsonl");
        std::vector<std::string> lines;
        // Each line without its time, session and id, which change from run to run.
        for (std::string l; std::getline(in, l);) {
            nlohmann::json j = nlohmann::json::parse(l);
            j.erase("time");
            j.erase("session");
            j.erase("id");
            lines.push_back(j.dump());
        }
        return lines;
    }
    GameConfig* config = nullptr;
};

TEST_F(GameConfigTest, SettingsAreStoredAtOnce) {
    config->SetUsingHero(4);
    config->SetSound(0.25f);
    config->SetMusic(0);
    config->SetParticles(false);
    config->SetControl(0);
    config->SetCurrentHighestWorld(2);
    config->SetCurrentHighestLevel(7);
    // Each default passed to a getter differs from the value expected, so a setting that was never
    // written fails instead of passing by chance.
    EXPECT_EQ(store().GetInt("UsingHero", 0), 4);
    EXPECT_EQ(store().GetFloat("Sound", 1), 0.25f);
    EXPECT_EQ(store().GetFloat("Music", 1), 0);
    // The flag is kept as an integer, 0 for false; the kind is checked because the stored format
    // matters as well as the value.
    EXPECT_EQ(store().KindOf("Particles"), engine::StoreKind::Int);
    EXPECT_EQ(store().GetInt("Particles", 1), 0);
    EXPECT_EQ(store().GetInt("Control", 1), 0);
    EXPECT_EQ(store().GetInt("CurrentHighestWorld", 0), 2);
    EXPECT_EQ(store().GetInt("CurrentHighestLevel", 0), 7);
}

TEST_F(GameConfigTest, TheMusicVolumeIsPassedOn) {
    std::vector<float> volumes;
    config->OnChangeMusic.Add([&](float v) { volumes.push_back(v); });
    config->SetMusic(0.5f);
    EXPECT_EQ(volumes, (std::vector<float>{0.5f}));
}

TEST_F(GameConfigTest, ControlSchemesWrapAtBothEnds) {
    // With two schemes, 1 + 1 wraps to 0 and 0 - 1 wraps to 1; the last row is a plain step with
    // no wrap.
    struct Case {
        int from, step, to;
    } cases[] = {{1, 1, 0}, {0, -1, 1}, {0, 1, 1}};
    for (const Case& c : cases) {
        config->SetControl(c.from);
        EXPECT_EQ(config->StepControl(c.step), c.to);
        EXPECT_EQ(config->Control(), c.to);
    }
}

TEST_F(GameConfigTest, TheFirstLoginIsMarkedOncePerInstallation) {
    // The marker and its event are expected only once a frame has run after the configuration was
    // created.
    eng().Frame(1.0f / 60);
    EXPECT_EQ(store().GetString("firstlogin", ""), "1");
    EXPECT_EQ(Analytics(), (std::vector<std::string>{R"({"event":"user_property","params":{"name":"level","value":"1"}})"}));
    // A later start of the app finds the marker.
    engine::Destroy(config->gameObject());
    // This frame lets the destruction go through. Without it the next GameConfig would count as a
    // second copy and remove itself.
    eng().Frame(1.0f / 60);
    engine::GameObject::Create("GameConfig")->AddComponent<GameConfig>();
    eng().Frame(1.0f / 60);
    EXPECT_EQ(Analytics().size(), 1u);
}

TEST_F(GameConfigTest, ASecondCopyRemovesItsOwnObject) {
    auto* second = engine::GameObject::Create("GameConfig")->AddComponent<GameConfig>();
    EXPECT_EQ(GameConfig::instance(), config);
    // No frame has run since the second copy was made, so its object is only marked for
    // destruction and can still be asked.
    EXPECT_TRUE(second->gameObject()->destroyRequested());
    EXPECT_EQ(config->gameObject()->scene(), eng().persistentScene());
}

TEST_F(GameConfigTest, TheSelectionStartsOnTheFirstLevel) {
    EXPECT_EQ(config->SelectingWorld, 0);
    EXPECT_EQ(config->SelectingLevel, 0);
    EXPECT_EQ(config->SelectingMode, data::GAME_MODE::NORMAL);
    EXPECT_FALSE(config->fromGameplay);
    EXPECT_EQ(config->TryFreeHero, -1);
    EXPECT_EQ(config->TryFreeMap, 0);
}

}  // namespace
