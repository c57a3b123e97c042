#pragma once
// The game's remote configuration: the JSON object under "mobile_ads_android". Only the pacing
// members are used; others are read and ignored. A member that is absent keeps the value in
// force; a member of the wrong kind or out of range rejects the whole configuration, so a broken
// one never half-applies.
#include <optional>
#include <string>

namespace services {

struct RemoteConfigData {
    static constexpr const char* kKey = "mobile_ads_android";

    std::optional<int> timeIntersitialDefault;  // seconds between interstitials
    std::optional<int> firstTime;               // 1: the first interstitial skips the interval

    // `text` is the configuration document: an object whose "mobile_ads_android" member is the
    // configuration object itself or a text holding it. Returns none with the reason in `error`;
    // `empty` is set when the document has no (or an empty) value under the key.
    static std::optional<RemoteConfigData> Parse(const std::string& text, std::string& error, bool& empty);
};

}  // namespace services
