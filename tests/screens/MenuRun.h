#pragma once
// Runs the game headless into the menu with a prepared save, and reads back its dumps. The
// assets are the shipped ones, with a level table of 7 worlds x 10 levels added when the
// checkout has none yet, so the world and level panels have entries.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/RunGame.h"
#include "support/TempDir.h"

namespace menutest {

class MenuRun {
public:
    MenuRun();
    const std::filesystem::path& data() const { return dir_.path(); }
    std::string assets() const { return assets_.string(); }

    // Runs `script` in a fresh game on this save (after `setup`, run in its own start so the
    // language and the tutorial flag are read as a real start reads them).
    testsupport::GameRun Run(const std::string& script, const std::vector<std::string>& env = {});
    // Frame size of the runs ("WxH"); the game's default when empty.
    std::string size;
    void Setup(const std::string& kvScript);
    // The JSON of every `dump` / `data dump` line of a run's output, in order.
    static std::vector<nlohmann::json> Dumps(const std::string& out, const char* key);

private:
    testsupport::TempDir dir_;
    std::filesystem::path assets_;
};

}  // namespace menutest
