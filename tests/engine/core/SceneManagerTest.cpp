/*
 * Runs scene changes through the engine's frame loop and reads back the active scene and its
 * objects. A load request only queues the change, so the tests step frames or time before they
 * expect the new scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "support/EngineFixture.h"

using namespace engine;

using SceneManagerTest = testsupport::EngineTest;

// The return value tells whether the name or index is known, not that the scene is loaded: "start"
// stays active until the frame ends. The builder runs once per load, and what it creates belongs
// to the new scene.
TEST_F(SceneManagerTest, LoadsByNameAndBuildIndexAtTheEndOfTheFrame) {
    int built = 0;
    eng().sceneManager.Register("menu", 5, [&](Scene& s) {
        ++built;
        GameObject::Create("menuRoot");
    });
    ASSERT_TRUE(eng().sceneManager.LoadScene(5));
    EXPECT_EQ(eng().activeScene()->name(), "start");
    Frames(1);
    EXPECT_EQ(eng().activeScene()->name(), "menu");
    EXPECT_EQ(eng().activeScene()->buildIndex(), 5);
    EXPECT_EQ(built, 1);
    EXPECT_NE(GameObject::Find("menuRoot"), nullptr);
    EXPECT_FALSE(eng().sceneManager.LoadScene("nowhere"));
    EXPECT_FALSE(eng().sceneManager.LoadScene(42));
}

// Progress stops at 0.9 however many frames pass while activation is withheld. Once it is allowed,
// one frame completes the switch.
TEST_F(SceneManagerTest, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
    auto op = eng().sceneManager.LoadSceneAsync("b");
    ASSERT_TRUE(op);
    op->allowSceneActivation = false;
    Frames(30);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(eng().activeScene()->name(), "start");
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(eng().activeScene()->name(), "b");
}

// Half of the 1 s goes to darkening, so alpha is about 0.5 at 0.25 s. At 0.55 s the midpoint load
// has happened, and at 1.15 s the fade is over.
TEST_F(SceneManagerTest, FadeDarkensLoadsAtTheMidpointAndClears) {
    ASSERT_TRUE(eng().sceneManager.LoadSceneWithFade("a", 1.0f, Color::black()));
    RunFor(0.25f);
    EXPECT_NEAR(eng().sceneManager.fadeOverlay().a, 0.5f, 0.05f);
    EXPECT_EQ(eng().activeScene()->name(), "start");
    RunFor(0.3f);
    EXPECT_EQ(eng().activeScene()->name(), "a");
    RunFor(0.6f);
    EXPECT_FALSE(eng().sceneManager.fading());
    EXPECT_FLOAT_EQ(eng().sceneManager.fadeOverlay().a, 0);
}

// Destroying objects leaves holes that are closed before anyone reads the list: the rest keep
// their order, and the counts never include the destroyed.
TEST_F(SceneManagerTest, DestroyedObjectsLeaveTheSceneListInOrder) {
    std::vector<GameObject*> made;
    for (int i = 0; i < 200; ++i) made.push_back(GameObject::Create("o" + std::to_string(i)));
    GameObject* parent = made[10];
    GameObject::Create("child", parent->transform());
    Scene* scene = eng().activeScene();
    ASSERT_EQ(scene->objectCount(), 201u);
    // Takes 100 even-numbered objects and the child of o10, leaving 201 - 101 = 100. Survivor k is
    // o(2k + 1), from o1 to o199. The even entries of made dangle after the frame and must not be
    // dereferenced.
    for (int i = 0; i < 200; i += 2) Destroy(made[i]);  // the parent and its child go too
    Frames(1);
    EXPECT_EQ(scene->objectCount(), 100u);
    std::vector<std::string> names;
    for (auto& o : scene->objects()) names.push_back(o->name);
    ASSERT_EQ(names.size(), 100u);
    for (size_t k = 0; k < names.size(); ++k) EXPECT_EQ(names[k], "o" + std::to_string(2 * k + 1));
    EXPECT_EQ(scene->GetRootGameObjects().size(), 100u);
    EXPECT_EQ(GameObject::Find("o199"), made[199]);
    EXPECT_EQ(GameObject::Find("o198"), nullptr);
}
