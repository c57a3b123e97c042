/*
 * Reads an arena layout from JSON into a LayoutDef and reports what is wrong with it in words a
 * level author can act on. FromJson drives the work: it reads the header fields and the bounds,
 * then the pieces, props and spawn points, and last the hazards, whose details HazardBuilder
 * checks. The bounds have to come before the rest because positions are tested against them. A
 * shared Reader adds each problem to the caller's error list and reading goes on, so one pass can
 * show many mistakes. The definition is returned even when incomplete, so a caller has to look at
 * the error list before using it.
 */
#include "gameplay/LayoutDef.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

#include "gameplay/hazards/HazardBuilder.h"

namespace gameplay {
namespace {
using nlohmann::json;
using engine::Vector2;

// The curve names a layout may use, matched exactly, including case. The error text for "curve" in
// FromJson repeats this list and has to change with it.
constexpr std::pair<const char*, engine::Ease> kEases[] = {
    {"Linear", engine::Ease::Linear},       {"EaseIn", engine::Ease::EaseIn},
    {"EaseOut", engine::Ease::EaseOut},     {"EaseInOut", engine::Ease::EaseInOut},
    {"BackIn", engine::Ease::BackIn},       {"BackOut", engine::Ease::BackOut},
    {"BounceOut", engine::Ease::BounceOut}, {"ElasticOut", engine::Ease::ElasticOut},
};

// The role decides two things further down: "ground" ties the piece to its name, and "deco" makes
// it not solid by default.
const char* const kRoles[] = {"ground", "platform", "wall", "deco"};

// Collects the problems of one file, each naming the field it is about.
class Reader {
public:
    Reader(const std::string& file, std::vector<std::string>& errors) : file_(file), errors_(errors) {}

    // A message reads file, field, problem, for example "a.json: pieces[2].pos: is missing".
    void Error(const std::string& field, const std::string& what) { errors_.push_back(file_ + ": " + field + ": " + what); }

    // Returns true only if a value was read. Otherwise out keeps what it held, so a default set
    // beforehand survives. An optional key that is absent returns false without an error.
    bool Int(const json& o, const char* key, const std::string& field, int& out, bool required = true) {
        // The key has to be tested first: reading a missing key from a const JSON object with []
        // is undefined in this library.
        if (!o.contains(key)) {
            if (required) Error(field, "is missing");
            return false;
        }
        const json& v = o[key];
        // A number written with a decimal point fails here, even 3.0.
        if (!v.is_number_integer()) {
            Error(field, "must be a whole number");
            return false;
        }
        out = v.get<int>();
        return true;
    }
    // Takes the value itself, not an object and a key, so callers test for presence first.
    bool Number(const json& v, const std::string& field, float& out) {
        if (!v.is_number()) {
            Error(field, "must be a number");
            return false;
        }
        out = v.get<float>();
        return true;
    }
    bool Vec(const json& o, const char* key, const std::string& field, Vector2& out, bool required = true) {
        if (!o.contains(key)) {
            if (required) Error(field, "is missing");
            return false;
        }
        const json& v = o[key];
        // The size is checked before the elements, so v[0] and v[1] are not touched on a shorter
        // array.
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
            Error(field, "must be [x, y]");
            return false;
        }
        out = {v[0].get<float>(), v[1].get<float>()};
        return true;
    }
    bool Text(const json& o, const char* key, const std::string& field, std::string& out, bool required = true) {
        if (!o.contains(key)) {
            if (required) Error(field, "is missing");
            return false;
        }
        // An empty text counts as an error, also for optional fields: leave the key out instead.
        if (!o[key].is_string() || o[key].get<std::string>().empty()) {
            Error(field, "must be a non-empty text");
            return false;
        }
        out = o[key].get<std::string>();
        return true;
    }

