/*
 * Reads the fighter's JSON definition into a FighterTemplate: limbs and joints, drives, movement
 * and strike timing, and the look. Small helpers convert shapes, pieces, outfits and drives, and
 * FromJson starts from a default-built template and overwrites what the JSON supplies. A value of
 * the wrong type throws out of FromJson; Default catches that, logs it and falls back to an
 * untouched template. Default loads once and shares the result, while FindLimb and Wired look
 * names up in a finished template.
 */
#include "fighters/FighterTemplate.h"

#include "engine/core/JsonValues.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace fighters {
using namespace engine;
using nlohmann::json;

namespace {
// Callers pass a null json for an absent key and rely on the fallback to fill in.
Vector2 Vec(const json& j, Vector2 fallback = {}) { return Vector2FromJson(j, fallback); }
Color ColorOf(const json& j, Color fallback = Color::white()) { return ColorFromJson(j, fallback); }

// An unknown or missing kind becomes a circle without an error. Every field is read whatever the
// kind; when left out, the radius is 0.1, the sweep a full 360 degrees and the outline
// transparent.
SpriteShape ShapeOf(const json& j) {
    SpriteShape s;
    std::string kind = j.value("kind", "circle");
    if (kind == "capsule") s.kind = SpriteShape::Kind::Capsule;
    else if (kind == "polygon") s.kind = SpriteShape::Kind::Polygon;
    else if (kind == "ring") s.kind = SpriteShape::Kind::Ring;
    else if (kind == "rect") s.kind = SpriteShape::Kind::Rect;
    else if (kind == "line") s.kind = SpriteShape::Kind::Line;
    else s.kind = SpriteShape::Kind::Circle;
    json points = j.value("p", json::array());
    for (const json& p : points) s.points.push_back(Vec(p));
    s.radius = j.value("r", 0.1f);
    s.width = j.value("w", 0.0f);
    s.size = Vec(j.value("size", json()), {});
    s.startAngle = j.value("start", 0.0f);
    s.sweep = j.value("sweep", 360.0f);
    s.color = ColorOf(j.value("color", json()));
    s.outline = ColorOf(j.value("outline", json()), Color::clear());
    s.tinted = j.value("tinted", false);
    s.order = j.value("order", 0);
    return s;
}

std::vector<SpriteShape> ShapesOf(const json& j) {
    std::vector<SpriteShape> out;
    for (const json& s : j) out.push_back(ShapeOf(s));
    return out;
}

// Anything but an object, such as the null passed for an absent key, gives a piece with PieceDef's
// own defaults. The order of 19 applies only to an object that doesn't name one.
PieceDef PieceOf(const json& j) {
    PieceDef p;
    if (!j.is_object()) return p;
    p.anchor = j.value("anchor", "");
    p.order = j.value("order", 19);
    p.shapes = ShapesOf(j.value("shapes", json::array()));
    return p;
}

// An outfit without pieces is still added, so positions match the JSON: if the second entry is
// empty, the third stays at index 2.
std::vector<OutfitDef> OutfitsOf(const json& j) {
    std::vector<OutfitDef> out;
    for (const json& o : j) {
        OutfitDef d;
        json pieces = o.value("pieces", json::array());
        for (const json& p : pieces) d.pieces.push_back(PieceOf(p));
        out.push_back(std::move(d));
    }
    return out;
}

// The braces fill DriveDef by position, so limb, force and dampen must stay in the order it
// expects.
DriveDef DriveOf(const json& j) {
    return {j.value("limb", ""), j.value("force", 0.0f), j.value("dampen", 0.0f)};
}
}  // namespace

// Returns the first match when names repeat, or null. The pointer refers into limbs, so adding or
// removing limbs can invalidate it.
const LimbDef* FighterTemplate::FindLimb(const std::string& limbName) const {
    for (const LimbDef& l : limbs)
        if (l.name == limbName) return &l;
    return nullptr;
}

// An unwired field and one wired to an empty name both give an empty string, so callers can't tell
// them apart.
std::string FighterTemplate::Wired(const std::string& field) const {
    auto it = wiring.find(field);
    return it == wiring.end() ? std::string() : it->second;
}

