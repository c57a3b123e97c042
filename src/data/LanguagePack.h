#pragma once
// The shipped language packs, by language number: 0 "langEnglish", 1 "langRussian",
// 2 "langVietnamese". A pack is one JSON object of text keys and texts.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace data {

class LanguagePack {
public:
    static constexpr int kCount = 3;
    // Empty for a number without a pack.
    static std::string ResourceName(int langid);
    // The parsed pack; none (logged) when the number has no pack or its resource is missing,
    // empty, not JSON or not an object.
    static std::optional<nlohmann::json> Load(int langid);
};

}  // namespace data
