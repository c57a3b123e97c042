/*
 * Loads layout files into a map keyed by prefabID. LoadFolder lists and sorts the files and passes
 * each text to AddText, which parses it, has LayoutDef::FromJson read it and stores the result
 * only when that gave no errors. Shared keeps one loaded library for the rest of the program's
 * run.
 */
#include "gameplay/LayoutLibrary.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace gameplay {

const LayoutLibrary& LayoutLibrary::Shared() {
    static const LayoutLibrary shared = LoadFolder(engine::Resources::root() / "layouts");
    return shared;
}

LayoutLibrary LayoutLibrary::LoadFolder(const std::filesystem::path& folder) {
    LayoutLibrary lib;
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // Given an error code, the iterator does not throw on an unreadable folder; the loop runs zero
    // times and ec is reported below.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    if (ec) lib.errors_.push_back("layouts: cannot read the folder " + folder.string() + ": " + ec.message());
    // Directory order is unspecified, so sorting makes duplicates predictable: if a.json and
    // b.json both claim ID 7, a.json keeps it.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        lib.AddText("layouts/" + path.filename().string(), text.str());
    }
    if (lib.layouts_.empty() && lib.errors_.empty()) lib.errors_.push_back("layouts: no layout files in " + folder.string());
    return lib;
}

void LayoutLibrary::AddText(const std::string& file, const std::string& text) {
    std::vector<std::string> found;
    // With exceptions switched off, broken text yields a discarded value.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        found.push_back(file + ": (root): does not parse as JSON");
    } else {
        LayoutDef def;
        try {
            def = LayoutDef::FromJson(j, file, found);
        } catch (const std::exception& e) {
            // A value of the wrong type the reader did not check for: the file is left out, named.
            found.push_back(file + ": " + e.what());
        }
        if (found.empty()) {
            auto [it, fresh] = layouts_.try_emplace(def.prefabID, def);
            if (!fresh) found.push_back(file + ": prefabID: " + std::to_string(def.prefabID) + " is taken by " + it->second.file);
        }
    }
    for (const std::string& e : found) engine::Log::Error(e);
    errors_.insert(errors_.end(), found.begin(), found.end());
}

// The pointer leads into the map, so it is valid only while this library lives.
const LayoutDef* LayoutLibrary::Find(int prefabID) const {
    auto it = layouts_.find(prefabID);
    return it == layouts_.end() ? nullptr : &it->second;
}

std::vector<int> LayoutLibrary::Ids() const {
    std::vector<int> ids;
    for (auto& [id, def] : layouts_) ids.push_back(id);
    return ids;
}

}  // namespace gameplay
