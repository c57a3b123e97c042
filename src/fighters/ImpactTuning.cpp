/*
 * Turns the damage of a hit into the length of the freeze, the flash of the struck limb and the
 * opacity of the hurt flash, from numbers read out of JSON. Shared parses the resource on its
 * first call and keeps the result. FromJson starts from the defaults in the struct and overwrites
 * the fields it finds, so a broken resource still gives usable values.
 */
#include "fighters/ImpactTuning.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace fighters {
using nlohmann::json;

namespace {
// An absent key leaves `out` at its default without an error; a value that is present but not a
// number also leaves it and is reported by its path.
void Read(const json& section, const std::string& path, const char* key, float& out, std::vector<std::string>& errors) {
    auto it = section.find(key);
    if (it == section.end()) return;
    if (it->is_number()) out = it->get<float>();
    else errors.push_back("templates/impact.json: " + path + "." + key + " is not a number");
}

// Returns a reference into `j`, or to a static empty object when the section is absent or not an
// object, so `j` must outlive the result.
const json& Section(const json& j, const char* key) {
    static const json empty = json::object();
    auto it = j.is_object() ? j.find(key) : j.end();
    return it != j.end() && it->is_object() ? *it : empty;
}
}  // namespace

float ImpactTuning::HitStop::Seconds(int damage, bool kill) const {
    if (damage <= 0) return 0;
    // With the defaults, 10 damage gives 0.02 + 0.025 = 0.045 s and 40 damage is cut from 0.12 to
    // 0.1; a kill by 10 damage is raised to 0.09.
    float s = std::min(max, base + perDamage * static_cast<float>(damage));
    return kill ? std::max(s, killSeconds) : s;
}

float ImpactTuning::LimbFlash::Frames(int damage) const {
    // By default 10 damage gives 14 + 6 = 20 frames, and the cap of 34 is reached from 34 damage
    // on.
    return std::min(max, base + perDamage * static_cast<float>(std::max(damage, 0)));
}

float ImpactTuning::LimbFlash::Whiten(int damage) const {
    // The lower clamp turns negative damage into no whitening; the default cap of 0.6 is met at 24
    // damage.
    return std::clamp(whitenPerDamage * static_cast<float>(damage), 0.0f, whitenMax);
}

float ImpactTuning::Hurt::FlashAlpha(int damage) const {
    return std::min(flashAlphaMax, flashAlphaBase + flashAlphaPerDamage * static_cast<float>(std::max(damage, 0)));
}

ImpactTuning ImpactTuning::FromJson(const json& j, std::vector<std::string>& errors) {
    ImpactTuning t;
    const json& s = Section(j, "hitStop");
    Read(s, "hitStop", "base", t.hitStop.base, errors);
    Read(s, "hitStop", "perDamage", t.hitStop.perDamage, errors);
    Read(s, "hitStop", "max", t.hitStop.max, errors);
    Read(s, "hitStop", "killSeconds", t.hitStop.killSeconds, errors);
    Read(s, "hitStop", "timeScale", t.hitStop.timeScale, errors);
    Read(s, "hitStop", "budgetSeconds", t.hitStop.budgetSeconds, errors);
    Read(s, "hitStop", "budgetWindow", t.hitStop.budgetWindow, errors);
    Read(s, "hitStop", "shortestSeconds", t.hitStop.shortestSeconds, errors);
    const json& f = Section(j, "limbFlash");
    Read(f, "limbFlash", "base", t.limbFlash.base, errors);
    Read(f, "limbFlash", "perDamage", t.limbFlash.perDamage, errors);
    Read(f, "limbFlash", "max", t.limbFlash.max, errors);
    Read(f, "limbFlash", "whitenPerDamage", t.limbFlash.whitenPerDamage, errors);
    Read(f, "limbFlash", "whitenMax", t.limbFlash.whitenMax, errors);
    const json& h = Section(j, "hurt");
    Read(h, "hurt", "flashSeconds", t.hurt.flashSeconds, errors);
    Read(h, "hurt", "flashAlphaBase", t.hurt.flashAlphaBase, errors);
    Read(h, "hurt", "flashAlphaPerDamage", t.hurt.flashAlphaPerDamage, errors);
    Read(h, "hurt", "flashAlphaMax", t.hurt.flashAlphaMax, errors);
    Read(h, "hurt", "lowHealth", t.hurt.lowHealth, errors);
    Read(h, "hurt", "pulsePerSecond", t.hurt.pulsePerSecond, errors);
    Read(h, "hurt", "lowAlphaMin", t.hurt.lowAlphaMin, errors);
    Read(h, "hurt", "lowAlphaMax", t.hurt.lowAlphaMax, errors);
    return t;
}

const ImpactTuning& ImpactTuning::Shared() {
    static const ImpactTuning t = [] {
        json j = json::parse(engine::Resources::LoadText("templates/impact"), nullptr, false);
        std::vector<std::string> errors;
        if (j.is_discarded() || !j.is_object()) errors.push_back("templates/impact.json: not a JSON object; hits use built-in feel");
        // Unparsable text is passed on as null, for which every section is empty, so all defaults
        // stand.
        ImpactTuning out = FromJson(j.is_discarded() ? json() : j, errors);
        for (const std::string& e : errors) engine::Log::Error(e);
        return out;
    }();
    return t;
}

}  // namespace fighters
