#pragma once
// The services' own settings, read once from the table "ServiceSettings": the pages the links
// open, the house ads' timings and promotions, and the analytics file and upload limits. A
// missing or broken member is logged and keeps the value below.
#include <string>
#include <vector>

namespace services {

// Title, text and name are keys of the language pack (the name fills "{0}" of the title), or
// plain text when the pack has no such key.
struct HousePromotion {
    std::string sprite;
    std::string title;
    std::string text;
    std::string name;
};

struct ServiceSettings {
    static constexpr const char* kResource = "ServiceSettings";

    std::string urlMoregames;
    std::string urlCommunity;
    std::string urlRate;

    float interstitialCloseDelay = 2;  // seconds before the close button shows
    float rewardedDuration = 5;        // seconds a rewarded video runs before it pays
    float bannerWidth = 320, bannerHeight = 50;
    std::vector<HousePromotion> promotions;
    std::vector<std::string> banners;

    int uploadBatchLines = 200;
    int uploadBatchBytes = 256 * 1024;
    int uploadConnectTimeout = 10;
    int uploadTimeout = 30;
    double uploadRetryMinSeconds = 5;
    double uploadRetryMaxSeconds = 300;

    long long analyticsRotateBytes = 5LL * 1024 * 1024;
    int analyticsKeepRotated = 3;
    long long remoteConfigMaxBytes = 64 * 1024;

    // The table's values, read on first use.
    static const ServiceSettings& Shared();
    static ServiceSettings FromText(const std::string& text);
    // For tests: read the table again on the next Shared().
    static void Reload();
};

}  // namespace services
