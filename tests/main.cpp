#include <gtest/gtest.h>

#include <cstdlib>

#include "art/GameArt.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

int main(int argc, char** argv) {
    // Neither the tests nor any game they start ask a public server for the date.
    setenv("RAGBRAWL_TIME_SERVER", "", 0);
    // The game's sprites and clips exist before the test list is made: some tests run over them.
    art::RegisterGameArt();
    ::testing::InitGoogleTest(&argc, argv);
    // Tests that want other tables point the resources elsewhere and come back here.
    engine::Resources::SetRoot(RAGBRAWL_SOURCE_ASSETS);
    engine::Log::SetQuiet(true);
    return RUN_ALL_TESTS();
}
