/*
 * Turns the scenery JSON into per-world surface styles and named prop recipes, then answers
 * lookups on them. Small readers each take one field: a missing key quietly gives the fallback,
 * while a bad value gives the fallback and adds a message, so loading carries on past faults and
 * gathers them all. Shared loads the resource once, on first use, and logs what was gathered.
 * Lookups of worlds and roles fall back to defaults instead of failing, whereas an unknown prop
 * gives null.
 */
#include "gameplay/SceneryStyles.h"

#include <cmath>

#include "engine/core/HexColor.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace gameplay {
namespace {
using nlohmann::json;
using engine::Color;
constexpr const char* kResource = "templates/scenery";

// A string that ParseHexDigits rejects and a value that is not a string end in the same message;
// neither stops the load.
Color Hex(const json& o, const char* key, Color fallback, const std::string& where, std::vector<std::string>& errors) {
    if (!o.contains(key)) return fallback;
    if (o[key].is_string())
        if (auto c = engine::ParseHexDigits(o[key].get<std::string>())) return *c;
    errors.push_back(std::string(kResource) + ": " + where + "." + key + ": must be RRGGBB or RRGGBBAA");
    return fallback;
}

void Fault(const std::string& where, const std::string& what, std::vector<std::string>& errors) {
    errors.push_back(std::string(kResource) + ": " + where + ": " + what);
}

std::string Text(const json& o, const char* key, const std::string& fallback, const std::string& where,
                 std::vector<std::string>& errors) {
    if (!o.contains(key)) return fallback;
    if (o[key].is_string()) return o[key].get<std::string>();
    Fault(where + "." + key, "must be a text", errors);
    return fallback;
}

// Prop shapes are drawn at their props' scale: no recipe needs more than this.
constexpr float kMaxPropNumber = 100;
// The messages below spell these limits out as plain text (100, 64, 16), so a changed constant
// needs its message changed too.
constexpr size_t kMaxPropShapes = 64, kMaxPropPoints = 16;

float Number(const json& o, const char* key, float fallback, const std::string& where, std::vector<std::string>& errors) {
    if (!o.contains(key)) return fallback;
    // The range is tested as a double before narrowing, so a huge value like 1e300 is refused
    // before it becomes a float. Exactly 100 and -100 pass.
    if (o[key].is_number() && std::fabs(o[key].get<double>()) <= kMaxPropNumber) return o[key].get<float>();
    Fault(where + "." + key, "must be a number from -100 to 100", errors);
    return fallback;
}

engine::Vector2 Vec(const json& o, const char* key, engine::Vector2 fallback, const std::string& where,
                    std::vector<std::string>& errors) {
    if (!o.contains(key)) return fallback;
    const json& v = o[key];
    if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number() &&
        std::fabs(v[0].get<double>()) <= kMaxPropNumber && std::fabs(v[1].get<double>()) <= kMaxPropNumber)
        return engine::Vector2FromJson(v);
    Fault(where + "." + key, "must be [x, y] within -100 to 100", errors);
    return fallback;
}

SurfaceStyle ReadSurface(const json& o, const std::string& where, std::vector<std::string>& errors) {
    SurfaceStyle s;
    if (!o.is_object()) {
        Fault(where, "must be an object", errors);
        return s;
    }
    s.pattern = Text(o, "pattern", s.pattern, where, errors);
    s.base = Hex(o, "base", s.base, where, errors);
    s.dark = Hex(o, "dark", s.dark, where, errors);
    s.light = Hex(o, "light", s.light, where, errors);
    s.top = Text(o, "top", s.top, where, errors);
    s.topColor = Hex(o, "topColor", s.topColor, where, errors);
    s.topDark = Hex(o, "topDark", s.topDark, where, errors);
    s.tile = Number(o, "tile", s.tile, where, errors);
    // Number lets through anything from -100 to 100, so zero, negative and tiny tiles are caught
    // here: -3 is reported and becomes 4, and so is 0.5 itself.
    if (s.tile <= 0.5f) {
        errors.push_back(std::string(kResource) + ": " + where + ".tile: must be above 0.5");
        s.tile = 4;
    }
    return s;
}

// Reads every field whatever the kind, so a bad "radius" is reported even on a rect. A faulty
// shape is still returned, with defaults in place of the bad fields.
PropShape ReadShape(const json& o, const std::string& where, std::vector<std::string>& errors) {
    PropShape p;
    if (!o.is_object()) {
        Fault(where, "must be an object", errors);
        return p;
    }
    std::string kind = Text(o, "shape", "rect", where, errors);
    // A missing "shape" counts as rect; an unknown word is reported and leaves the default kind.
    if (kind == "rect") p.kind = PropShape::Kind::RECT;
    else if (kind == "circle") p.kind = PropShape::Kind::CIRCLE;
    else if (kind == "capsule") p.kind = PropShape::Kind::CAPSULE;
    else if (kind == "polygon") p.kind = PropShape::Kind::POLYGON;
    else errors.push_back(std::string(kResource) + ": " + where + ".shape: \"" + kind + "\" is not rect, circle, capsule or polygon");
    p.pos = Vec(o, "pos", p.pos, where, errors);
    p.size = Vec(o, "size", p.size, where, errors);
    p.from = Vec(o, "from", p.from, where, errors);
    p.to = Vec(o, "to", p.to, where, errors);
    p.radius = Number(o, "radius", p.radius, where, errors);
    p.rotation = Number(o, "rot", p.rotation, where, errors);
    p.corner = Number(o, "corner", p.corner, where, errors);
    if (o.contains("points")) {
        // An oversized list is dropped whole, not cut short: a polygon with 17 points is reported
        // here and again below, because its list stays empty.
        if (!o["points"].is_array() || o["points"].size() > kMaxPropPoints) {
            Fault(where + ".points", "must be a list of at most 16 points", errors);
        } else {
            for (size_t k = 0; k < o["points"].size(); ++k) {
                // Vec reads by key, so the bare point is wrapped in a one-key object. A bad point
                // is stored as the default vector, which keeps later points at their own index.
                json holder = {{"p", o["points"][k]}};
                p.points.push_back(Vec(holder, "p", {}, where + ".points[" + std::to_string(k) + "]", errors));
            }
        }
    }
    if (p.kind == PropShape::Kind::POLYGON && p.points.size() < 3)
        errors.push_back(std::string(kResource) + ": " + where + ".points: a polygon needs 3 points");
    p.color = Hex(o, "color", p.color, where, errors);
    p.outline = Hex(o, "outline", p.outline, where, errors);
    return p;
}

}  // namespace