    // A number already read must lie in [min, max] (a float turns 1e39 into infinity, which fails too).
    bool Within(const std::string& field, float v, float min, float max) {
        // Both limits are allowed values. NaN and infinity fail at the finite test.
        if (std::isfinite(v) && v >= min && v <= max) return true;
        Error(field, "must be from " + Shown(min) + " to " + Shown(max));
        return false;
    }
    // A point must lie inside the layout's bounds.
    bool Inside(const std::string& field, Vector2 v, const LayoutDef& def) {
        // A point exactly on the edge counts as inside.
        if (std::isfinite(v.x) && std::isfinite(v.y) && v.x >= def.boundsMinX && v.x <= def.boundsMaxX &&
            v.y >= def.boundsMinY && v.y <= def.boundsMaxY)
            return true;
        Error(field, "must lie inside the bounds [" + Shown(def.boundsMinX) + ", " + Shown(def.boundsMaxX) + ", " +
                         Shown(def.boundsMinY) + ", " + Shown(def.boundsMaxY) + "]");
        return false;
    }
    bool Count(const std::string& field, size_t n, size_t max) {
        if (n <= max) return true;
        Error(field, "has " + std::to_string(n) + " entries; at most " + std::to_string(max) + " are allowed");
        return false;
    }
    static std::string Shown(float v) {
        // A stream prints 45 as "45", where std::to_string would give "45.000000" in the messages.
        std::ostringstream s;
        s << v;
        return s.str();
    }

private:
    // Both members are references, so the file name and the error list must outlive the reader; in
    // FromJson they belong to the caller.
    const std::string& file_;
    std::vector<std::string>& errors_;
};

void ReadPieces(const json& j, Reader& r, LayoutDef& def) {
    if (!j.contains("pieces") || !j["pieces"].is_array() || j["pieces"].empty()) {
        r.Error("pieces", "must be a non-empty array");
        return;
    }
    // A list over the limit is not read at all, which keeps one mistake from producing a flood of
    // messages.
    if (!r.Count("pieces", j["pieces"].size(), LayoutDef::kMaxPieces)) return;
    bool anyGround = false;
    for (size_t i = 0; i < j["pieces"].size(); ++i) {
        const json& p = j["pieces"][i];
        std::string at = "pieces[" + std::to_string(i) + "]";
        if (!p.is_object()) {
            r.Error(at, "must be an object");
            continue;
        }
        // A piece with faulty fields is still added at the end of the loop, with its defaults in
        // place of what could not be read. Only an entry that is not an object is skipped.
        LayoutPiece piece;
        // The name is searched for marker words anywhere inside it, not as whole words. "bottom
        // ledge" is turned down because it holds "bot".
        r.Text(p, "name", at + ".name", piece.name);
        if (r.Text(p, "role", at + ".role", piece.role) &&
            std::find(std::begin(kRoles), std::end(kRoles), piece.role) == std::end(kRoles))
            r.Error(at + ".role", "\"" + piece.role + "\" is not ground, platform, wall or deco");
        // A child whose name holds "ground" gets the ground behaviour, so the name must agree
        // with the role.
        bool namedGround = piece.name.find("ground") != std::string::npos;
        // Both directions are errors: a wall named "ground left" and a ground piece named "ledge".
        // The search is case-sensitive, so "Ground" does not count. A piece whose role could not
        // be read is left out of this test.
        if (!piece.role.empty() && namedGround != (piece.role == "ground"))
            r.Error(at + ".name", "\"" + piece.name + "\": names holding \"ground\" are for ground pieces only, and every ground piece needs one");
        anyGround = anyGround || piece.role == "ground";
        // The spawn lists and the slide are found by child name.
        for (const char* reserved : {"player", "bot", "weapon", "tweener"})
            if (piece.name.find(reserved) != std::string::npos)
                r.Error(at + ".name", "\"" + piece.name + "\" holds \"" + reserved + "\", which marks spawn points and the slide");
        if (r.Vec(p, "pos", at + ".pos", piece.pos)) r.Inside(at + ".pos", piece.pos, def);
        // Without a shape, or with one that is not a proper text, the piece is treated as a box
        // and needs a size.
        std::string shape = "box";
        if (p.contains("shape")) r.Text(p, "shape", at + ".shape", shape);
        if (shape == "box") {
            piece.shape = LayoutPiece::Shape::BOX;
            if (r.Vec(p, "size", at + ".size", piece.size)) {
                // A size gets at most one message: the sign is tested first, then the width, and
                // the height only if the width passed.
                if (piece.size.x <= 0 || piece.size.y <= 0) r.Error(at + ".size", "must be positive");
                else if (r.Within(at + ".size", piece.size.x, 0, LayoutDef::kMaxSize)) r.Within(at + ".size", piece.size.y, 0, LayoutDef::kMaxSize);
            }
        } else if (shape == "polygon") {
            piece.shape = LayoutPiece::Shape::POLYGON;
            // A missing list becomes a JSON null, which fails the array test, so it gets the same
            // message as a list of the wrong length.
            const json& pts = p.value("points", json());
            if (!pts.is_array() || pts.size() < 3 || pts.size() > 8) {
                r.Error(at + ".points", "a polygon needs 3 to 8 points [x, y]");
            } else {
                for (size_t k = 0; k < pts.size(); ++k) {
                    // Vec reads from an object by key, so the bare array element is wrapped in a
                    // small one to pass through the same check.
                    json holder = {{"p", pts[k]}};
                    Vector2 v;
                    std::string pt = at + ".points[" + std::to_string(k) + "]";
                    // Only valid points are kept. A triangle with one bad point ends up with two,
                    // and the error list then says why.
                    if (r.Vec(holder, "p", pt, v) && r.Within(pt, v.x, -LayoutDef::kMaxSize, LayoutDef::kMaxSize) &&
                        r.Within(pt, v.y, -LayoutDef::kMaxSize, LayoutDef::kMaxSize))
                        piece.points.push_back(v);
                }
            }
        } else {
            r.Error(at + ".shape", "\"" + shape + "\" is not box or polygon");
        }
        if (p.contains("rotation") && r.Number(p["rotation"], at + ".rotation", piece.rotation))
            r.Within(at + ".rotation", piece.rotation, -LayoutDef::kMaxRotation, LayoutDef::kMaxRotation);
        // The role sets the default and an explicit "solid" overrides it, so a deco piece can be
        // made solid and a wall passable.
        piece.solid = piece.role != "deco";
        if (p.contains("solid")) {
            if (p["solid"].is_boolean()) piece.solid = p["solid"].get<bool>();
            else r.Error(at + ".solid", "must be true or false");
        }
        def.pieces.push_back(std::move(piece));
    }
    if (!anyGround) r.Error("pieces", "needs at least one ground piece");
}

void ReadProps(const json& j, Reader& r, LayoutDef& def) {
    // Props may be left out entirely, unlike pieces, spawns and hazards.
    if (!j.contains("props")) return;
    if (!j["props"].is_array()) {
        r.Error("props", "must be an array");
        return;
    }
    if (!r.Count("props", j["props"].size(), LayoutDef::kMaxProps)) return;
    for (size_t i = 0; i < j["props"].size(); ++i) {
        const json& p = j["props"][i];
        std::string at = "props[" + std::to_string(i) + "]";
        if (!p.is_object()) {
            r.Error(at, "must be an object");
            continue;
        }
        LayoutProp prop;
        r.Text(p, "prop", at + ".prop", prop.prop);
        if (r.Vec(p, "pos", at + ".pos", prop.pos)) r.Inside(at + ".pos", prop.pos, def);
        // Without a scale the prop keeps its default. Zero and negative values get their own
        // message, and only positive ones are held to the upper limit.
        if (p.contains("scale") && r.Number(p["scale"], at + ".scale", prop.scale)) {
            if (prop.scale <= 0) r.Error(at + ".scale", "must be positive");
            else r.Within(at + ".scale", prop.scale, 0, LayoutDef::kMaxScale);
        }
        // Both flags go through one loop: the pair holds the key and a pointer to the field, so
        // writing through the pointer changes the prop itself.
        for (auto [key, flag] : {std::pair{"flip", &prop.flip}, std::pair{"front", &prop.front}}) {
            if (!p.contains(key)) continue;
            if (p[key].is_boolean()) *flag = p[key].get<bool>();
            else r.Error(at + "." + key, "must be true or false");
        }
        def.props.push_back(std::move(prop));
    }
}

// Spawn points are listed left to right, so that a level's "positionid" counts the same way
// as the game's sorted lists.
void ReadSpawns(const json& j, Reader& r, LayoutDef& def) {
    if (!j.contains("spawns") || !j["spawns"].is_object()) {
        r.Error("spawns", "must be an object with player, bot and weapon lists");
        return;
    }
    // One row per spawn list: its key, how many points it may hold, and where they go.
    struct Kind {
        const char* key;
        size_t min, max;
        std::vector<LayoutSpawn>* out;
    };
    // A layout needs 2 to 8 player points, 4 to 6 bot points and 3 to 8 weapon points. A list
    // outside its range is skipped whole, and the next one is still read.
    for (const Kind& k : {Kind{"player", 2, 8, &def.players}, Kind{"bot", 4, 6, &def.bots}, Kind{"weapon", 3, 8, &def.weapons}}) {
        std::string at = std::string("spawns.") + k.key;
        const json& list = j["spawns"].value(k.key, json());
        if (!list.is_array() || list.size() < k.min || list.size() > k.max) {
            r.Error(at, "must list " + std::to_string(k.min) + " to " + std::to_string(k.max) + " points [x, y]");
            continue;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            json holder = {{"p", list[i]}};
            // The name is made of the list's key and the position in the file, such as "bot 0". It
            // carries the marker words that piece names are forbidden to hold.
            LayoutSpawn s{std::string(k.key) + " " + std::to_string(i), {}};
            if (!r.Vec(holder, "p", at + "[" + std::to_string(i) + "]", s.pos)) continue;
            if (!r.Inside(at + "[" + std::to_string(i) + "]", s.pos, def)) continue;
            // The comparison is with the last point that was kept, and equal x is allowed: -8, 3,
            // 3 passes, while -8, 3, 1 reports the third. A point out of order is still added
            // after its error.
            if (!k.out->empty() && s.pos.x < k.out->back().pos.x)
                r.Error(at + "[" + std::to_string(i) + "]", "points must be listed from left to right");
            k.out->push_back(s);
        }
    }
}

}  // namespace

