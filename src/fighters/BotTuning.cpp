/*
 * Reads the bot settings from JSON over built-in defaults, so bad data costs single fields and not
 * the whole set. Shared loads the "botbrain" resource on first use and logs the errors FromJson
 * gathered; ByDifficulty then picks a value from a list.
 */
#include "fighters/BotTuning.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace fighters {
using nlohmann::json;

float BotTuning::ByDifficulty(const std::vector<float>& list, int difficulty) {
    if (list.empty()) return 0;
    // Clamped to the list, so with three entries difficulty -1 reads index 0 and 7 reads index 2.
    // The empty list has returned already, since its upper bound would be -1.
    size_t i = static_cast<size_t>(std::clamp(difficulty, 0, static_cast<int>(list.size()) - 1));
    return list[i];
}

namespace {
// An absent key leaves out at its default and adds no error; only a wrong type is reported.
void ReadNumber(const json& j, const char* key, float& out, std::vector<std::string>& errors) {
    if (!j.contains(key)) return;
    if (!j[key].is_number()) {
        errors.push_back(std::string("botbrain: \"") + key + "\" must be a number");
        return;
    }
    out = j[key].get<float>();
}

void ReadList(const json& j, const char* key, std::vector<float>& out, std::vector<std::string>& errors) {
    if (!j.contains(key)) return;
    const json& v = j[key];
    // One bad element rejects the whole list. The empty check is needed because all_of is true for
    // an empty list.
    if (!v.is_array() || v.empty() || !std::all_of(v.begin(), v.end(), [](const json& e) { return e.is_number(); })) {
        errors.push_back(std::string("botbrain: \"") + key + "\" must be a non-empty list of numbers");
        return;
    }
    out = v.get<std::vector<float>>();
}
}  // namespace

BotTuning BotTuning::FromJson(const json& j, std::vector<std::string>& errors) {
    BotTuning t;
    if (!j.is_object()) {
        errors.push_back("botbrain: not a JSON object");
        return t;
    }
    ReadList(j, "patience", t.patience, errors);
    ReadNumber(j, "commitSeconds", t.commitSeconds, errors);
    ReadList(j, "readStrike", t.readStrike, errors);
    ReadNumber(j, "strikeReach", t.strikeReach, errors);
    ReadNumber(j, "dodgeSeconds", t.dodgeSeconds, errors);
    ReadList(j, "counterDelay", t.counterDelay, errors);
    ReadList(j, "aimSpread", t.aimSpread, errors);
    ReadList(j, "armedHesitation", t.armedHesitation, errors);
    ReadList(j, "aimTolerance", t.aimTolerance, errors);
    ReadList(j, "flameAimLift", t.flameAimLift, errors);
    ReadList(j, "reaction", t.reaction, errors);
    return t;
}

const BotTuning& BotTuning::Shared() {
    static const BotTuning t = [] {
        // With exceptions off, a parse failure gives a discarded value; it is swapped for null,
        // which FromJson reports as not an object while returning the defaults.
        json j = json::parse(engine::Resources::LoadText("botbrain"), nullptr, false);
        std::vector<std::string> errors;
        BotTuning out = FromJson(j.is_discarded() ? json() : j, errors);
        for (const std::string& e : errors) engine::Log::Error(e);
        return out;
    }();
    return t;
}

}  // namespace fighters
