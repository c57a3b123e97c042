/*
 * Gives physics tests a shared base class that builds an engine and a world before each test and
 * releases them afterwards. Tests create objects through the builders, call Step to advance time
 * and then read the results, with a ContactLog on an object when callbacks matter.
 */
#pragma once
// A fresh engine with a physics world per test, stepped one physics step per frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace physicstest {

// Serves as both the fixed step and the frame time; if the two differed, a frame could run no
// physics step or several.
inline constexpr float kStep = 0.02f;

// Counts every contact and trigger call its object receives.
class ContactLog : public engine::Component {
public:
    int enter = 0, stay = 0, exit = 0;
    int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
    // Stores copies, so a test can look at the contacts after the callback has returned.
    std::vector<engine::Collision> enters;
    // Borrowed, and not cleared on exit: it tells which collider entered last, not whether it is
    // still inside.
    engine::Collider* lastTrigger = nullptr;

    void OnCollisionEnter(const engine::Collision& c) override {
        ++enter;
        enters.push_back(c);
    }
    void OnCollisionStay(const engine::Collision&) override { ++stay; }
    void OnCollisionExit(const engine::Collision&) override { ++exit; }
    void OnTriggerEnter(engine::Collider* other) override {
        ++triggerEnter;
        lastTrigger = other;
    }
    void OnTriggerStay(engine::Collider*) override { ++triggerStay; }
    void OnTriggerExit(engine::Collider*) override { ++triggerExit; }
};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine_ = std::make_unique<engine::Engine>();
        engine_->time.fixedDeltaTime = kStep;
        world_ = std::make_unique<engine::PhysicsWorld>(*engine_);
    }
    void TearDown() override {
        // The world holds on to the engine it was built with, so it goes first. Resetting an empty
        // pointer does nothing, so a test may drop the world early.
        world_.reset();
        engine_.reset();
    }

    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) engine_->Frame(kStep);
    }
    engine::PhysicsWorld& world() { return *world_; }

    // A box, dynamic unless `dynamic` is false (then a static collider without a body).
    engine::GameObject* Box(const std::string& name, engine::Vector3 pos, engine::Vector3 size = {1, 1, 1},
                            bool dynamic = true) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->localPosition = pos;
        if (dynamic) go->AddComponent<engine::Rigidbody>();
        go->AddComponent<engine::BoxCollider>()->size = size;
        return go;
    }
    // Here y is the height of the top surface; the box is 1 thick, so its centre goes half a unit
    // lower.
    engine::GameObject* Floor(float y = 0, float width = 40) { return Box("floor", {0, y - 0.5f, 0}, {width, 1, 1}, false); }
    engine::GameObject* Ball(const std::string& name, engine::Vector3 pos, float radius = 0.5f) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->localPosition = pos;
        go->AddComponent<engine::Rigidbody>();
        go->AddComponent<engine::CircleCollider>()->radius = radius;
        return go;
    }

    std::unique_ptr<engine::Engine> engine_;
    // Declared after the engine because members are destroyed in reverse order, which keeps the
    // world going first even without TearDown.
    std::unique_ptr<engine::PhysicsWorld> world_;
};

}  // namespace physicstest
