/*
 * Vets an address and passes it to SDL, leaving the outcome of the latest request in static fields
 * that are written even when the address is empty or refused.
 */
#include "services/LinkOpener.h"

#include <SDL2/SDL.h>

#include "engine/core/Log.h"
#include "services/ServiceOptions.h"

namespace services {

const char* LinkOpener::ResultName(Result r) {
    switch (r) {
        case Result::Opened: return "opened";
        case Result::Recorded: return "recorded";
        case Result::NoPage: return "no page set";
        case Result::Refused: return "refused";
        case Result::Failed: return "failed";
    }
    return "?";
}

LinkOpener::Result LinkOpener::Open(const std::string& what, const std::string& url) {
    lastWhat = what;
    lastUrl = url;
    if (url.empty()) {
        engine::Log::Info("links: no page is set for ", what, " (ServiceSettings)");
        return lastResult = Result::NoPage;
    }
    bool https = url.size() > 8 && url.compare(0, 8, "https://") == 0 &&
                 url.find_first_of(" \t\r\n\"'<>\\") == std::string::npos;
    if (!https) {
        engine::Log::Warning("links: refusing to open \"", url, "\" for ", what, ": only https:// pages are opened");
        return lastResult = Result::Refused;
    }
    if (ServiceOptions::headless) {
        engine::Log::Info("links: ", what, " would open ", url);
        // The count takes in recorded pages as well as those handed to the browser.
        ++opened;
        return lastResult = Result::Recorded;
    }
    // Zero means that SDL passed the request on, not that the page loaded.
    if (SDL_OpenURL(url.c_str()) != 0) {
        engine::Log::Warning("links: cannot open ", url, ": ", SDL_GetError());
        return lastResult = Result::Failed;
    }
    engine::Log::Info("links: opened ", url, " for ", what);
    ++opened;
    return lastResult = Result::Opened;
}

}  // namespace services
