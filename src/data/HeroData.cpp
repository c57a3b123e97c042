/*
 * Converts a hero's saved levels to and from colon-separated text, and keeps the count of watched
 * videos in the shared key-value store under the hero's own key.
 */
#include "data/HeroData.h"

#include <algorithm>

#include "data/SavedList.h"
#include "engine/store/KeyValueStore.h"

namespace data {

HeroData HeroData::FromText(const std::string& text) {
    HeroData h;
    int* fields[] = {&h.id, &h.healthLevel, &h.damageLevel};
    size_t start = 0;
    // Text after the third field is ignored, and text that ends early leaves the remaining fields
    // at 0: "3:5" gives id 3, health level 5, damage level 0.
    for (int* field : fields) {
        if (start > text.size()) break;
        size_t end = text.find(':', start);
        std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!SavedList::ParseInt(part, *field)) *field = 0;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return h;
}

std::string HeroData::ToString() const {
    return std::to_string(id) + ":" + std::to_string(healthLevel) + ":" + std::to_string(damageLevel);
}

int HeroData::videoWatched() const { return engine::KeyValueStore::Shared().GetInt(key(), 0); }

void HeroData::SetVideoWatched(int count) const { engine::KeyValueStore::Shared().SetInt(key(), count); }

// With a price of 5, 7 watched videos give 0, not -2. The inner max keeps the upper bound from
// dropping below the lower one, which std::clamp requires.
int HeroData::VideosLeft() const { return std::clamp(videoPrice - videoWatched(), 0, std::max(videoPrice, 0)); }

std::string HeroData::NameKey(int heroId) {
    static const char* const names[] = {"santa",  "spiderman",      "hulk",      "ironman",
                                        "zombie", "captainamerica", "wolverine", "hawkeye"};
    if (heroId == -1) return "defaultchar";
    if (heroId < 0 || heroId > 7) return {};
    return names[heroId];
}

}  // namespace data
