// Commands registered once act on whichever engine runs: one that went away is never touched.
#include <gtest/gtest.h>

#include <memory>

#include "engine/console/Console.h"
#include "engine/console/CoreCommands.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace {
using namespace engine;

TEST(CommandEngineTest, CommandsOutliveTheEngineTheyWereRegisteredWith) {
    Console& c = Console::instance();
    c.Reset();
    {
        Engine first;
        RegisterCoreCommands(first);
    }
    // No engine: the commands say so instead of reaching a destroyed one.
    CommandResult quit = c.ExecuteLine("quit");
    EXPECT_FALSE(quit.ok);
    EXPECT_NE(quit.error.find("no game is running"), std::string::npos) << quit.error;
    EXPECT_TRUE(c.Dump()["frame"].is_null());

    auto second = std::make_unique<Engine>();
    second->sceneManager.Register("a", 1, [](Scene&) {});
    second->LoadSceneNow("a");
    second->Frame(1.0f / 60);
    EXPECT_EQ(c.Dump()["scene"], "a") << "the running engine answers";
    EXPECT_TRUE(c.ExecuteLine("quit").ok);
    EXPECT_TRUE(second->quitRequested());
    second.reset();
    c.Reset();
}

}  // namespace
