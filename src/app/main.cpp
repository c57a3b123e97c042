#include "app/App.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    app::CommandLine options;
    if (auto code = app::ParseCommandLine(argc, argv, options)) return *code;
    app::App game(options);
    return game.Run();
}
