/*
 * Turns the JSON text of the wheel's table into slots and three numbers, and notes problems as
 * text instead of throwing. Load fetches the resource, hands it to FromText and logs what was
 * noted; FromText itself touches no resource. A bad number falls back to its default and a bad
 * slot is dropped, so the rest of the table stays usable.
 */
#include "screens/LuckySpinTable.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace screens {

const char* SlotTypeName(SLOT_TYPE t) {
    switch (t) {
        case SLOT_TYPE::COIN: return "COIN";
        case SLOT_TYPE::HEALTH: return "HEALTH";
        case SLOT_TYPE::SHIELD: return "SHIELD";
        case SLOT_TYPE::BUFF: return "BUFF";
        case SLOT_TYPE::WEAPON: return "WEAPON";
        case SLOT_TYPE::ALLBOOSTER: return "ALLBOOSTER";
    }
    return "";
}

// Compares with SlotTypeName, so the two cannot drift apart; case matters, and "coin" gives
// nullopt. The loop relies on ALLBOOSTER being the highest value: a kind added after it would not
// be found.
std::optional<SLOT_TYPE> SlotTypeFromName(const std::string& name) {
    for (int i = 0; i <= static_cast<int>(SLOT_TYPE::ALLBOOSTER); ++i)
        if (name == SlotTypeName(static_cast<SLOT_TYPE>(i))) return static_cast<SLOT_TYPE>(i);
    return std::nullopt;
}

namespace {
constexpr double kMaxPrice = 1000000;
constexpr double kMaxFreeSpinSeconds = 7 * 24 * 3600;  // a week
constexpr double kMaxSpeed = 100000;                   // degrees a second
}  // namespace

LuckySpinTable LuckySpinTable::FromText(const std::string& text) {
    LuckySpinTable t;
    auto fail = [&t](const std::string& m) { t.errors.push_back(std::string(kResource) + ": " + m); };
    // With exceptions turned off, broken JSON comes back as a discarded value, tested next.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        fail("not a JSON object");
        return t;
    }
    // A float holds 1e308 as infinity, and the wheel's clock and price cannot work with that.
    auto number = [&](const char* key, float fallback, double max) -> float {
        if (!j.contains(key)) return fallback;
        // The range is tested as a double, before the narrowing to float; both ends are allowed.
        if (!j[key].is_number() || !(j[key].get<double>() >= 0 && j[key].get<double>() <= max)) {
            fail(std::string("\"") + key + "\" must be a number from 0 to " + std::to_string(static_cast<long long>(max)));
            return fallback;
        }
        return j[key].get<float>();
    };
    // The cast drops a fraction: 99.5 becomes a price of 99.
    t.spinPrice = static_cast<int>(number("spinPrice", 0, kMaxPrice));
    t.freeSpinSeconds = number("freeSpinSeconds", 1200, kMaxFreeSpinSeconds);
    t.baseSpeed = number("baseSpeed", 750, kMaxSpeed);
    if (!j.contains("slots") || !j["slots"].is_array()) {
        fail("\"slots\" must be an array");
        return t;
    }
    int i = 0;
    for (const auto& s : j["slots"]) {
        // Counts dropped slots too, so the number in a message is the zero-based position in the
        // table.
        std::string where = "slot " + std::to_string(i++);
        // value() needs an object, hence the is_object test before it. Its null default makes a
        // missing key fail is_string, so s["type"] is read when the key is known to exist.
        auto kind = s.is_object() && s.value("type", nlohmann::json()).is_string()
                        ? SlotTypeFromName(s["type"].get<std::string>())
                        : std::nullopt;
        if (!kind) {
            fail(where + ": \"type\" must be one of COIN HEALTH SHIELD BUFF WEAPON ALLBOOSTER");
            continue;
        }
        // A winrate of 0 is accepted: the slot then takes its place on the wheel but adds no
        // weight to the draw.
        if (!s.value("num", nlohmann::json()).is_number_integer() || s["num"].get<int>() <= 0 ||
            !s.value("winrate", nlohmann::json()).is_number_integer() || s["winrate"].get<int>() < 0) {
            fail(where + ": \"num\" must be a whole number above 0 and \"winrate\" one of at least 0");
            continue;
        }
        SpinSlot slot;
        slot.sType = *kind;
        slot.num = s["num"].get<int>();
        slot.winrate = s["winrate"].get<int>();
        t.slots.push_back(slot);
    }
    return t;
}

LuckySpinTable LuckySpinTable::Load() {
    std::string text = engine::Resources::LoadText(kResource);
    LuckySpinTable t;
    if (text.empty()) t.errors.push_back(std::string(kResource) + ": table missing or empty");
    else t = FromText(text);
    // Both ways of failing end here, and the errors also stay in the returned table.
    for (const auto& e : t.errors) engine::Log::Error(e);
    return t;
}

}  // namespace screens