// Tries the asked role, then "ground", then a default style. The static fallback keeps the
// returned reference valid after the call.
const SurfaceStyle& WorldStyle::Role(const std::string& role) const {
    static const SurfaceStyle fallback;
    auto it = roles.find(role);
    if (it != roles.end()) return it->second;
    it = roles.find("ground");
    return it != roles.end() ? it->second : fallback;
}

const SceneryStyles& SceneryStyles::Shared() {
    static const SceneryStyles shared = [] {
        std::vector<std::string> errors;
        // With exceptions turned off, bad JSON comes back as a discarded value, which is swapped
        // for an empty object below so that FromJson can still run.
        json j = json::parse(engine::Resources::LoadText(kResource), nullptr, false);
        if (j.is_discarded()) errors.push_back(std::string(kResource) + ": does not parse as JSON");
        SceneryStyles s = FromJson(j.is_discarded() ? json::object() : j, errors);
        for (const std::string& e : s.errors_) engine::Log::Error(e);
        return s;
    }();
    return shared;
}

SceneryStyles SceneryStyles::FromJson(const json& j, std::vector<std::string>& errors) {
    SceneryStyles s;
    // Being a static const lvalue, this lets the next line bind a reference to either choice
    // without copying the worlds.
    static const json none = json::array();
    const json& worlds = j.is_object() && j.contains("worlds") && j["worlds"].is_array() ? j["worlds"] : none;
    for (size_t i = 0; i < worlds.size(); ++i) {
        const json& w = worlds[i];
        std::string where = "worlds[" + std::to_string(i) + "]";
        WorldStyle ws;
        if (!w.is_object()) {
            Fault(where, "must be an object", errors);
            // A faulty entry still takes its slot, since worlds are looked up by position;
            // skipping entry 2 would give world 2 the style of world 3.
            s.worlds_.push_back(std::move(ws));
            continue;
        }
        ws.name = Text(w, "name", "", where, errors);
        ws.outline = Hex(w, "outline", ws.outline, where, errors);
        // Roles the file leaves out are not stored, so Role can send them to "ground".
        for (const char* role : {"ground", "platform", "wall", "deco"})
            if (w.contains(role)) ws.roles[role] = ReadSurface(w[role], where + "." + role, errors);
        s.worlds_.push_back(std::move(ws));
    }
    if (s.worlds_.size() < 7) errors.push_back(std::string(kResource) + ": worlds: needs one entry per world (7)");
    if (j.is_object() && j.contains("props") && !j["props"].is_object()) Fault("props", "must be an object", errors);
    if (j.is_object() && j.contains("props") && j["props"].is_object())
        for (auto& [name, shapes] : j["props"].items()) {
            // A rejected recipe is not stored, so Prop returns null for it. An empty list is
            // accepted and gives a pointer to an empty vector.
            if (!shapes.is_array() || shapes.size() > kMaxPropShapes) {
                Fault("props." + name, "must be a list of at most 64 shapes", errors);
                continue;
            }
            std::vector<PropShape> list;
            for (size_t k = 0; k < shapes.size(); ++k)
                list.push_back(ReadShape(shapes[k], "props." + name + "[" + std::to_string(k) + "]", errors));
            s.props_[name] = std::move(list);
        }
    // Copies the whole list, including entries the caller added beforehand; that is how Shared
    // gets to log its parse error.
    s.errors_ = errors;
    return s;
}

const WorldStyle& SceneryStyles::World(int world) const {
    static const WorldStyle fallback;
    // The negative test must come before the cast to size_t below, which would turn -1 into a huge
    // index.
    if (world < 0 || world >= static_cast<int>(worlds_.size())) return fallback;
    return worlds_[static_cast<size_t>(world)];
}

// The pointer refers into this object's own table, so it must not outlive the object.
const std::vector<PropShape>* SceneryStyles::Prop(const std::string& name) const {
    auto it = props_.find(name);
    return it == props_.end() ? nullptr : &it->second;
}

std::vector<std::string> SceneryStyles::PropNames() const {
    std::vector<std::string> names;
    for (auto& [n, p] : props_) names.push_back(n);
    return names;
}

}  // namespace gameplay
