/*
 * Reads the scenery styles, per-world surfaces and named prop shapes, from a JSON resource into
 * one shared object built on first use. The readers collect errors with the path of the offending
 * entry, such as worlds[2].ground.base, and carry on with defaults, so one pass can report several
 * mistakes. The lookups at the end hand out references or pointers into the loaded data and have
 * an answer for unknown worlds, roles and props.
 */
#include "gameplay/SceneryStyles.h"

#include "engine/core/HexColor.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace gameplay {
namespace {
using nlohmann::json;
using engine::Color;
constexpr const char* kResource = "templates/scenery";

Color Hex(const json& o, const char* key, Color fallback, const std::string& where, std::vector<std::string>& errors) {
    // A missing key is normal and silent; only a key that is present but unusable is reported.
    if (!o.contains(key)) return fallback;
    // A value that isn't a string and a string that doesn't parse both fall through to the error
    // below.
    if (o[key].is_string())
        if (auto c = engine::ParseHexDigits(o[key].get<std::string>())) return *c;
    errors.push_back(std::string(kResource) + ": " + where + "." + key + ": must be RRGGBB or RRGGBBAA");
    return fallback;
}

SurfaceStyle ReadSurface(const json& o, const std::string& where, std::vector<std::string>& errors) {
    SurfaceStyle s;
    s.pattern = o.value("pattern", s.pattern);
    s.base = Hex(o, "base", s.base, where, errors);
    s.dark = Hex(o, "dark", s.dark, where, errors);
    s.light = Hex(o, "light", s.light, where, errors);
    s.top = o.value("top", s.top);
    s.topColor = Hex(o, "topColor", s.topColor, where, errors);
    s.topDark = Hex(o, "topDark", s.topDark, where, errors);
    s.tile = o.value("tile", s.tile);
    // SceneryLook divides a box's size by this to count its tiles, so zero must not get through
    // and a tiny value would mean a flood of sprites. Exactly 0.5 is rejected too.
    if (s.tile <= 0.5f) {
        errors.push_back(std::string(kResource) + ": " + where + ".tile: must be above 0.5");
        s.tile = 4;
    }
    return s;
}

PropShape ReadShape(const json& o, const std::string& where, std::vector<std::string>& errors) {
    PropShape p;
    // A shape without a kind is a rectangle. An unknown kind is reported and keeps PropShape's
    // default kind.
    std::string kind = o.value("shape", "rect");
    if (kind == "rect") p.kind = PropShape::Kind::RECT;
    else if (kind == "circle") p.kind = PropShape::Kind::CIRCLE;
    else if (kind == "capsule") p.kind = PropShape::Kind::CAPSULE;
    else if (kind == "polygon") p.kind = PropShape::Kind::POLYGON;
    else errors.push_back(std::string(kResource) + ": " + where + ".shape: \"" + kind + "\" is not rect, circle, capsule or polygon");
    // The fields are read whatever the kind is; PropLook picks the ones that its kind uses.
    p.pos = engine::Vector2FromJson(o.value("pos", json()), p.pos);
    p.size = engine::Vector2FromJson(o.value("size", json()), p.size);
    p.from = engine::Vector2FromJson(o.value("from", json()), p.from);
    p.to = engine::Vector2FromJson(o.value("to", json()), p.to);
    p.radius = o.value("radius", p.radius);
    p.rotation = o.value("rot", p.rotation);
    p.corner = o.value("corner", p.corner);
    if (o.contains("points") && o["points"].is_array())
        for (const json& q : o["points"]) p.points.push_back(engine::Vector2FromJson(q));
    // Reported only: the shape still goes into the prop's list with the points it has.
    if (p.kind == PropShape::Kind::POLYGON && p.points.size() < 3)
        errors.push_back(std::string(kResource) + ": " + where + ".points: a polygon needs 3 points");
    p.color = Hex(o, "color", p.color, where, errors);
    p.outline = Hex(o, "outline", p.outline, where, errors);
    return p;
}

}  // namespace

const SurfaceStyle& WorldStyle::Role(const std::string& role) const {
    static const SurfaceStyle fallback;
    auto it = roles.find(role);
    if (it != roles.end()) return it->second;
    // A role the world doesn't define borrows its ground surface, and a world without ground gets
    // the built-in defaults.
    it = roles.find("ground");
    return it != roles.end() ? it->second : fallback;
}

const SceneryStyles& SceneryStyles::Shared() {
    // A local static is initialised once, even if several threads arrive together, so the resource
    // is read and its errors are logged a single time.
    static const SceneryStyles shared = [] {
        std::vector<std::string> errors;
        json j = json::parse(engine::Resources::LoadText(kResource), nullptr, false);
        if (j.is_discarded()) errors.push_back(std::string(kResource) + ": does not parse as JSON");
        // Text that doesn't parse is replaced by an empty object. The log then also shows the
        // error about too few worlds, and every lookup falls back.
        SceneryStyles s = FromJson(j.is_discarded() ? json::object() : j, errors);
        for (const std::string& e : s.errors_) engine::Log::Error(e);
        return s;
    }();
    return shared;
}

SceneryStyles SceneryStyles::FromJson(const json& j, std::vector<std::string>& errors) {
    SceneryStyles s;
    // value() returns a temporary; binding it to a const reference keeps it alive to the end of
    // the function.
    const json& worlds = j.value("worlds", json::array());
    for (size_t i = 0; i < worlds.size(); ++i) {
        const json& w = worlds[i];
        std::string where = "worlds[" + std::to_string(i) + "]";
        WorldStyle ws;
        ws.name = w.value("name", "");
        ws.outline = Hex(w, "outline", ws.outline, where, errors);
        // Absent roles are left out of the map rather than stored as defaults, which is what lets
        // Role fall back to the ground.
        for (const char* role : {"ground", "platform", "wall", "deco"})
            if (w.contains(role)) ws.roles[role] = ReadSurface(w[role], where + "." + role, errors);
        s.worlds_.push_back(std::move(ws));
    }
    // A short list is reported but kept; World answers for the missing indices.
    if (s.worlds_.size() < 7) errors.push_back(std::string(kResource) + ": worlds: needs one entry per world (7)");
    if (j.contains("props") && j["props"].is_object())
        for (auto& [name, shapes] : j["props"].items()) {
            std::vector<PropShape> list;
            for (size_t k = 0; k < shapes.size(); ++k)
                list.push_back(ReadShape(shapes[k], "props." + name + "[" + std::to_string(k) + "]", errors));
            s.props_[name] = std::move(list);
        }
    // Includes whatever the caller had already put in errors, so Shared's parse error is logged
    // along with the rest.
    s.errors_ = errors;
    return s;
}

const WorldStyle& SceneryStyles::World(int world) const {
    static const WorldStyle fallback;
    // The negative test comes first, as the cast below would turn -1 into a huge index. With seven
    // worlds, 0 to 6 are valid and 7 gets the default style.
    if (world < 0 || world >= static_cast<int>(worlds_.size())) return fallback;
    return worlds_[static_cast<size_t>(world)];
}

const std::vector<PropShape>* SceneryStyles::Prop(const std::string& name) const {
    auto it = props_.find(name);
    // Null means there is no such prop, which differs from a prop with an empty shape list. The
    // pointer refers into this object's map, so it must not outlive the object.
    return it == props_.end() ? nullptr : &it->second;
}

std::vector<std::string> SceneryStyles::PropNames() const {
    std::vector<std::string> names;
    for (auto& [n, p] : props_) names.push_back(n);
    return names;
}

}  // namespace gameplay
