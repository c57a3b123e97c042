/*
 * Turns argv into a CommandLine with CLI11. Flags and strings go straight into out during the
 * parse, while the seed, the window mode and the size pass through locals, because they must be
 * checked or told apart from "not given". When an exit code comes back, out may be partly filled.
 */
#include "app/CommandLine.h"

#include <charconv>

#include <CLI/CLI.hpp>

#include "engine/core/Log.h"

namespace app {
namespace {
// Exactly digits, 'x', digits: nothing before, between or after ("100x100x" is a typo, not a size).
bool ParseSize(const std::string& text, int& w, int& h) {
    // The digit tests before each from_chars refuse a minus sign, which from_chars would accept. A
    // number too large for int is an error too, so "99999999999x720" fails.
    const char* end = text.data() + text.size();
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (text.empty() || !isDigit(text[0])) return false;
    auto [afterW, wError] = std::from_chars(text.data(), end, w);
    if (wError != std::errc() || afterW == end || (*afterW != 'x' && *afterW != 'X')) return false;
    const char* hStart = afterW + 1;
    if (hStart == end || !isDigit(*hStart)) return false;
    auto [afterH, hError] = std::from_chars(hStart, end, h);
    return hError == std::errc() && afterH == end;
}
}  // namespace

std::optional<int> ParseCommandLine(int argc, char** argv, CommandLine& out) {
    CLI::App cli{"Ragbrawl: a ragdoll stickman fighting game"};
    std::string size;
    uint64_t seed = 0;
    cli.add_flag("--headless", out.headless, "run without a window (tests, checks, benchmarks)");
    cli.add_flag("--offline", out.offline, "never ask the web for the date (the daily rewards then trust the device clock's day)");
    cli.add_flag("--realtime", out.realtime, "pace headless frames to the wall clock (a run with a script still ends with it)");
    cli.add_flag("--no-ads", out.noAds, "no interstitials and no banner; rewarded offers pay at once");
    bool fullscreen = false, windowed = false;
    auto* fullOpt = cli.add_flag("--fullscreen", fullscreen, "play fullscreen, now and on later starts");
    cli.add_flag("--windowed", windowed, "play in a window, now and on later starts")->excludes(fullOpt);
    auto* seedOpt = cli.add_option("--seed", seed, "seed of the random stream");
    cli.add_option("--data-dir", out.dataDir, "folder of the save and the log");
    cli.add_option("--assets", out.assetsDir, "folder of the game's tables and templates");
    cli.add_option("--run", out.run, "console commands to run, separated by ';' or new lines; '#' starts a comment to the end of the line");
    cli.add_option("--script", out.scriptFile, "a file of console commands");
    cli.add_option("--size", size, "frame size WxH (default 1280x720)");
    cli.add_option("--scene", out.startScene, "scene to start in (developer scenes: sandbox, gallery)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Asking for help also lands here, since CLI11 throws for it; exit prints the text and
        // gives 0 for help, nonzero for a bad option.
        return cli.exit(e);
    }
    // The count tells an explicit --seed 0 from no seed.
    if (seedOpt->count() > 0) out.seed = seed;
    // At most one of the two can be set, so --windowed stores false; with neither, the optional
    // stays empty.
    if (fullscreen || windowed) out.fullscreen = fullscreen;
    if (!size.empty()) {
        int w = 0, h = 0;
        // Each side must be 64 to 8192: 63x720 stops with 2.
        if (!ParseSize(size, w, h) || w < 64 || h < 64 || w > 8192 || h > 8192) {
            std::fprintf(stderr, "error: --size must look like 1280x720, not \"%s\"\n", engine::Log::Printable(size, 80).c_str());
            return 2;
        }
        out.width = w;
        out.height = h;
    }
    return std::nullopt;
}

}  // namespace app
