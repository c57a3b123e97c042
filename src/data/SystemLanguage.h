#pragma once
// The language the desktop's locale settings ask for, as a language pack number:
// Russian 1, Vietnamese 2, anything else 0 (English).
#include <string>
#include <string_view>

namespace data {

class SystemLanguage {
public:
    static int Get();
    // The locale name as a desktop program reads it: LANGUAGE's first entry unless the locale is
    // "C" or "POSIX", else the first set of LC_ALL, LC_MESSAGES and LANG.
    static std::string LocaleName();
    // "ru_RU.UTF-8" gives 1, "vi" gives 2, "de_DE" or "" gives 0.
    static int FromLocale(std::string_view locale);
};

}  // namespace data
