#pragma once
// Opens a web page in the player's browser through SDL_OpenURL, never through a shell. Only
// https:// pages are opened, so a bad setting cannot start a program or open a local file.
// Headless runs (and tests) only log and remember the page.
#include <string>

namespace services {

class LinkOpener {
public:
    // What happened, as a log line would say it.
    enum class Result { Opened, Recorded, NoPage, Refused, Failed };
    static Result Open(const std::string& what, const std::string& url);
    static const char* ResultName(Result r);

    // The last page asked for, and what became of it.
    static inline std::string lastUrl;
    static inline std::string lastWhat;
    static inline Result lastResult = Result::NoPage;
    static inline int opened = 0;
};

}  // namespace services
