/*
 * Maps a language number to a resource name, then loads and parses that resource. Each check in
 * Load returns none at the first failure, so a caller that gets a value can rely on it being a
 * JSON object.
 */
#include "data/LanguagePack.h"

#include "data/TableErrors.h"
#include "engine/core/Resources.h"

namespace data {

std::string LanguagePack::ResourceName(int langid) {
    switch (langid) {
        case 0: return "langEnglish";
        case 1: return "langRussian";
        case 2: return "langVietnamese";
        default: return {};
    }
}

std::optional<nlohmann::json> LanguagePack::Load(int langid) {
    std::string name = ResourceName(langid);
    if (name.empty()) {
        TableErrors::Report("Language", "no language pack has the number " + std::to_string(langid));
        return std::nullopt;
    }
    std::string text = engine::Resources::LoadText(name);
    // Tested before parsing so that an absent resource is logged as such and not as broken JSON.
    if (text.empty()) {
        TableErrors::Report(name, "missing or empty; the current texts stay");
        return std::nullopt;
    }
    nlohmann::json pack = TableErrors::Parse(name, text);
    if (pack.is_discarded()) return std::nullopt;
    if (!pack.is_object()) {
        TableErrors::Report(name, "not a JSON object of texts; the current texts stay");
        return std::nullopt;
    }
    return pack;
}

}  // namespace data
