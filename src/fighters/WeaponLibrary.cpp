/*
 * Turns the weapon and bullet template texts into definition tables and answers lookups by id or
 * name. A load empties the tables, fills projectiles and effects first and weapons after them,
 * because a ranged weapon is accepted only if its projectile or beam is already in the table. The
 * parse helpers start from a default-made struct and overwrite what the JSON gives. They reject an
 * entry by throwing, which Each turns into one line of the problem list.
 */
#include "fighters/WeaponLibrary.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/JsonValues.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace fighters {
namespace {
using nlohmann::json;
using engine::Color;
using engine::Vector2;

// Problems are collected with the entry they belong to, and the entry is skipped.
struct Problem : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Vector2 Vec2(const json& j, Vector2 fallback) { return engine::Vector2FromJson(j, fallback); }

// A colour must be "#RRGGBB" or "#RRGGBBAA" here: a typo is reported with its entry.
Color ParseColor(const json& j, Color fallback) {
    // A missing key arrives here as a null value, so it takes the fallback. Only text that fails
    // to parse is an error.
    if (!j.is_string()) return fallback;
    std::string s = j.get<std::string>();
    if (auto c = engine::ParseHexColor(s)) return *c;
    throw Problem("bad colour " + s);
}

// Fields are read whatever the shape is, so a piece may carry values its shape has no use for. A
// value of the wrong JSON type throws from the library and rejects the entry like a Problem does.
LookPiece ParsePiece(const json& j) {
    LookPiece p;
    std::string shape = j.value("shape", "rect");
    if (shape == "rect") p.shape = LookPiece::Shape::RECT;
    else if (shape == "circle") p.shape = LookPiece::Shape::CIRCLE;
    else if (shape == "capsule") p.shape = LookPiece::Shape::CAPSULE;
    else if (shape == "polygon") p.shape = LookPiece::Shape::POLYGON;
    else throw Problem("unknown shape " + shape);
    p.size = Vec2(j.value("size", json()), p.size);
    p.radius = j.value("radius", p.radius);
    p.from = Vec2(j.value("from", json()), p.from);
    p.to = Vec2(j.value("to", json()), p.to);
    if (j.contains("points"))
        for (const json& q : j["points"]) p.points.push_back(Vec2(q, {}));
    if (p.shape == LookPiece::Shape::POLYGON && p.points.size() < 3) throw Problem("polygon needs 3 points");
    p.pos = Vec2(j.value("pos", json()), p.pos);
    p.rot = j.value("rot", 0.0f);
    p.color = ParseColor(j.value("color", json()), p.color);
    p.outline = ParseColor(j.value("outline", json()), p.outline);
    // The default width depends on the outline colour, so that must be parsed first: an outline
    // with alpha above 0 and no width given gets 0.04, a fully transparent one gets 0.
    p.outlineWidth = j.value("outlineWidth", p.outline.a > 0 ? 0.04f : 0.0f);
    p.corner = j.value("corner", 0.0f);
    p.order = j.value("order", 0);
    return p;
}

// A value that is not a list gives no pieces, which a weapon rejects but a bullet or effect
// accepts. One bad piece throws through here and costs the whole entry.
std::vector<LookPiece> ParseLook(const json& j) {
    std::vector<LookPiece> out;
    if (j.is_array())
        for (const json& p : j) out.push_back(ParsePiece(p));
    return out;
}

ParticleBurst ParseParticles(const json& j) {
    ParticleBurst b;
    // The defaults have count 0, so a missing burst means no particles.
    if (!j.is_object()) return b;
    b.count = j.value("count", 0);
    b.color = ParseColor(j.value("color", json()), b.color);
    // Falls back to the first colour just parsed, not to the struct's white, so a burst that names
    // one colour keeps to it throughout.
    b.color2 = ParseColor(j.value("color2", json()), b.color);
    b.life = j.value("life", b.life);
    // The vector only carries a pair: x is the minimum speed and y the maximum, 2 and 5 when the
    // key is missing. The size below is packed the same way as start and end.
    Vector2 speed = Vec2(j.value("speed", json()), {b.speedMin, b.speedMax});
    b.speedMin = speed.x;
    b.speedMax = speed.y;
    Vector2 size = Vec2(j.value("size", json()), {b.sizeStart, b.sizeEnd});
    b.sizeStart = size.x;
    b.sizeEnd = size.y;
    b.spread = j.value("spread", b.spread);
    b.gravity = Vec2(j.value("gravity", json()), b.gravity);
    b.damping = j.value("damping", b.damping);
    b.rate = j.value("rate", b.rate);
    return b;
}

ColliderShape ParseCollider(const json& j) {
    ColliderShape c;
    std::string kind = j.value("shape", "box");
    if (kind == "box") c.kind = ColliderShape::Kind::BOX;
    else if (kind == "circle") c.kind = ColliderShape::Kind::CIRCLE;
    else if (kind == "capsule") c.kind = ColliderShape::Kind::CAPSULE;
    else throw Problem("unknown collider " + kind);
    c.size = Vec2(j.value("size", json()), c.size);
    c.center = Vec2(j.value("center", json()), c.center);
    c.radius = j.value("radius", c.radius);
    return c;
}

// Fields read with at() are required and throw when absent; those read with value() are optional.
// The signature flag comes from the list the entry stands in, not from the entry itself.
WeaponDef ParseWeapon(const json& j, bool signature) {
    WeaponDef w;
    w.signature = signature;
    w.id = j.at("id").get<int>();
    w.name = j.at("name").get<std::string>();
    auto type = ParseWeaponType(j.at("type").get<std::string>());
    // Indexing a const json does not check for the key; at() above has already proved that it
    // exists.
    if (!type) throw Problem("unknown type " + j["type"].get<std::string>());
    w.type = *type;
    // A missing gType leaves NORMAL, but one that is present and unknown rejects the weapon.
    if (j.contains("gType")) {
        auto g = ParseGunType(j["gType"].get<std::string>());
        if (!g) throw Problem("unknown gType " + j["gType"].get<std::string>());
        w.gType = *g;
    }
    w.damage = j.at("damage").get<int>();
    w.attackDelay = j.at("attackDelay").get<float>();
    w.recoilForce = j.value("recoilForce", 0.0f);
    w.maxRounds = j.value("maxRounds", 15);
    w.preferedRange = j.at("preferedRange").get<float>();
    w.bullet = j.value("bullet", "");
    w.beam = j.value("beam", "");
    w.muzzle = Vec2(j.value("muzzle", json()), w.muzzle);
    w.flash = ParseParticles(j.value("flash", json()));
    w.aimLaser = j.value("aimLaser", false);
    w.aimLaserColor = ParseColor(j.value("aimLaserColor", json()), w.aimLaserColor);
    w.sound = j.value("sound", "");
    w.mass = j.value("mass", 1.0f);
    if (j.contains("colliders"))
        for (const json& c : j["colliders"]) w.colliders.push_back(ParseCollider(c));
    if (w.colliders.empty()) throw Problem("no collider");
    w.look = ParseLook(j.value("look", json()));
    if (w.look.empty()) throw Problem("no look");
    if (j.contains("glow")) {
        w.glowRadius = j["glow"].value("radius", w.glowRadius);
        w.glowColor = ParseColor(j["glow"].value("color", json()), w.glowColor);
    }
    if (w.attackDelay <= 0) throw Problem("attackDelay must be above 0");
    if (w.maxRounds <= 0) throw Problem("maxRounds must be above 0");
    return w;
}

// Names of other templates (explode, noEffect, freezeObject) are only stored here. They are
// checked once both lists are loaded, so an entry may refer to one further down.
BulletDef ParseBullet(const json& j) {
    BulletDef b;
    b.name = j.at("name").get<std::string>();
    auto type = ParseBulletType(j.at("type").get<std::string>());
    if (!type) throw Problem("unknown type " + j["type"].get<std::string>());
    b.type = *type;
    b.bulletSpeed = j.value("speed", b.bulletSpeed);
    b.damage = j.value("damage", 0);
    b.aliveTime = j.value("aliveTime", 0.0f);
    b.rotateSpeed = j.value("rotateSpeed", 0.0f);
    b.maxLife = j.value("maxLife", 0.0f);
    // An explicit null means no direction, while a missing key keeps the default point. The
    // contains() test is needed because value() with a null default would give null in both cases.
    if (j.contains("direction") && j["direction"].is_null()) b.hasDirection = false;
    else b.directionPoint = Vec2(j.value("direction", json()), b.directionPoint);
    b.collider = ParseCollider(j.at("collider"));
    b.trigger = j.value("trigger", false);
    b.kinematic = j.value("kinematic", false);
    b.mass = j.value("mass", b.mass);
    b.explode = j.value("explode", "");
    b.noEffect = j.value("noEffect", "");
    b.freezeEffect = j.value("freezeEffect", false);
    b.blastSpeed = j.value("blastSpeed", 0.0f);
    b.freezeObject = j.value("freezeObject", "");
    b.look = ParseLook(j.value("look", json()));
    b.particles = ParseParticles(j.value("particles", json()));
    b.sound = j.value("sound", "");
    b.muzzleEffect = j.value("muzzleEffect", "");
    b.madeEffect = j.value("madeEffect", "");
    return b;
}

EffectDef ParseEffect(const json& j) {
    EffectDef e;
    e.name = j.at("name").get<std::string>();
    e.look = ParseLook(j.value("look", json()));
    e.particles = ParseParticles(j.value("particles", json()));
    e.sound = j.value("sound", "");
    // The body is optional, but one that is given must have a collider.
    if (j.contains("body")) {
        e.hasBody = true;
        e.mass = j["body"].value("mass", 1.0f);
        e.collider = ParseCollider(j["body"].at("collider"));
    }
    return e;
}

// Runs f on each entry of the list under key. An absent key is no problem, and a value that is not
// a list is reported once. Each entry has its own try block, so a failure does not stop those
// after it.
template <typename F>
void Each(const json& root, const char* key, std::vector<std::string>& problems, F f) {
    if (!root.contains(key)) return;
    if (!root[key].is_array()) {
        problems.push_back(std::string(key) + ": not a list");
        return;
    }
    int i = 0;
    for (const json& e : root[key]) {
        // The name only labels the problem; an entry that is no object (or a name that is no
        // text) must not throw again inside the handler.
        std::string name = e.is_object() && e.contains("name") && e["name"].is_string() ? e["name"].get<std::string>() : "?";
        try {
            f(e);
        } catch (const std::exception& ex) {
            // The index counts from 0 and failed entries count too, so it is the place in the
            // file's list: a fourth weapon without a picture reads "weapons[3] NAME: no look".
            problems.push_back(std::string(key) + "[" + std::to_string(i) + "] " + name + ": " + ex.what());
        }
        ++i;
    }
}
}  // namespace

