#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    // Neither the tests nor any game they start ask a public server for the date.
    setenv("RAGBRAWL_TIME_SERVER", "", 0);
    ::testing::InitGoogleTest(&argc, argv);
    engine::Log::SetQuiet(true);
    return RUN_ALL_TESTS();
}
