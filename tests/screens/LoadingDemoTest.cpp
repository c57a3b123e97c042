// The loading bar holds at 90 % until the services have applied their ad settings or 8 s of
// real time have passed.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UISprite.h"
#include "screens/LoadingDemo.h"
#include "services/ServiceController.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
class LoadingDemoTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        engine_ = std::make_unique<Engine>();
        // The lambda runs when the scene is loaded and fills `bar` then, so both scenes and the
        // service object have to exist before LoadSceneNow. The menu scene is left empty because
        // the tests read only its name.
        eng().sceneManager.Register("loading", 0, [this](Scene&) {
            GameObject* go = GameObject::Create("Loading");
            bar = go->AddComponent<UISprite>();
            go->AddComponent<screens::LoadingDemo>()->_Loading = bar;
        });
        eng().sceneManager.Register("menu", 1, [](Scene&) {});
        GameObject* b = GameObject::Create("ServiceController");
        services_ = b->AddComponent<services::ServiceController>();
        services_->SetEnabled(false);  // the test says when the settings are applied
        services_->ischeckS3 = false;
        eng().LoadSceneNow("loading");
    }
    std::string SceneName() { return eng().activeScene()->name(); }
    Ref<UISprite> bar;
    services::ServiceController* services_ = nullptr;
};
}  // namespace

TEST_F(LoadingDemoTest, HoldsAtNinetyPercentUntilTheServicesAreReady) {
    Frames(30);
    EXPECT_EQ(SceneName(), "loading");
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.9f);
    // Only the flag changes here, so the switch to the menu within the next three frames can come
    // from nothing but the services being ready.
    services_->ischeckS3 = true;
    Frames(3);
    EXPECT_EQ(SceneName(), "menu");
}

TEST_F(LoadingDemoTest, GivesUpWaitingAfterEightSeconds) {
    // The flag stays false throughout, so time alone can end the wait. The two runs straddle the
    // limit: 7.8 s is still short of 8 s, and 7.8 + 0.4 = 8.2 s is past it.
    RunFor(7.8f);
    EXPECT_EQ(SceneName(), "loading");
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.9f);
    RunFor(0.4f);
    EXPECT_EQ(SceneName(), "menu");
}
