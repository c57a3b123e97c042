#pragma once
// Text resources found by name under the assets folder: "MapData" is any file MapData.json
// (or .txt) below it. A missing resource reads as empty text and logs one line.
#include <filesystem>
#include <string>

namespace engine {

class Resources {
public:
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& root();
    static std::string LoadText(const std::string& name);
    // The file a name resolves to, or empty.
    static std::filesystem::path Locate(const std::string& name);
};

}  // namespace engine
