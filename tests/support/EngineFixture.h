#pragma once
// A fresh engine per test, stepped with a fixed frame time.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace testsupport {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine_ = std::make_unique<engine::Engine>();
        engine_->sceneManager.Register("a", 1, [](engine::Scene&) {});
        engine_->sceneManager.Register("b", 2, [](engine::Scene&) {});
    }
    void TearDown() override { engine_.reset(); }

    // Runs frames of 1/60 s until `seconds` of unscaled time have passed.
    void RunFor(float seconds, float frame = 1.0f / 60.0f) {
        int n = static_cast<int>(seconds / frame + 0.5f);
        for (int i = 0; i < n; ++i) engine_->Frame(frame);
    }
    void Frames(int n, float frame = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) engine_->Frame(frame);
    }
    engine::Engine& eng() { return *engine_; }

    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testsupport
