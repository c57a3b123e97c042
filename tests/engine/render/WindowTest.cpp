// The window's event pump, on SDL's dummy video driver (no display needed).
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/render/SdlWindowBackend.h"
#include "engine/render/Window.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

// Runs a 320 by 180 window as a system of the engine fixture, so that Frames pumps its events.
class WindowTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // SDL reads this hint when its video subsystem starts, so it has to be set before the
        // window opens.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        window_ = Window::Open("test", 320, 180, true);
        // A skip leaves SetUp before AddSystem, but TearDown still runs, which is why it checks
        // window_ for null.
        if (!window_) GTEST_SKIP() << "SDL's dummy video driver is not available";
        eng().AddSystem(window_.get());
    }
    void TearDown() override {
        // The engine was given a raw pointer, so the window is removed before it is destroyed.
        if (window_) eng().RemoveSystem(window_.get());
        window_.reset();
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "");
        EngineTest::TearDown();
    }
    std::unique_ptr<Window> window_;
};

TEST_F(WindowTest, ForwardsEveryEventAndQuitsOnClose) {
    std::vector<Uint32> seen;
    window_->SetEventHandler([&](const SDL_Event& e) { seen.push_back(e.type); });
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_a;
    SDL_PushEvent(&key);
    Frames(1);
    // This searches the list instead of comparing it whole, because SDL can queue events of its
    // own around the key press.
    EXPECT_NE(std::find(seen.begin(), seen.end(), Uint32(SDL_KEYDOWN)), seen.end());
    EXPECT_FALSE(eng().quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    Frames(1);
    EXPECT_TRUE(eng().quitRequested());
    EXPECT_TRUE(window_->closeRequested());
}

TEST_F(WindowTest, DrawsThroughTheRendererAtTheWindowSize) {
    Renderer renderer(window_->TakeBackend());
    eng().AddSystem(&renderer);
    EXPECT_TRUE(Renderer::drawing());
    EXPECT_EQ(renderer.width(), 320);
    EXPECT_EQ(renderer.height(), 180);
    renderer.drawList().Circle({0, 0}, 1, Color::white());
    Frames(1);
    EXPECT_EQ(renderer.lastRequestCount(), 1u);
    // The renderer is a local, so the engine has to let go of it before the test body ends.
    eng().RemoveSystem(&renderer);
}

TEST_F(WindowTest, BigDiscsAreDrawnWithoutATextureOfTheirOwn) {
    Renderer renderer(window_->TakeBackend());
    eng().AddSystem(&renderer);
    // The default view shows 10 units over 180 pixels: a disc of radius 1 is 18 px, one of 8 is 144 px.
    renderer.drawList().Circle({0, 0}, 1, Color::white());
    Frames(1);
    // This is the baseline once the small disc has been drawn. The second frame repeats that disc
    // and adds big ones of 108, 126 and 144 px, and the count must not grow.
    const size_t small = renderer.backend().textureCount();
    EXPECT_GE(small, 1u) << "a small disc is one blit of a painted disc";
    for (float r : {6.0f, 7.0f, 8.0f}) renderer.drawList().Circle({0, 0}, r, Color::white());
    renderer.drawList().Circle({0, 0}, 1, Color::white());
    Frames(1);
    EXPECT_EQ(renderer.backend().textureCount(), small) << "big discs are geometry";
    eng().RemoveSystem(&renderer);
}

}  // namespace
}  // namespace engine
