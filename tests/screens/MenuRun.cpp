/*
 * Starts the game binary on a private save folder and turns its printed output into JSON for tests
 * to check. The constructor settles the assets folder, Run launches one process with both folders,
 * and Setup is a Run whose only purpose is to leave a save behind for the next one.
 */
#include "screens/MenuRun.h"

#include <gtest/gtest.h>

#include <fstream>

namespace menutest {
namespace fs = std::filesystem;

MenuRun::MenuRun() {
    fs::path shipped = RAGBRAWL_SOURCE_ASSETS;
    if (fs::exists(shipped / "tables" / "MapData.json")) {
        assets_ = shipped;
        return;
    }
    // The generated table goes into a temporary copy, so the source tree stays unchanged.
    assets_ = dir_.path() / "assets";
    fs::copy(shipped, assets_, fs::copy_options::recursive);
    nlohmann::json worlds = nlohmann::json::array();
    for (int w = 0; w < 7; ++w) {
        nlohmann::json levels = nlohmann::json::array();
        for (int l = 0; l < 10; ++l) levels.push_back(nlohmann::json::object());
        worlds.push_back(levels);
    }
    std::ofstream(assets_ / "tables" / "MapData.json") << worlds.dump();
}

testsupport::GameRun MenuRun::Run(const std::string& script, const std::vector<std::string>& env) {
    std::vector<std::string> args = {"--headless", "--seed", "11", "--data-dir", (dir_.path() / "save").string(),
                                     "--assets", assets_.string(), "--run", script};
    if (!size.empty()) args.insert(args.end(), {"--size", size});
    return testsupport::RunGame(args, env);
}

void MenuRun::Setup(const std::string& kvScript) {
    auto run = Run(kvScript);
    // A fatal assertion here returns from Setup only; the calling test carries on.
    ASSERT_EQ(run.status, 0) << run.err;
}

std::vector<nlohmann::json> MenuRun::Dumps(const std::string& out, const char* key) {
    std::vector<nlohmann::json> dumps;
    for (const std::string& line : testsupport::Lines(out)) {
        if (line.empty() || line[0] != '{') continue;
        // Parses without exceptions, so a line that merely starts with a brace is skipped.
        nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_discarded() && j.contains(key)) dumps.push_back(j);
    }
    return dumps;
}

}  // namespace menutest