// An unknown name returns false and leaves out as it was, so the definition keeps its default
// curve.
bool EaseFromName(const std::string& name, engine::Ease& out) {
    for (auto& [n, e] : kEases)
        if (name == n) {
            out = e;
            return true;
        }
    return false;
}

LayoutDef LayoutDef::FromJson(const json& j, const std::string& file, std::vector<std::string>& errors) {
    LayoutDef def;
    def.file = file;
    Reader r(file, errors);
    // Nothing below can be read from something other than an object, so this is the only problem
    // that ends the reading early.
    if (!j.is_object()) {
        r.Error("(root)", "must be a JSON object");
        return def;
    }
    r.Int(j, "prefabID", "prefabID", def.prefabID);
    if (def.prefabID < 0) r.Error("prefabID", "must not be negative");
    // The range is tested only if a number was read, so a missing world gets one message and not
    // two.
    if (r.Int(j, "prefabWorld", "prefabWorld", def.prefabWorld) && (def.prefabWorld < 0 || def.prefabWorld >= kWorldCount))
        r.Error("prefabWorld", "must be a world from 0 to 6");
    if (j.contains("title")) r.Text(j, "title", "title", def.title);
    std::string curve;
    if (r.Text(j, "curve", "curve", curve) && !EaseFromName(curve, def.curve))
        r.Error("curve", "\"" + curve + "\" is not an easing curve (Linear, EaseIn, EaseOut, EaseInOut, BackIn, BackOut, BounceOut, ElasticOut)");

    const json& b = j.value("bounds", json());
    // All four entries must be numbers before they are fetched below, because get throws on
    // another type.
    if (!b.is_array() || b.size() != 4 || !std::all_of(b.begin(), b.end(), [](const json& v) { return v.is_number(); })) {
        r.Error("bounds", "must be [minX, maxX, minY, maxY]");
    } else {
        def.boundsMinX = b[0].get<float>();
        def.boundsMaxX = b[1].get<float>();
        def.boundsMinY = b[2].get<float>();
        def.boundsMaxY = b[3].get<float>();
        // Once one value fails, near stays false and the && skips the remaining checks, so the
        // bounds are reported once.
        bool near = true;
        for (float v : {def.boundsMinX, def.boundsMaxX, def.boundsMinY, def.boundsMaxY})
            near = near && r.Within("bounds", v, -LayoutDef::kMaxExtent, LayoutDef::kMaxExtent);
        // Broken bounds are named once; the points are then held to the widest bounds allowed.
        if (!near) {
            // With the rejected values left in place, nearly each point could fail against them
            // and bury the real mistake.
            def.boundsMinX = def.boundsMinY = -LayoutDef::kMaxExtent;
            def.boundsMaxX = def.boundsMaxY = LayoutDef::kMaxExtent;
        }
        else if (def.boundsMinX >= def.boundsMaxX || def.boundsMinY >= def.boundsMaxY) r.Error("bounds", "each minimum must be below its maximum");
    }
    ReadPieces(j, r, def);
    ReadProps(j, r, def);
    ReadSpawns(j, r, def);

    if (!j.contains("hazards") || !j["hazards"].is_array()) {
        r.Error("hazards", "must be an array (empty when the layout has none)");
    } else {
        // The hazards are kept as raw JSON; this loop only checks them.
        def.hazards = j["hazards"];
        r.Count("hazards", def.hazards.size(), LayoutDef::kMaxHazards);
        // With too many hazards the excess is reported above, and only the entries up to the limit
        // are examined.
        for (size_t i = 0; i < def.hazards.size() && i < LayoutDef::kMaxHazards; ++i) {
            std::string at = "hazards[" + std::to_string(i) + "]";
            const json& h = def.hazards[i];
            // The kind is settled first, so Validate receives only objects with a text there.
            if (!h.is_object() || !h.contains("kind") || !h["kind"].is_string())
                r.Error(at + ".kind", "every hazard needs a \"kind\" text");
            else {
                std::vector<std::string> found = hazards::HazardBuilder::Validate(h, file + ": " + at);
                // The position is fetched only when Validate found nothing. This relies on
                // Validate reporting an absent or non-numeric x or y, since the reads here do not
                // test for it.
                if (found.empty()) r.Inside(at + ".x, y", {h["x"].get<float>(), h["y"].get<float>()}, def);
                // These messages go straight into the list and not through Reader::Error, because
                // Validate was already given the file and the entry to name.
                for (std::string& e : found) errors.push_back(std::move(e));
            }
        }
    }
    return def;
}

}  // namespace gameplay
