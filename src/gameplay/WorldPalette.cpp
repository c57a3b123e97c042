/*
 * Turns the worlds table into WorldLook records and works out each one's luminance band. Shared
 * loads the text once and passes it to FromJson, which has LookOf read one entry at a time and
 * then decides whether to keep it. Problems with colours, numbers and world entries are gathered
 * as texts in one list, and reading goes on with fallbacks, so a single run reports many mistakes.
 * Shared logs that list after the whole table is read.
 */
#include "gameplay/WorldPalette.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/JsonValues.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "fighters/FighterContrast.h"

namespace gameplay {
using namespace engine;
using nlohmann::json;

namespace {
const std::vector<std::string> kKinds{"peaks", "hills", "city", "mesas", "pines", "towers", "volcano", "sea", "palms", "trunks"};

// Reads one optional field at a time. A missing key quietly gives the fallback; a key with an
// unusable value gives the fallback too, but adds an error that starts with `where`.
struct Reader {
    std::string where;
    std::vector<std::string>& errors;
    Color ColorAt(const json& j, const char* key, Color fallback) {
        if (!j.contains(key)) return fallback;
        // No real colour has negative channels, so getting this one back means the value was
        // unreadable. The caller's fallback could not serve as the marker, since the table may
        // rightly hold that same colour.
        Color none(-1, -1, -1, -1);
        Color c = ColorFromJson(j[key], none);
        if (c == none) {
            errors.push_back(where + ": \"" + key + "\" is not a colour");
            return fallback;
        }
        return c;
    }
    float Number(const json& j, const char* key, float fallback) {
        if (!j.contains(key)) return fallback;
        if (!j[key].is_number()) {
            errors.push_back(where + ": \"" + key + "\" must be a number");
            return fallback;
        }
        return j[key].get<float>();
    }
};

WorldLook LookOf(const json& w, std::vector<std::string>& errors) {
    WorldLook look;
    // A missing number becomes -1, which FromJson then rejects as out of range.
    look.world = w.value("world", -1);
    Reader r{"worlds.json world " + std::to_string(look.world), errors};
    look.name = w.value("name", std::string());
    const json sky = w.value("sky", json::array());
    if (!sky.is_array() || sky.size() != 2) errors.push_back(r.where + ": \"sky\" must be [top, horizon]");
    else {
        look.skyTop = ColorFromJson(sky[0], Color::black());
        look.skyHorizon = ColorFromJson(sky[1], look.skyTop);
    }
    if (w.contains("sun") && w["sun"].is_object()) {
        const json& s = w["sun"];
        look.hasSun = true;
        look.sunAt = {r.Number(s, "x", 0.5f), r.Number(s, "y", 0.5f)};
        look.sunRadius = r.Number(s, "radius", 2);
        look.sunColor = r.ColorAt(s, "color", Color::white());
        // Needs sunColor already read: without a "glow" the sun gets its own colour at 0.2 alpha.
        look.sunGlow = r.ColorAt(s, "glow", look.sunColor.WithAlpha(0.2f));
    }
    look.stars = static_cast<int>(r.Number(w, "stars", 0));
    if (w.contains("aurora") && w["aurora"].is_object()) {
        const json& a = w["aurora"];
        look.hasAurora = true;
        look.auroraColor = r.ColorAt(a, "color", Color::green());
        look.auroraColor2 = r.ColorAt(a, "color2", look.auroraColor);
        look.auroraY = r.Number(a, "y", 0.75f);
        look.auroraHeight = r.Number(a, "height", 0.15f);
    }
    if (w.contains("grid") && w["grid"].is_object()) {
        look.hasGrid = true;
        look.gridColor = r.ColorAt(w["grid"], "color", Color::white().WithAlpha(0.2f));
        look.gridSpacing = std::max(0.5f, r.Number(w["grid"], "spacing", 4));
    }
    const json layers = w.value("layers", json::array());
    for (size_t i = 0; i < layers.size(); ++i) {
        const json& l = layers[i];
        Reader lr{r.where + " layer " + std::to_string(i), errors};
        BackdropLayer layer;
        layer.kind = l.value("kind", std::string("hills"));
        // An unknown kind is reported but the layer stays as hills, so the layers after it keep
        // their place in the order.
        if (std::find(kKinds.begin(), kKinds.end(), layer.kind) == kKinds.end()) {
            errors.push_back(lr.where + ": unknown kind \"" + layer.kind + "\"");
            layer.kind = "hills";
        }
        // Each colour falls back on the one before it, so these three lines must stay in order. A
        // layer that gives only "color" has the same colour for top and accent.
        layer.color = lr.ColorAt(l, "color", look.skyHorizon);
        layer.top = lr.ColorAt(l, "top", layer.color);
        layer.accent = lr.ColorAt(l, "accent", layer.top);
        layer.parallax = std::clamp(lr.Number(l, "parallax", 0.1f), 0.0f, 1.0f);
        layer.base = lr.Number(l, "base", 0);
        layer.height = std::max(0.1f, lr.Number(l, "height", 8));
        layer.wavelength = std::max(0.5f, lr.Number(l, "wavelength", 10));
        layer.seed = static_cast<int>(lr.Number(l, "seed", 1));
        look.layers.push_back(layer);
    }
    if (w.contains("weather") && w["weather"].is_object()) {
        const json& wt = w["weather"];
        look.weather = wt.value("kind", std::string());
        look.weatherColor = r.ColorAt(wt, "color", Color::white().WithAlpha(0.5f));
        // Applies only when a weather object is present: no "count" gives 40, 1000 is cut to 400
        // and -5 becomes 0.
        look.weatherCount = std::clamp(static_cast<int>(r.Number(wt, "count", 40)), 0, 400);
        look.weatherSpeed = r.Number(wt, "speed", 1);
        look.weatherSize = r.Number(wt, "size", 0.2f);
    }
    // The band fighters must stand out from: the sky and every layer's body colours.
    std::vector<Color> large{look.skyTop, look.skyHorizon};
    for (const BackdropLayer& l : look.layers) large.insert(large.end(), {l.color, l.top});
    // Starts inside out so that the first luminance, being within 0 to 1, sets both ends.
    // Luminances of 0.2, 0.5 and 0.35 give a band of 0.2 to 0.5. The two sky colours are in the
    // list even when there are no layers.
    look.bandMin = 1;
    look.bandMax = 0;
    for (Color c : large) {
        float lum = fighters::FighterContrast::Luminance(c);
        look.bandMin = std::min(look.bandMin, lum);
        look.bandMax = std::max(look.bandMax, lum);
    }
    return look;
}
}  // namespace

WorldPalette WorldPalette::FromJson(const json& j) {
    WorldPalette p;
    // A root that is not an object and a missing "worlds" key both end as null here, so the array
    // test below reports them alike.
    const json worlds = j.is_object() ? j.value("worlds", json()) : json();
    if (!worlds.is_array()) {
        p.errors_.push_back("worlds.json: no \"worlds\" list");
        return p;
    }
    for (const json& w : worlds) {
        if (!w.is_object()) {
            p.errors_.push_back("worlds.json: a world is not an object");
            continue;
        }
        // Field errors are added before the world number is checked, so even an entry that is then
        // dropped has its fields reported.
        WorldLook look = LookOf(w, p.errors_);
        if (look.world < 0 || look.world >= kWorlds) {
            p.errors_.push_back("worlds.json: \"world\" " + std::to_string(look.world) + " is not 0 to 6");
            continue;
        }
        // The first entry for a world wins and later ones are dropped.
        if (p.Find(look.world)) {
            p.errors_.push_back("worlds.json: world " + std::to_string(look.world) + " appears twice");
            continue;
        }
        p.worlds_.push_back(std::move(look));
    }
    // Runs after the whole list, since the entries may come in any order. A world 3 mistyped as 9
    // gives two errors: 9 is not 0 to 6, and 3 is missing.
    for (int w = 0; w < kWorlds; ++w)
        if (!p.Find(w)) p.errors_.push_back("worlds.json: world " + std::to_string(w) + " is missing");
    return p;
}

const WorldPalette& WorldPalette::Shared() {
    // Built on the first call and kept for the rest of the run, so the errors are logged once.
    static const WorldPalette p = [] {
        // The last argument turns off parse exceptions: broken text comes back as a discarded
        // value, is replaced by null and ends as an empty palette with an error.
        json j = json::parse(Resources::LoadText("worlds"), nullptr, false);
        WorldPalette out = FromJson(j.is_discarded() ? json() : j);
        for (const std::string& e : out.errors()) Log::Error(e);
        return out;
    }();
    return p;
}

// The pointer goes into worlds_ and would dangle if the list grew. The shared palette is const
// once built, so pointers from it stay good.
const WorldLook* WorldPalette::Find(int world) const {
    for (const WorldLook& w : worlds_)
        if (w.world == world) return &w;
    return nullptr;
}

}  // namespace gameplay
