/*
 * Turns the worlds table into checked WorldLook records and hands them out by world number. Shared
 * parses the text on its first call, FromJson walks the list, and LookOf reads one world through
 * Reader objects that append to one common error list. A bad field costs only that field, which
 * falls back to a default. An entry is dropped when it is not an object, its number is outside 0
 * to 6 or the number is already taken. A palette therefore comes back even from a broken table,
 * and callers must expect Find to return null.
 */
#include "gameplay/WorldPalette.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/JsonValues.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "fighters/FighterContrast.h"

namespace gameplay {
using namespace engine;
using nlohmann::json;

namespace {
// A layer kind outside this list is reported and becomes "hills", so a new kind has to be added
// here before a table can use it.
const std::vector<std::string> kKinds{"peaks", "hills", "city", "mesas", "pines", "towers", "volcano", "sea", "palms", "trunks"};

// The backdrop is drawn every frame: these bound its cost and keep its numbers sane.
constexpr int kMaxStars = 500, kMaxLayers = 8, kMaxWeather = 400;
constexpr float kMaxNumber = 1000;

// Reads the fields of one part of a world; a wrong type or a number out of range is an error
// naming the world and the field, and the field keeps its default.
struct Reader {
    // Prefix of each message, such as "worlds.json world 3 layer 2".
    std::string where;
    // A reference, so the readers for the file, a world and its layers all add to the caller's
    // list in reading order.
    std::vector<std::string>& errors;
    void Error(const char* key, const std::string& what) { errors.push_back(where + ": \"" + key + "\" " + what); }
    Color ColorAt(const json& j, const char* key, Color fallback) {
        // An absent field is not an error. The test must come first, because indexing a const json
        // with a missing key is undefined.
        if (!j.contains(key)) return fallback;
        // No real colour has negative channels, so getting this one back means the read failed.
        // Passing the caller's fallback instead would hide the error.
        Color none(-1, -1, -1, -1);
        Color c = ColorFromJson(j[key], none);
        if (c == none) {
            Error(key, "is not a colour");
            return fallback;
        }
        return c;
    }
    float Number(const json& j, const char* key, float fallback, float min = -kMaxNumber, float max = kMaxNumber) {
        if (!j.contains(key)) return fallback;
        if (!j[key].is_number()) {
            Error(key, "must be a number");
            return fallback;
        }
        // The range is checked in double, before narrowing, since converting a double too large
        // for float is undefined.
        double v = j[key].get<double>();
        // NaN compares false with both bounds and would slip through without the isfinite test.
        // The bounds themselves are allowed.
        if (!std::isfinite(v) || v < min || v > max) {
            Error(key, "must be from " + Shown(min) + " to " + Shown(max));
            return fallback;
        }
        return static_cast<float>(v);
    }
    int Whole(const json& j, const char* key, int fallback, int min, int max) {
        if (!j.contains(key)) return fallback;
        // 3.0 is refused, as JSON stores it as a float. Comparing as double catches big values
        // before they wrap: 4294967297 would turn into 1 as a 32-bit int.
        if (!j[key].is_number_integer() || j[key].get<double>() < min || j[key].get<double>() > max) {
            Error(key, "must be a whole number from " + std::to_string(min) + " to " + std::to_string(max));
            return fallback;
        }
        return j[key].get<int>();
    }
    std::string Text(const json& j, const char* key, const std::string& fallback) {
        if (!j.contains(key)) return fallback;
        if (!j[key].is_string()) {
            Error(key, "must be a text");
            return fallback;
        }
        return j[key].get<std::string>();
    }
    // The member as an object, or null (an error when it is there but not one).
    const json* Object(const json& j, const char* key) {
        if (!j.contains(key)) return nullptr;
        if (!j[key].is_object()) {
            Error(key, "must be an object");
            return nullptr;
        }
        // Points into the caller's json, so it is valid only as long as that value lives.
        return &j[key];
    }
    // Trims the six decimals of to_string: 0.5 goes from "0.500000" to "0.5", and 100 from
    // "100.000000" through "100." to "100". The point stops the search, so the zeros of 100 itself
    // stay.
    static std::string Shown(float v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }
};

// Reading order matters: the number comes first because it names the world in later messages, the
// sky comes before the layers because they borrow its horizon colour, and the band comes last
// because it needs them all.
WorldLook LookOf(const json& w, std::vector<std::string>& errors) {
    WorldLook look;
    Reader top{"worlds.json", errors};
    // The wide range lets a wrong number such as 9 through, so FromJson can quote it. A missing
    // number becomes -1, which FromJson rejects.
    look.world = top.Whole(w, "world", -1, -1000000, 1000000);
    Reader r{"worlds.json world " + std::to_string(look.world), errors};
    look.name = r.Text(w, "name", std::string());
    // A missing sky becomes an empty list and fails the size test, so unlike the other parts it is
    // required.
    const json sky = w.value("sky", json::array());
    if (!sky.is_array() || sky.size() != 2) errors.push_back(r.where + ": \"sky\" must be [top, horizon]");
    else {
        // Gives the two entries names, so ColorAt can say which one is bad.
        json pair = {{"top", sky[0]}, {"horizon", sky[1]}};
        look.skyTop = r.ColorAt(pair, "top", Color::black());
        look.skyHorizon = r.ColorAt(pair, "horizon", look.skyTop);
    }
    // The object's presence switches the sun on: an empty {} gives a white one of radius 2 in mid
    // view. Aurora and grid work the same way.
    if (const json* s = r.Object(w, "sun")) {
        look.hasSun = true;
        look.sunAt = {r.Number(*s, "x", 0.5f, -1, 2), r.Number(*s, "y", 0.5f, -1, 2)};
        look.sunRadius = r.Number(*s, "radius", 2, 0, 100);
        look.sunColor = r.ColorAt(*s, "color", Color::white());
        look.sunGlow = r.ColorAt(*s, "glow", look.sunColor.WithAlpha(0.2f));
    }
    look.stars = r.Whole(w, "stars", 0, 0, kMaxStars);
    if (const json* a = r.Object(w, "aurora")) {
        look.hasAurora = true;
        look.auroraColor = r.ColorAt(*a, "color", Color::green());
        look.auroraColor2 = r.ColorAt(*a, "color2", look.auroraColor);
        look.auroraY = r.Number(*a, "y", 0.75f, -1, 2);
        look.auroraHeight = r.Number(*a, "height", 0.15f, 0, 2);
    }
    if (const json* g = r.Object(w, "grid")) {
        look.hasGrid = true;
        look.gridColor = r.ColorAt(*g, "color", Color::white().WithAlpha(0.2f));
        look.gridSpacing = r.Number(*g, "spacing", 4, 0.5f, 100);
    }
    const json layers = w.value("layers", json::array());
    if (!layers.is_array() || layers.size() > static_cast<size_t>(kMaxLayers))
        r.Error("layers", "must be a list of at most " + std::to_string(kMaxLayers) + " layers");
    // A list that is too long still yields its first layers: of 10, layers 0 to 7 are read. The
    // is_array test guards the indexing, which throws on an object.
    for (size_t i = 0; layers.is_array() && i < layers.size() && i < static_cast<size_t>(kMaxLayers); ++i) {
        const json& l = layers[i];
        Reader lr{r.where + " layer " + std::to_string(i), errors};
        if (!l.is_object()) {
            errors.push_back(lr.where + ": must be an object");
            // Later layers move up a place, so an index in a message can differ from the one in
            // look.layers.
            continue;
        }
        BackdropLayer layer;
        layer.kind = lr.Text(l, "kind", std::string("hills"));
        if (std::find(kKinds.begin(), kKinds.end(), layer.kind) == kKinds.end()) {
            errors.push_back(lr.where + ": unknown kind \"" + layer.kind + "\"");
            layer.kind = "hills";
        }
        // Each colour falls back to the one before it, so a layer with only "color" uses it for
        // all three.
        layer.color = lr.ColorAt(l, "color", look.skyHorizon);
        layer.top = lr.ColorAt(l, "top", layer.color);
        layer.accent = lr.ColorAt(l, "accent", layer.top);
        layer.parallax = lr.Number(l, "parallax", 0.1f, 0, 1);
        layer.base = lr.Number(l, "base", 0, -100, 100);
        layer.height = lr.Number(l, "height", 8, 0.1f, 100);
        layer.wavelength = lr.Number(l, "wavelength", 10, 0.5f, 1000);
        layer.seed = lr.Whole(l, "seed", 1, 0, 1000000);
        look.layers.push_back(layer);
    }
    // Without a "kind" the name stays empty, which means no weather, even though the count becomes
    // 40.
    if (const json* wt = r.Object(w, "weather")) {
        look.weather = r.Text(*wt, "kind", std::string());
        look.weatherColor = r.ColorAt(*wt, "color", Color::white().WithAlpha(0.5f));
        look.weatherCount = r.Whole(*wt, "count", 40, 0, kMaxWeather);
        look.weatherSpeed = r.Number(*wt, "speed", 1, 0, 100);
        look.weatherSize = r.Number(*wt, "size", 0.2f, 0, 10);
    }
    // The band fighters must stand out from: the sky and every layer's body colours.
    std::vector<Color> large{look.skyTop, look.skyHorizon};
    for (const BackdropLayer& l : look.layers) large.insert(large.end(), {l.color, l.top});
    // Starts inverted so the first colour sets both ends: 0.3 gives 0.3 to 0.3, then 0.6 widens it
    // to 0.3 to 0.6.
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
    // value() throws on anything but an object, so another root becomes null and gets the error
    // below.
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
        WorldLook look = LookOf(w, p.errors_);
        if (look.world < 0 || look.world >= kWorlds) {
            p.errors_.push_back("worlds.json: \"world\" " + std::to_string(look.world) + " is not 0 to 6");
            continue;
        }
        // The first entry of a number wins. The look must not be in the list yet, or it would find
        // itself.
        if (p.Find(look.world)) {
            p.errors_.push_back("worlds.json: world " + std::to_string(look.world) + " appears twice");
            continue;
        }
        p.worlds_.push_back(std::move(look));
    }
    // Dropped entries count as missing too: a 9 typed for 3 gives both "9 is not 0 to 6" and "3 is
    // missing".
    for (int w = 0; w < kWorlds; ++w)
        if (!p.Find(w)) p.errors_.push_back("worlds.json: world " + std::to_string(w) + " is missing");
    return p;
}

// The static is built once, on the first call, so errors are logged once and later changes to the
// table are not picked up.
const WorldPalette& WorldPalette::Shared() {
    static const WorldPalette p = [] {
        // With exceptions off, broken text gives a discarded value, which is passed on as null and
        // reported as having no list.
        json j = json::parse(Resources::LoadText("worlds"), nullptr, false);
        WorldPalette out = FromJson(j.is_discarded() ? json() : j);
        for (const std::string& e : out.errors()) Log::Error(e);
        return out;
    }();
    return p;
}

// The pointer leads into worlds_, so it must not outlive the palette.
const WorldLook* WorldPalette::Find(int world) const {
    for (const WorldLook& w : worlds_)
        if (w.world == world) return &w;
    return nullptr;
}

}  // namespace gameplay
