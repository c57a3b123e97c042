/*
 * Gives each data test its own folder for assets and save, with an engine on top. The resource
 * root, save store, language pack and clock are shared by the whole process, so SetUp resets them
 * before the engine exists and TearDown does so again once it is gone. The other methods fill the
 * assets folder, build level tables and game data, and capture the log.
 */
#include "data/DataFixture.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "data/GameClock.h"
#include "data/GameData.h"
#include "data/MyTime.h"
#include "data/TableErrors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace testsupport {
namespace fs = std::filesystem;

void DataTest::SetUp() {
    assets_ = dir_ / "assets";
    fs::create_directories(assets_);
    engine::Resources::SetRoot(assets_);
    store().Open(dir_ / "save.db");
    data::TableErrors::Forget();
    data::GameData::UnloadLanguagePack();
    data::GameClock::UseDeviceClock();
    // Tests name their own loopback server when they want one.
    data::MyTime::defaultServerAllowed = false;
    engine_ = std::make_unique<engine::Engine>();
}

void DataTest::TearDown() {
    // The engine goes first, while the store its objects may use is still open.
    engine_.reset();
    store().Close();
    engine::Resources::SetRoot(RAGBRAWL_SOURCE_ASSETS);  // back to the shipped assets
    data::GameData::UnloadLanguagePack();
    data::GameClock::UseDeviceClock();
}

void DataTest::CopyShippedAssets() {
    fs::copy(RAGBRAWL_SOURCE_ASSETS, assets_, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    engine::Resources::SetRoot(assets_);
}

void DataTest::WriteAsset(const std::string& name, const std::string& text) {
    // The old copy is looked up by name because it may lie in a subfolder; left there, it would
    // compete with the new file.
    RemoveAsset(name);
    std::ofstream(assets_ / (name + ".json"), std::ios::binary) << text;
    engine::Resources::SetRoot(assets_);
}

void DataTest::RemoveAsset(const std::string& name) {
    fs::path found = engine::Resources::Locate(name);
    if (!found.empty()) fs::remove(found);
    engine::Resources::SetRoot(assets_);
}

// {2, 1} gives layouts 0-0 and 0-1 in the first world and 1-0 in the second; a count of 0 gives an
// empty world.
std::string DataTest::LevelTable(const std::vector<int>& levelsPerWorld) {
    nlohmann::json table = nlohmann::json::array();
    for (size_t w = 0; w < levelsPerWorld.size(); ++w) {
        nlohmann::json levels = nlohmann::json::array();
        for (int l = 0; l < levelsPerWorld[w]; ++l) {
            levels.push_back({
                {"prefab", std::to_string(w) + "-" + std::to_string(l)},
                {"time", 60},
                {"star", {{{"sid", 0}, {"number", 0}}, {{"sid", 1}, {"number", 0}}, {{"sid", 3}, {"number", 45}}}},
                {"players", {{{"color", "FF8000"}, {"costume", 1}, {"weapon", -1}, {"positionid", -1}, {"hp", 50}}}},
                {"boss",
                 {{{"status", 1}, {"order", 0}, {"color", "000000"}, {"costume", 2}, {"weapon", 3},
                   {"positionid", 0}, {"hp", 40}, {"difficult", 1}, {"money", 10}}}},
                {"weapons", {{{"wid", 4}, {"positionid", 1}}}},
            });
        }
        table.push_back(levels);
    }
    return table.dump();
}

data::GameData* DataTest::MakeGameData(const data::GameDataScene& scene) {
    engine::GameObject* obj = engine::GameObject::CreateInactive("GameData");
    auto* gd = obj->AddComponent<data::GameData>();
    gd->unlockAll = scene.unlockAll;
    gd->LanguageList = scene.LanguageList;
    gd->ControlList = scene.ControlList;
    gd->dailymissions = scene.dailymissions;
    // Activation comes last, so the object starts with the scene values already in place.
    obj->SetActive(true);
    return gd;
}

// A new number per capture keeps the lines of earlier ones out.
void DataTest::StartLogCapture() {
    engine::Log::OpenFile((dir_ / ("log" + std::to_string(++captures_) + ".txt")).string());
}

std::vector<std::string> DataTest::StopLogCapture() {
    // Closed before reading, so that the last lines have reached the file.
    engine::Log::CloseFile();
    std::ifstream in(dir_ / ("log" + std::to_string(captures_) + ".txt"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace testsupport