WeaponLibrary& WeaponLibrary::instance() {
    // The lambda runs once, on the first call. Nothing under Reload() may call instance(), since
    // re-entering the initialisation of a static is undefined.
    static WeaponLibrary lib = [] {
        WeaponLibrary l;
        l.Reload();
        return l;
    }();
    return lib;
}

void WeaponLibrary::Reload() {
    LoadFromJson(engine::Resources::LoadText("templates/weapons"), engine::Resources::LoadText("templates/bullets"));
}

// Clearing the tables invalidates pointers and references got from earlier lookups, so callers
// must look definitions up again after a load.
std::vector<std::string> WeaponLibrary::LoadFromJson(std::string_view weaponsJson, std::string_view bulletsJson) {
    pool_.clear();
    signatures_.clear();
    bullets_.clear();
    effects_.clear();
    std::vector<std::string> problems;
    // With exceptions turned off, bad syntax gives a discarded value instead of a throw, and the
    // other text can still load. If only the bullets fail, melee weapons survive and ranged ones
    // are rejected.
    json weapons = json::parse(weaponsJson, nullptr, false);
    json bullets = json::parse(bulletsJson, nullptr, false);
    if (weapons.is_discarded() || !weapons.is_object()) problems.push_back("weapons: not a JSON object");
    if (bullets.is_discarded() || !bullets.is_object()) problems.push_back("bullets: not a JSON object");
    if (bullets.is_object()) {
        Each(bullets, "bullets", problems, [&](const json& e) {
            BulletDef b = ParseBullet(e);
            // A repeated name replaces the earlier entry; effects behave the same way.
            bullets_[b.name] = std::move(b);
        });
        Each(bullets, "effects", problems, [&](const json& e) {
            EffectDef f = ParseEffect(e);
            effects_[f.name] = std::move(f);
        });
        // A dangling reference is reported, but the bullet stays in the table.
        for (auto& [name, b] : bullets_) {
            if (!b.explode.empty() && !bullets_.count(b.explode)) problems.push_back(name + ": no bullet " + b.explode);
            if (!b.noEffect.empty() && !effects_.count(b.noEffect)) problems.push_back(name + ": no effect " + b.noEffect);
            if (!b.freezeObject.empty() && !effects_.count(b.freezeObject))
                problems.push_back(name + ": no effect " + b.freezeObject);
            if (b.freezeEffect && b.freezeObject.empty()) problems.push_back(name + ": freezing without ice block");
        }
    }
    // A laser is checked for its beam and other ranged guns for their bullet; melee weapons need
    // neither. The throw reaches Each, so the weapon is left out.
    auto checkRanged = [&](const WeaponDef& w) {
        if (w.type != WEAPON_TYPE::RANGED) return;
        if (w.gType == GUN_TYPE::LASER) {
            if (!Bullet(w.beam)) throw Problem("no beam " + w.beam);
        } else if (!Bullet(w.bullet)) {
            throw Problem("no bullet " + w.bullet);
        }
    };
    if (weapons.is_object()) {
        Each(weapons, "weapons", problems, [&](const json& e) {
            WeaponDef w = ParseWeapon(e, false);
            checkRanged(w);
            // Looks through both lists as filled so far, so an id is unique across them and the
            // first entry keeps it. Signature weapons load second and therefore lose a clash with
            // the pool.
            if (Weapon(w.id)) throw Problem("id used twice");
            pool_.push_back(std::move(w));
        });
        Each(weapons, "signature", problems, [&](const json& e) {
            WeaponDef w = ParseWeapon(e, true);
            checkRanged(w);
            if (Weapon(w.id)) throw Problem("id used twice");
            signatures_.push_back(std::move(w));
        });
    }
    // Only the pool is sorted; signature weapons stay in file order.
    std::sort(pool_.begin(), pool_.end(), [](const WeaponDef& a, const WeaponDef& b) { return a.id < b.id; });
    for (const std::string& p : problems) engine::Log::Error("weapon templates: ", p);
    return problems;
}

const WeaponDef* WeaponLibrary::Weapon(int id) const {
    for (const WeaponDef& w : pool_)
        if (w.id == id) return &w;
    for (const WeaponDef& w : signatures_)
        if (w.id == id) return &w;
    return nullptr;
}

// Names are not checked for duplicates on loading. The pool is searched first, in id order, so the
// lowest pool id with that name wins.
const WeaponDef* WeaponLibrary::WeaponNamed(std::string_view name) const {
    for (const WeaponDef& w : pool_)
        if (w.name == name) return &w;
    for (const WeaponDef& w : signatures_)
        if (w.name == name) return &w;
    return nullptr;
}

const BulletDef* WeaponLibrary::Bullet(std::string_view name) const {
    // The map's std::less<> comparator lets find() take the string_view directly, without building
    // a std::string.
    auto it = bullets_.find(name);
    return it == bullets_.end() ? nullptr : &it->second;
}

const EffectDef* WeaponLibrary::Effect(std::string_view name) const {
    auto it = effects_.find(name);
    return it == effects_.end() ? nullptr : &it->second;
}

}  // namespace fighters
