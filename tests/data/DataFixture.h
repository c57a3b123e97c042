#pragma once
// A fresh save store, a private assets folder and an engine per test, for the progress data.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/GameDataScene.h"
#include "engine/core/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "support/TempDir.h"

namespace data {
class GameData;
}

namespace testsupport {

class DataTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::KeyValueStore& store() { return engine::KeyValueStore::Shared(); }
    engine::Engine& eng() { return *engine_; }
    const std::filesystem::path& assets() const { return assets_; }

    // Copies the game's shipped tables and packs into this test's assets folder.
    void CopyShippedAssets();
    // Writes assets/<name>.json (replacing one copied there) and makes it findable.
    void WriteAsset(const std::string& name, const std::string& text);
    void RemoveAsset(const std::string& name);
    // A level table with the given level counts per world. Level l of world w has layout
    // "w-l", 3 missions and one bot.
    static std::string LevelTable(const std::vector<int>& levelsPerWorld);
    // Makes the progress store as the start scene does, with these scene values.
    data::GameData* MakeGameData(const data::GameDataScene& scene = {});
    // Log lines written while `f` runs.
    template <typename F> std::vector<std::string> LogLinesOf(F&& f) {
        StartLogCapture();
        f();
        return StopLogCapture();
    }

    TempDir dir_;

private:
    void StartLogCapture();
    std::vector<std::string> StopLogCapture();
    std::filesystem::path assets_;
    std::unique_ptr<engine::Engine> engine_;
    int captures_ = 0;
};

}  // namespace testsupport
