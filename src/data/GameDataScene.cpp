/*
 * Turns the table's JSON text into a GameDataScene, keeping whatever can be used. Load fetches the
 * text and FromText does the rest: it parses, takes the switch and the two name lists, then checks
 * the missions one by one. A root that does not parse or is no object ends the read with the
 * defaults, while a later fault costs only the part it sits in.
 */
#include "data/GameDataScene.h"

#include "data/TableErrors.h"
#include "engine/core/Resources.h"

namespace data {
namespace {
using nlohmann::json;

// A name that is not text is skipped without a placeholder, so the names after it move up one
// index.
std::vector<std::string> Names(const json& root, const char* key) {
    std::vector<std::string> out;
    auto it = root.find(key);
    if (it == root.end() || !it->is_array()) {
        TableErrors::Report(GameDataScene::kResource, std::string("\"") + key + "\" is missing or not an array");
        return out;
    }
    for (const json& n : *it) {
        if (n.is_string()) out.push_back(n.get<std::string>());
        else TableErrors::Report(GameDataScene::kResource, std::string("\"") + key + "\" holds a name that is not text");
    }
    return out;
}

// False can leave out partly filled, as [1, 2, "x"] does with 1 and 2, so the caller must drop the
// vector then.
bool Numbers(const json& mission, const char* key, std::vector<int>& out) {
    auto it = mission.find(key);
    if (it == mission.end() || !it->is_array()) return false;
    for (const json& v : *it) {
        if (!v.is_number_integer()) return false;
        out.push_back(v.get<int>());
    }
    return true;
}
}  // namespace

GameDataScene GameDataScene::Load() { return FromText(engine::Resources::LoadText(kResource)); }

GameDataScene GameDataScene::FromText(const std::string& text) {
    GameDataScene scene;
    json root = TableErrors::Parse(kResource, text);
    if (root.is_discarded()) return scene;
    if (!root.is_object()) {
        TableErrors::Report(kResource, "the root is not an object");
        return scene;
    }
    if (auto it = root.find("unlockAll"); it != root.end() && it->is_boolean()) scene.unlockAll = it->get<bool>();
    else TableErrors::Report(kResource, "\"unlockAll\" is missing or not true/false");
    scene.LanguageList = Names(root, "LanguageList");
    scene.ControlList = Names(root, "ControlList");

    auto missions = root.find("dailymissions");
    if (missions == root.end() || !missions->is_array()) {
        TableErrors::Report(kResource, "\"dailymissions\" is missing or not an array");
        return scene;
    }
    for (size_t i = 0; i < missions->size(); ++i) {
        const json& m = (*missions)[i];
        std::string where = "daily mission " + std::to_string(i);
        int id = TableErrors::Int(m, "id", -1, kResource, where);
        std::vector<int> stages, rewards;
        auto kind = DailyMissionFromInt(id);
        if (!kind) {
            TableErrors::Report(kResource, where + ": \"id\" is not a daily mission kind (0 to 5)");
            continue;
        }
        // Sizes are compared only once both lists are read in full. Three stages with two rewards
        // drop the mission.
        if (!Numbers(m, "stages", stages) || !Numbers(m, "rewards", rewards) || stages.empty() ||
            stages.size() != rewards.size()) {
            TableErrors::Report(kResource, where + ": needs \"stages\" and \"rewards\" of the same, non-zero length");
            continue;
        }
        // Dropped missions leave no gap: if table entry 0 was refused, entry 1 is stored at index
        // 0.
        scene.dailymissions.emplace_back(*kind, std::move(stages), std::move(rewards));
    }
    return scene;
}

}  // namespace data