// Most reads pass the field's current value as the fallback, so an absent key keeps the default. A
// key that is present must have the right type: a null or a string where a number belongs throws.
// Limb names in parents, wiring and drives are stored as text and not matched against the limbs
// here.
FighterTemplate FighterTemplate::FromJson(const json& j) {
    FighterTemplate t;
    t.name = j.value("name", t.name);
    t.limbTag = j.value("limbTag", t.limbTag);
    t.limbLayer = j.value("limbLayer", t.limbLayer);
    // A list or map read with get replaces the default as a whole, so the JSON must give it in
    // full; nothing is merged.
    if (j.contains("groundLayers")) t.groundLayers = j["groundLayers"].get<std::vector<std::string>>();
    t.maxHealth = j.value("maxHealth", t.maxHealth);
    t.unarmedAttackDamage = j.value("unarmedAttackDamage", t.unarmedAttackDamage);
    t.bodyColor = ColorOf(j.value("bodyColor", json()), t.bodyColor);
    t.hitColor = ColorOf(j.value("hitColor", json()), t.hitColor);
    t.startColor = ColorOf(j.value("startColor", json()), t.startColor);
    t.deathBurst = j.value("deathBurst", t.deathBurst);
    t.outlineColor = ColorOf(j.value("outlineColor", json()), t.outlineColor);
    t.outlineWidth = j.value("outlineWidth", t.outlineWidth);

    json limbs = j.value("limbs", json::array());
    for (const json& l : limbs) {
        LimbDef d;
        d.name = l.value("name", "");
        d.parent = l.value("parent", "");
        d.from = Vec(l.value("from", json()));
        d.to = Vec(l.value("to", json()));
        // Any shape other than "circle" counts as a capsule.
        d.circle = l.value("shape", "capsule") == "circle";
        d.radius = l.value("radius", d.radius);
        d.mass = l.value("mass", d.mass);
        d.friction = l.value("friction", d.friction);
        d.canHit = l.value("canHit", d.canHit);
        d.canGetHit = l.value("canGetHit", d.canGetHit);
        d.order = l.value("order", d.order);
        // The key's presence alone makes the joint, even if its object is empty. Limits with x -30
        // and y 45 give min -30 and max 45; without limits both are 0.
        if (l.contains("joint")) {
            const json& jd = l["joint"];
            d.joint.present = true;
            Vector2 lim = Vec(jd.value("limits", json()), {0, 0});
            d.joint.min = lim.x;
            d.joint.max = lim.y;
            d.joint.spring = jd.value("spring", 0.0f);
            d.joint.damper = jd.value("damper", 0.0f);
            d.joint.target = jd.value("target", 0.0f);
        }
        t.limbs.push_back(d);
    }
    if (j.contains("wiring")) t.wiring = j["wiring"].get<std::map<std::string, std::string>>();
    if (j.contains("groundedParts")) t.groundedParts = j["groundedParts"].get<std::vector<std::string>>();
    // Held in named variables because items() only refers to the object it walks, and a temporary
    // would be gone before the loop ran.
    json animators = j.value("animators", json::object()), aims = j.value("aims", json::object());
    // Unlike wiring and guard, drives are written key by key, so an entry replaces only the one of
    // the same name.
    for (auto& [k, v] : animators.items()) t.animators[k] = DriveOf(v);
    for (auto& [k, v] : aims.items()) t.aims[k] = DriveOf(v);
    t.aimer = j.value("aimer", t.aimer);
    if (j.contains("guard")) t.guard = j["guard"].get<std::map<std::string, float>>();

    json m = j.value("movement", json::object());
    t.moveForce = m.value("moveForce", t.moveForce);
    t.jumpForce = m.value("jumpForce", t.jumpForce);
    t.attackForce = m.value("attackForce", t.attackForce);
    t.pushBackForce = m.value("pushBackForce", t.pushBackForce);
    t.legTurnDegreesPerSecond = m.value("legTurnDegreesPerSecond", t.legTurnDegreesPerSecond);
    json ka = j.value("keyAim", json::object());
    // A reference into t, so each line both takes its fallback from the template and writes back
    // to it. The strike block below does the same.
    KeyAimTiming& a = t.keyAim;
    a.toleranceDegrees = ka.value("toleranceDegrees", a.toleranceDegrees);
    a.maxWaitSeconds = ka.value("maxWaitSeconds", a.maxWaitSeconds);
    a.nearDegrees = ka.value("nearDegrees", a.nearDegrees);
    a.giveUpSeconds = ka.value("giveUpSeconds", a.giveUpSeconds);
    a.overAim = ka.value("overAim", a.overAim);
    a.maxOverAimDegrees = ka.value("maxOverAimDegrees", a.maxOverAimDegrees);
    json st = j.value("strike", json::object());
    StrikeTiming& k = t.strike;
    k.unarmedSeconds = st.value("unarmedSeconds", k.unarmedSeconds);
    k.driveSeconds = st.value("driveSeconds", k.driveSeconds);
    k.sparkSeconds = st.value("sparkSeconds", k.sparkSeconds);
    k.hipPushes = st.value("hipPushes", k.hipPushes);
    k.weaponForceFactor = st.value("weaponForceFactor", k.weaponForceFactor);
    k.airFactor = st.value("airFactor", k.airFactor);
    k.kneeFactor = st.value("kneeFactor", k.kneeFactor);
    k.followThrough = st.value("followThrough", k.followThrough);
    // Taken only as an array of exactly two; any other shape leaves the default pair without an
    // error. The elements themselves must still be numbers.
    if (st.contains("repeatSeconds") && st["repeatSeconds"].is_array() && st["repeatSeconds"].size() == 2) {
        k.repeatSeconds[0] = st["repeatSeconds"][0].get<float>();
        k.repeatSeconds[1] = st["repeatSeconds"][1].get<float>();
    }
    json h = j.value("heightKeeper", json::object());
    t.desiredHeight = h.value("desiredHeight", t.desiredHeight);
    t.pullUpForce = h.value("pullUpForce", t.pullUpForce);
    t.leadTime = h.value("leadTime", t.leadTime);
    if (j.contains("clips")) t.clips = j["clips"].get<std::map<std::string, std::string>>();

    json look = j.value("look", json::object());
    t.belt = PieceOf(look.value("belt", json()));
    t.healthTint = PieceOf(look.value("healthTint", json()));
    // One JSON object holds both the position and the piece. It defaults to an empty object, not
    // null, so a missing shield still passes PieceOf's object check and gets order 19 with no
    // shapes. The shower works the same way.
    json sh = look.value("shield", json::object());
    t.shieldAt = Vec(sh.value("at", json()));
    t.shield = PieceOf(sh);
    t.buff = PieceOf(look.value("buff", json()));
    json bl = look.value("buffLabel", json::object());
    t.buffLabelAt = Vec(bl.value("at", json()), t.buffLabelAt);
    t.buffLabel = bl.value("text", t.buffLabel);
    t.buffLabelSize = bl.value("size", t.buffLabelSize);
    t.buffLabelColor = ColorOf(bl.value("color", json()), t.buffLabelColor);
    t.claw = PieceOf(look.value("claw", json()));
    json bars = look.value("bars", json::object());
    t.bars.at = Vec(bars.value("at", json()), t.bars.at);
    t.bars.width = bars.value("width", t.bars.width);
    t.bars.height = bars.value("height", t.bars.height);
    t.bars.skillGap = bars.value("skillGap", t.bars.skillGap);
    // The fallbacks for the bar and marker colours are written here, so changing those defaults in
    // the structs has no effect on a template read from JSON.
    t.bars.back = ColorOf(bars.value("back", json()), Color(0, 0, 0, 0.8f));
    t.bars.skillColor = ColorOf(bars.value("skillColor", json()), Color::blue());
    t.bars.order = bars.value("order", t.bars.order);
    json mk = look.value("markers", json::object());
    t.markers.at = Vec(mk.value("at", json()), t.markers.at);
    t.markers.size = mk.value("size", t.markers.size);
    t.markers.sleep = mk.value("sleep", t.markers.sleep);
    t.markers.idle = mk.value("idle", t.markers.idle);
    t.markers.alert = mk.value("alert", t.markers.alert);
    t.markers.sleepColor = ColorOf(mk.value("sleepColor", json()));
    t.markers.idleColor = ColorOf(mk.value("idleColor", json()));
    t.markers.alertColor = ColorOf(mk.value("alertColor", json()), Color::yellow());
    t.markers.order = mk.value("order", t.markers.order);
    json sw = look.value("shower", json::object());
    t.shower = PieceOf(sw);
    t.showerAt = Vec(sw.value("at", json()));
    // Falls back to the position read on the line before, so the two must stay in this order. With
    // at (0, 3) and no from, both points are (0, 3).
    t.showerFrom = Vec(sw.value("from", json()), t.showerAt);
    t.showerTween = sw.value("tween", t.showerTween);
    t.showerHideAfter = sw.value("hideAfter", t.showerHideAfter);

    t.costumes = OutfitsOf(j.value("costumes", json::array()));
    t.heroes = OutfitsOf(j.value("heroes", json::array()));
    return t;
}

// The static is built on the first call and kept for the whole run, a failed load included: later
// calls return the same default template without trying again.
const FighterTemplate& FighterTemplate::Default() {
    static const FighterTemplate t = [] {
        std::string text = Resources::LoadText("fighter");
        // The false turns parse exceptions off, so bad or empty text comes back as a discarded
        // value, which the next check handles together with JSON that isn't an object.
        json j = json::parse(text, nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            Log::Error("fighter template: resource \"fighter\" is missing or not JSON");
            return FighterTemplate{};
        }
        // Valid JSON can still hold a wrong type, such as a shape order of "3" in quotes. The
        // whole template is then dropped for the defaults, so callers never see one that is half
        // filled.
        try {
            return FromJson(j);
        } catch (const nlohmann::json::exception& e) {
            // The start-up check names such faults; this keeps an unchecked caller alive.
            Log::Error("fighter template: ", e.what());
            return FighterTemplate{};
        }
    }();
    return t;
}

}  // namespace fighters
