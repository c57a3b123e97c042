/*
 * Finds text files through an index that maps names to paths and reads them from disk on every
 * load. The index is built by the first lookup after SetRoot and then kept, so files added later
 * are not found until the root is set again. All calls share this one index.
 */
#include "engine/core/Resources.h"

#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
struct Index {
    fs::path root;
    bool built = false;
    std::map<std::string, fs::path> byName;  // stem and relative path without extension
    std::set<std::string> reportedMissing;
};
Index& TheIndex() {
    static Index index;
    return index;
}

void Build(Index& idx) {
    idx.byName.clear();
    idx.built = true;
    std::error_code ec;
    // The index already counts as built here, so a missing or empty root gives an empty index and
    // no rescan on each lookup.
    if (idx.root.empty() || !fs::is_directory(idx.root, ec)) return;
    for (auto it = fs::recursive_directory_iterator(idx.root, ec); it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (ec) break;
        if (!it->is_regular_file(ec)) continue;
        const fs::path& p = it->path();
        std::string ext = p.extension().string();
        if (ext != ".json" && ext != ".txt") continue;
        fs::path rel = fs::relative(p, idx.root, ec);
        std::string relName = (rel.parent_path() / rel.stem()).generic_string();
        // A file maps/Town.json is entered as "maps/Town" and as "Town". Because emplace keeps an
        // existing key, Town.txt in the same folder would not replace it.
        idx.byName.emplace(relName, p);
        idx.byName.emplace(p.stem().string(), p);  // first found wins for a bare name
    }
}
}  // namespace

void Resources::SetRoot(const fs::path& root) {
    Index& idx = TheIndex();
    idx.root = root;
    idx.built = false;
    idx.reportedMissing.clear();
}

const fs::path& Resources::root() { return TheIndex().root; }

fs::path Resources::Locate(const std::string& name) {
    Index& idx = TheIndex();
    if (!idx.built) Build(idx);
    auto it = idx.byName.find(name);
    return it == idx.byName.end() ? fs::path() : it->second;
}

std::string Resources::LoadText(const std::string& name) {
    fs::path p = Locate(name);
    if (p.empty()) {
        // The insert succeeds only the first time, which limits the warning to one per name until
        // SetRoot clears the set.
        if (TheIndex().reportedMissing.insert(name).second)
            Log::Warning("resource \"", name, "\" not found under ", TheIndex().root.string());
        return {};
    }
    std::ifstream in(p, std::ios::binary);
    if (!in) {
        Log::Warning("resource \"", name, "\" could not be read: ", p.string());
        return {};
    }
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace engine
