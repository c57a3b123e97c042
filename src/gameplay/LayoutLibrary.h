#pragma once
// Every arena layout of the game, read once from assets/layouts/*.json. A file with a fault is
// left out and its problems are kept (and logged), each naming the file and the field.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "gameplay/LayoutDef.h"

namespace gameplay {

class LayoutLibrary {
public:
    // The game's own layouts, loaded on first use.
    static const LayoutLibrary& Shared();
    // Every *.json file of a folder, in file name order.
    static LayoutLibrary LoadFolder(const std::filesystem::path& folder);
    // One text under a file name (tests and the folder loader).
    void AddText(const std::string& file, const std::string& text);

    const LayoutDef* Find(int prefabID) const;
    std::vector<int> Ids() const;
    const std::vector<std::string>& errors() const { return errors_; }

private:
    std::map<int, LayoutDef> layouts_;
    std::vector<std::string> errors_;
};

}  // namespace gameplay
