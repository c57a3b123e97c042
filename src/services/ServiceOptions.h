#pragma once
// What the command line decides about the services.

namespace services {

struct ServiceOptions {
    static inline bool noAds = false;     // --no-ads: no interstitials, no banner; rewards pay at once
    // Ads show and close at once, links are only logged. Only a windowed game turns it off, so
    // tests and tools that run the game in-process never wait on an ad or open a browser.
    static inline bool headless = true;
};

}  // namespace services
