#include "app/App.h"
#include "app/CommandLine.h"
#include "app/ShutdownSignals.h"
#include "engine/core/FrameStats.h"

int main(int argc, char** argv) {
    // The start-up time in the frame statistics counts from here.
    engine::FrameStats::MarkProgramStart();
    app::ShutdownSignals::Install();
    app::CommandLine options;
    if (auto code = app::ParseCommandLine(argc, argv, options)) return *code;
    app::App game(options);
    return game.Run();
}
