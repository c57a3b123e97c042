#include "data/SystemLanguage.h"

#include <cctype>
#include <cstdlib>

namespace data {
namespace {
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}
}  // namespace

std::string SystemLanguage::LocaleName() {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = Env(name);
        if (!locale.empty()) break;
    }
    // Like gettext: the LANGUAGE priority list only counts when a real locale is chosen.
    if (!locale.empty() && locale != "C" && locale != "POSIX" && locale.rfind("C.", 0) != 0) {
        std::string list = Env("LANGUAGE");
        std::string first = list.substr(0, list.find(':'));
        if (!first.empty()) return first;
    }
    return locale;
}

int SystemLanguage::FromLocale(std::string_view locale) {
    // The language code is what comes before the territory, codeset or modifier.
    size_t end = locale.find_first_of("_.@-");
    std::string code(locale.substr(0, end));
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (code == "ru") return 1;
    if (code == "vi") return 2;
    return 0;
}

int SystemLanguage::Get() { return FromLocale(LocaleName()); }

}  // namespace data
