/*
 * Checks the game's JSON templates for structure, types and ranges, and gathers the faults as text
 * instead of stopping at the first. A check for one document makes a JsonChecker, turns away a
 * document of the wrong top-level type, then walks the tree with small helpers that add their
 * problems to that same checker under the path of the value. Names that point elsewhere, such as
 * limbs, layouts and effects, are looked up as well. CheckAll loads the templates, runs the checks
 * and appends the errors of the readers that check themselves; an empty list means no fault was
 * found.
 */
#include "app/TemplateCheck.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <set>

#include "engine/core/JsonChecker.h"
#include "engine/core/Resources.h"
#include "data/LevelTable.h"
#include "fighters/ImpactTuning.h"
#include "gameplay/LayoutLibrary.h"
#include "gameplay/SceneryStyles.h"
#include "gameplay/WorldPalette.h"

namespace app {
using engine::JsonChecker;
using nlohmann::json;
using Need = JsonChecker::Need;

namespace {
// No tuning value comes near this; anything beyond is a typo or an attack on the physics.
constexpr double kAnyNumber = 1e6;
// Masses, sizes and forces Box2D simulates stably at the game's scale.
constexpr double kMinMass = 0.01, kMaxMass = 1000;
// The lower bound applies to colliders and limb radii. Drawn shapes are checked from 0 instead.
constexpr double kMinSize = 0.001, kMaxSize = 100;
// Bounds offsets in both directions, and also serves as the upper limit for a weapon's
// preferedRange and for desiredHeight.
constexpr double kMaxCoordinate = 1000;
// Also the ceiling for joint springs and dampers, bullet speed and emitter start speed, so
// changing it moves those limits too.
constexpr double kMaxForce = 1e5;
// Every limb costs joints and contacts each step; more than this would slow a fight to a crawl.
constexpr size_t kMaxLimbs = 24;
// Every fighter carries every costume and hero outfit (hidden), so these bound its object count.
constexpr size_t kMaxOutfits = 64, kMaxPieces = 16, kMaxShapes = 32, kMaxShapePoints = 16;
// CheckFighter writes the same 1000 out for a limb's own order, so the two have to be changed
// together.
constexpr long long kMaxOrder = 1000;
// The campaign: 7 worlds; a level's bots and weapons; a spawn list holds at most 8 points.
constexpr size_t kMaxWorlds = 7, kMaxLevels = 100, kMaxMissions = 3, kMaxBots = 16;
// Used both as the highest positionid and as the largest number of weapons a level may list.
constexpr long long kMaxSpawn = 8;

// Gate for documents whose top is an object. On false the caller has to return at once, because
// the checks after it look up keys in j. A discarded value is what json::parse gives for bad
// syntax when exceptions are off; it is not an object either, so it lands in the same branch and
// only the message differs.
bool Root(JsonChecker& c, const json& j) {
    if (!j.is_object()) {
        c.Problem("", j.is_discarded() ? "missing or not valid JSON" : "expected an object at the top");
        return false;
    }
    // A coarse limit for the whole document, so that numbers in fields without a range of their
    // own are bounded too.
    c.NumbersWithin(j, kAnyNumber);
    return true;
}

// Checks one physics collider, with `at` as its full path. Weapon colliders arrive as raw array
// elements, so the object test has to be made here; the other callers pass what c.Object gave
// them.
void Collider(JsonChecker& c, const json& col, const std::string& at) {
    if (!col.is_object()) {
        c.Problem(at, "expected an object");
        return;
    }
    c.Choice(col, at, "shape", {"box", "circle", "capsule"});
    c.Vector(col, at, "size", kMinSize, kMaxSize);
    c.Vector(col, at, "center", -kMaxCoordinate, kMaxCoordinate);
    c.Number(col, at, "radius", kMinSize, kMaxSize);
}

// Checks the optional list of drawn pieces under `parent.key`, at most 256 of them. A piece that
// is not an object is reported and skipped, so the rest of the list is still checked.
void Look(JsonChecker& c, const json& parent, const std::string& at, const char* key) {
    const json* look = c.Array(parent, at, key, 0, 256);
    if (!look) return;
    for (size_t i = 0; i < look->size(); ++i) {
        // The inner call appends the key and the outer one the index, so a problem points at the
        // exact piece.
        std::string p = JsonChecker::Path(JsonChecker::Path(at, key), i);
        const json& piece = (*look)[i];
        if (!piece.is_object()) {
            c.Problem(p, "expected an object");
            continue;
        }
        c.Choice(piece, p, "shape", {"rect", "circle", "capsule", "polygon"});
        c.Vector(piece, p, "size", 0, kMaxSize);
        c.Number(piece, p, "radius", 0, kMaxSize);
        c.Text(piece, p, "color");
        c.Text(piece, p, "outline");
    }
}

// Checks a burst given as `particles` or, failing that, as `flash`. With only `flash` present the
// first lookup gives null, the second finds it, and the path ends in `flash`. When `particles` is
// an object, `flash` is not looked at.
void Particles(JsonChecker& c, const json& parent, const std::string& at) {
    const json* b = c.Object(parent, at, "particles");
    if (!b) b = c.Object(parent, at, "flash");
    if (!b) return;
    std::string p = JsonChecker::Path(at, parent.contains("particles") ? "particles" : "flash");
    c.Integer(*b, p, "count", 0, 1000);
    c.Number(*b, p, "life", 0, 60);
    c.Number(*b, p, "rate", 0, 1000);
}

// Checks one shape of a fighter's decoration. The same fields and limits apply whatever the kind,
// and a new kind has to be added to the list here before a template can use it.
void Shape(JsonChecker& c, const json& shape, const std::string& at) {
    if (!shape.is_object()) {
        c.Problem(at, "expected an object");
        return;
    }
    c.Choice(shape, at, "kind", {"circle", "capsule", "polygon", "ring", "rect", "line"});
    c.Points(shape, at, "p", 0, kMaxShapePoints, -kMaxCoordinate, kMaxCoordinate);
    c.Number(shape, at, "r", 0, kMaxSize);
    c.Number(shape, at, "w", 0, kMaxSize);
    c.Vector(shape, at, "size", 0, kMaxSize);
    // Both angles are signed and may reach one full turn either way.
    c.Number(shape, at, "start", -360, 360);
    c.Number(shape, at, "sweep", -360, 360);
    c.Color(shape, at, "color");
    c.Color(shape, at, "outline");
    c.Bool(shape, at, "tinted");
    c.Integer(shape, at, "order", -kMaxOrder, kMaxOrder);
}

// A decoration in a limb's frame: `parent.key`, or `parent` itself when key is null.
void Piece(JsonChecker& c, const json& parent, const std::string& at, const char* key, const std::set<std::string>& limbs) {
    // Array elements come in with a null key and have not been tested yet, which is why the object
    // test below is still needed. With a key, a missing piece gives null and is simply left out.
    const json* piece = key ? c.Object(parent, at, key) : &parent;
    std::string p = key ? JsonChecker::Path(at, key) : at;
    if (!piece) return;
    if (!piece->is_object()) {
        c.Problem(p, "expected an object");
        return;
    }
    // An empty anchor is accepted. The lookup is also skipped when no limb names were gathered, so
    // one broken limb list does not make every anchor look wrong as well.
    if (const json* anchor = c.Text(*piece, p, "anchor"))
        if (!anchor->get_ref<const std::string&>().empty() && !limbs.empty() && !limbs.count(anchor->get<std::string>()))
            c.Problem(JsonChecker::Path(p, "anchor"), "names no limb");
    c.Integer(*piece, p, "order", -kMaxOrder, kMaxOrder);
    if (const json* shapes = c.Array(*piece, p, "shapes", 0, kMaxShapes))
        for (size_t i = 0; i < shapes->size(); ++i) Shape(c, (*shapes)[i], JsonChecker::Path(JsonChecker::Path(p, "shapes"), i));
}

// Shared by costumes and heroes. The limits multiply: 64 outfits of 16 pieces with 32 shapes each
// allow 32768 shapes per list, so raising any one of them raises the total by the same factor.
void Outfits(JsonChecker& c, const json& j, const char* key, const std::set<std::string>& limbs) {
    const json* outfits = c.Array(j, "", key, 0, kMaxOutfits);
    if (!outfits) return;
    for (size_t i = 0; i < outfits->size(); ++i) {
        std::string p = JsonChecker::Path(key, i);
        const json& o = (*outfits)[i];
        if (!o.is_object()) {
            c.Problem(p, "expected an object");
            continue;
        }
        // Each element is itself the piece, hence the null key; Piece reports an element that is
        // not an object.
        if (const json* pieces = c.Array(o, p, "pieces", 0, kMaxPieces))
            for (size_t k = 0; k < pieces->size(); ++k) Piece(c, (*pieces)[k], JsonChecker::Path(JsonChecker::Path(p, "pieces"), k), nullptr, limbs);
    }
}

// Checks the optional `look` block. Its parts are optional too, so a template may name just those
// it changes.
void FighterLook(JsonChecker& c, const json& j, const std::set<std::string>& limbs) {
    const json* look = c.Object(j, "", "look");
    if (!look) return;
    // Piece covers the anchor, order and shapes these six have in common. The shield and the
    // shower are looked up again below for the fields that only they have.
    for (const char* piece : {"belt", "healthTint", "shield", "buff", "claw", "shower"}) Piece(c, *look, "look", piece, limbs);
    if (const json* sh = c.Object(*look, "look", "shield")) c.Vector(*sh, "look.shield", "at", -kMaxCoordinate, kMaxCoordinate);
    if (const json* sw = c.Object(*look, "look", "shower")) {
        c.Vector(*sw, "look.shower", "at", -kMaxCoordinate, kMaxCoordinate);
        c.Vector(*sw, "look.shower", "from", -kMaxCoordinate, kMaxCoordinate);
        c.Number(*sw, "look.shower", "tween", 0, 60);
        c.Number(*sw, "look.shower", "hideAfter", 0, 60);
    }
    // The label, bars and markers do not go through Piece: they are checked field by field, with
    // no anchor or shapes.
    if (const json* bl = c.Object(*look, "look", "buffLabel")) {
        c.Vector(*bl, "look.buffLabel", "at", -kMaxCoordinate, kMaxCoordinate);
        c.Text(*bl, "look.buffLabel", "text");
        c.Number(*bl, "look.buffLabel", "size", 0, kMaxSize);
        c.Color(*bl, "look.buffLabel", "color");
    }
    if (const json* bars = c.Object(*look, "look", "bars")) {
        c.Vector(*bars, "look.bars", "at", -kMaxCoordinate, kMaxCoordinate);
        for (const char* k : {"width", "height", "skillGap"}) c.Number(*bars, "look.bars", k, 0, kMaxSize);
        c.Color(*bars, "look.bars", "back");
        c.Color(*bars, "look.bars", "skillColor");
        c.Integer(*bars, "look.bars", "order", -kMaxOrder, kMaxOrder);
    }
    if (const json* mk = c.Object(*look, "look", "markers")) {
        c.Vector(*mk, "look.markers", "at", -kMaxCoordinate, kMaxCoordinate);
        c.Number(*mk, "look.markers", "size", 0, kMaxSize);
        for (const char* k : {"sleep", "idle", "alert"}) c.Text(*mk, "look.markers", k);
        for (const char* k : {"sleepColor", "idleColor", "alertColor"}) c.Color(*mk, "look.markers", k);
        c.Integer(*mk, "look.markers", "order", -kMaxOrder, kMaxOrder);
    }
}

// Checks a map of freely named drives, each of which must name the limb it acts on. Unlike Piece,
// this makes no exception for an empty set of limbs and would report every drive, so call it only
// once names have been gathered.
void Drives(JsonChecker& c, const json& j, const char* key, const std::set<std::string>& limbs) {
    const json* drives = c.Object(j, "", key);
    if (!drives) return;
    for (auto it = drives->begin(); it != drives->end(); ++it) {
        std::string p = JsonChecker::Path(key, it.key());
        if (!it.value().is_object()) {
            c.Problem(p, "expected an object");
            continue;
        }
        if (const json* limb = c.Text(it.value(), p, "limb", Need::Required))
            if (!limbs.count(limb->get<std::string>())) c.Problem(JsonChecker::Path(p, "limb"), "names no limb");
        c.Number(it.value(), p, "force", 0, kMaxForce);
        c.Number(it.value(), p, "dampen", 0, kMaxForce);
    }
}
}  // namespace

// The limbs are checked first because the wiring, grounded parts, drives, look and outfits all
// refer to them by name. Keep that order: a check moved ahead of the limb loop would see an empty
// set and skip its name lookups.
std::vector<std::string> TemplateCheck::CheckFighter(const json& j, const std::string& file) {
    JsonChecker c(file);
    if (!Root(c, j)) return c.problems();
    for (const char* k : {"name", "limbTag", "limbLayer", "aimer"}) c.Text(j, "", k);
    c.Texts(j, "", "groundLayers", 32);
    c.Integer(j, "", "maxHealth", 1, 1000000);
    c.Integer(j, "", "unarmedAttackDamage", 0, 1000000);
    for (const char* k : {"bodyColor", "hitColor", "startColor", "outlineColor"}) c.Color(j, "", k);
    c.Number(j, "", "deathBurst", 0, kMaxForce);
    c.Number(j, "", "outlineWidth", 0, 10);
    // Grows in file order, so inside the loop it holds the limbs up to the current one, and after
    // it the names of the whole body.
    std::set<std::string> names;
    if (const json* limbs = c.Array(j, "", "limbs", 1, kMaxLimbs, Need::Required)) {
        for (size_t i = 0; i < limbs->size(); ++i) {
            std::string p = JsonChecker::Path("limbs", i);
            const json& l = (*limbs)[i];
            if (!l.is_object()) {
                c.Problem(p, "expected an object");
                continue;
            }
            const json* name = c.Text(l, p, "name", Need::Required, true);
            // insert().second is false when the name is already in the set. The name goes in
            // before the parent is tested, so from here on the limb can find itself there.
            if (name && !names.insert(name->get<std::string>()).second) c.Problem(JsonChecker::Path(p, "name"), "used twice");
            // The parent must come earlier, so the body is built root first and has no loops.
            const json* parent = c.Text(l, p, "parent", i == 0 ? Need::Optional : Need::Required);
            if (parent) {
                std::string pn = parent->get<std::string>();
                // The root may leave out its parent or give an empty one; anything else is
                // reported.
                if (i == 0 && !pn.empty()) c.Problem(JsonChecker::Path(p, "parent"), "the first limb is the root");
                // Looking in the set alone would let a limb be its own parent, since its name was
                // just added, so that case is compared separately. For limbs A, B, C in that
                // order, B may hang on A; B on C fails because C is not in the set yet, and B on B
                // fails the comparison.
                if (i > 0 && (pn.empty() || (name && pn == name->get<std::string>()) || !names.count(pn)))
                    c.Problem(JsonChecker::Path(p, "parent"), "must name an earlier limb");
            }
            c.Vector(l, p, "from", -kMaxCoordinate, kMaxCoordinate, Need::Required);
            c.Vector(l, p, "to", -kMaxCoordinate, kMaxCoordinate, Need::Required);
            c.Choice(l, p, "shape", {"capsule", "circle"});
            c.Number(l, p, "radius", kMinSize, kMaxSize);
            c.Number(l, p, "mass", kMinMass, kMaxMass);
            c.Number(l, p, "friction", 0, 100);
            c.Bool(l, p, "canHit");
            c.Bool(l, p, "canGetHit");
            c.Integer(l, p, "order", -1000, 1000);
            if (const json* joint = c.Object(l, p, "joint")) {
                std::string jp = JsonChecker::Path(p, "joint");
                // Indexing both ends relies on Vector returning a pointer only for a pair of
                // numbers. Only a reversed pair is refused: [30, -30] is reported, while equal
                // limits such as [0, 0] pass.
                if (const json* lim = c.Vector(*joint, jp, "limits", -360, 360))
                    if ((*lim)[0].get<double>() > (*lim)[1].get<double>())
                        c.Problem(JsonChecker::Path(jp, "limits"), "the lower limit must come first");
                c.Number(*joint, jp, "spring", 0, kMaxForce);
                c.Number(*joint, jp, "damper", 0, kMaxForce);
                c.Number(*joint, jp, "target", -360, 360);
            }
        }
    }
    // The keys are free and each value must be a limb's name. The type is tested even when no limb
    // names are known; the lookup is not. An empty string gets no exemption here, unlike an
    // anchor.
    if (const json* wiring = c.Object(j, "", "wiring")) {
        for (auto it = wiring->begin(); it != wiring->end(); ++it) {
            if (!it.value().is_string()) c.Problem(JsonChecker::Path("wiring", it.key()), "expected a limb name");
            else if (!names.empty() && !names.count(it.value().get<std::string>()))
                c.Problem(JsonChecker::Path("wiring", it.key()), "names no limb");
        }
    }
    // get<std::string>() throws on any other type, so this loop relies on Texts returning null for
    // a list that holds something else.
    if (const json* parts = c.Texts(j, "", "groundedParts", kMaxLimbs))
        for (size_t i = 0; i < parts->size(); ++i)
            if (!names.empty() && !names.count((*parts)[i].get<std::string>()))
                c.Problem(JsonChecker::Path("groundedParts", i), "names no limb");
    // Without names, Drives would report every entry, burying the fault in the limb list that
    // caused it.
    if (!names.empty()) {
        Drives(c, j, "animators", names);
        Drives(c, j, "aims", names);
    }
    // The keys are free here too, and the limit is inclusive: 360 and -360 pass, 361 is reported.
    if (const json* guard = c.Object(j, "", "guard"))
        for (auto it = guard->begin(); it != guard->end(); ++it) {
            if (!it.value().is_number()) c.Problem(JsonChecker::Path("guard", it.key()), "expected an angle");
            else if (std::fabs(it.value().get<double>()) > 360) c.Problem(JsonChecker::Path("guard", it.key()), "must be within -360..360");
        }
    if (const json* m = c.Object(j, "", "movement"))
        for (const char* k : {"moveForce", "jumpForce", "attackForce", "pushBackForce"})
            c.Number(*m, "movement", k, 0, kMaxForce);
    if (j.contains("keyAim"))
        if (const json* ka = c.Object(j, "", "keyAim")) {
            for (const char* k : {"toleranceDegrees", "nearDegrees", "maxOverAimDegrees"}) c.Number(*ka, "keyAim", k, 0, 180);
            for (const char* k : {"maxWaitSeconds", "giveUpSeconds", "overAim"}) c.Number(*ka, "keyAim", k, 0, 10);
        }
    if (const json* st = c.Object(j, "", "strike")) {
        for (const char* k : {"unarmedSeconds", "driveSeconds", "sparkSeconds"}) c.Number(*st, "strike", k, 0, 10);
        c.Number(*st, "strike", "hipPushes", 0, 1000);
        for (const char* k : {"weaponForceFactor", "airFactor", "kneeFactor"}) c.Number(*st, "strike", k, 0, 100);
        c.Number(*st, "strike", "followThrough", 0, 1);
        // A pair with each number within 0 to 10; their order is not compared, as it is for a
        // joint's limits.
        c.Vector(*st, "strike", "repeatSeconds", 0, 10);
    }
    if (const json* h = c.Object(j, "", "heightKeeper")) {
        c.Number(*h, "heightKeeper", "desiredHeight", 0, kMaxCoordinate);
        c.Number(*h, "heightKeeper", "pullUpForce", 0, kMaxForce);
        c.Number(*h, "heightKeeper", "leadTime", 0, 10);
    }
    // Only the type is tested here; whether a clip of that name exists is not looked up.
    if (const json* clips = c.Object(j, "", "clips"))
        for (auto it = clips->begin(); it != clips->end(); ++it)
            if (!it.value().is_string()) c.Problem(JsonChecker::Path("clips", it.key()), "expected a clip name");
    // These run even when the limb list failed, because Piece leaves out the anchor lookup for an
    // empty set and the rest of each decoration can still be checked.
    FighterLook(c, j, names);
    Outfits(c, j, "costumes", names);
    Outfits(c, j, "heroes", names);
    return c.problems();
}

// Both lists hold entries of the same form and go through one loop. `weapons` must be there with
// at least one entry, while `signature` may be absent or empty.
std::vector<std::string> TemplateCheck::CheckWeapons(const json& j, const std::string& file) {
    JsonChecker c(file);
    if (!Root(c, j)) return c.problems();
    c.Array(j, "", "weapons", 1, 1000, Need::Required);
    c.Array(j, "", "signature", 0, 1000);
    for (const char* list : {"weapons", "signature"}) {
        // The results of the two Array calls are not kept, so presence and type are tested again.
        // The presence test has to come first: operator[] on a const json must not be given a
        // missing key.
        if (!j.contains(list) || !j[list].is_array()) continue;
        for (size_t i = 0; i < j[list].size(); ++i) {
            std::string p = JsonChecker::Path(list, i);
            const json& w = j[list][i];
            if (!w.is_object()) {
                c.Problem(p, "expected an object");
                continue;
            }
            c.Integer(w, p, "id", 0, 1000000, Need::Required);
            c.Text(w, p, "name", Need::Required, true);
            c.Choice(w, p, "type", {"MEELE", "RANGED"}, Need::Required);
            c.Integer(w, p, "damage", 0, 1000000, Need::Required);
            // The lower bound keeps the delay above zero, so no weapon can attack without a pause.
            c.Number(w, p, "attackDelay", 0.001, 3600, Need::Required);
            c.Number(w, p, "preferedRange", 0, kMaxCoordinate, Need::Required);
            c.Number(w, p, "recoilForce", 0, kMaxForce);
            c.Integer(w, p, "maxRounds", 1, 100000);
            c.Number(w, p, "mass", kMinMass, kMaxMass);
            // The bullet and beam are checked as text only; the names are not looked up here.
            c.Text(w, p, "bullet");
            c.Text(w, p, "beam");
            c.Vector(w, p, "muzzle", -kMaxCoordinate, kMaxCoordinate);
            // A weapon needs at least one collider and may have up to 16, whereas a bullet has
            // exactly one, given as an object and not as a list.
            if (const json* cols = c.Array(w, p, "colliders", 1, 16, Need::Required))
                for (size_t k = 0; k < cols->size(); ++k)
                    Collider(c, (*cols)[k], JsonChecker::Path(JsonChecker::Path(p, "colliders"), k));
            Look(c, w, p, "look");
            Particles(c, w, p);
        }
    }
    return c.problems();
}

// Checks the required list of bullets and the optional list of effects kept in the same document.
// Speed, damage and lifetimes may be left out; the name, type and collider may not.
std::vector<std::string> TemplateCheck::CheckBullets(const json& j, const std::string& file) {
    JsonChecker c(file);
    if (!Root(c, j)) return c.problems();
    if (const json* bullets = c.Array(j, "", "bullets", 1, 1000, Need::Required)) {
        for (size_t i = 0; i < bullets->size(); ++i) {
            std::string p = JsonChecker::Path("bullets", i);
            const json& b = (*bullets)[i];
            if (!b.is_object()) {
                c.Problem(p, "expected an object");
                continue;
            }
            c.Text(b, p, "name", Need::Required, true);
            c.Choice(b, p, "type", {"NORMAL", "TRIGGER", "ROCKET", "FIRE"}, Need::Required);
            c.Number(b, p, "speed", 0, kMaxForce);
            c.Integer(b, p, "damage", 0, 1000000);
            c.Number(b, p, "aliveTime", 0, 3600);
            c.Number(b, p, "maxLife", 0, 3600);
            c.Number(b, p, "mass", kMinMass, kMaxMass);
            if (const json* col = c.Object(b, p, "collider", Need::Required)) Collider(c, *col, JsonChecker::Path(p, "collider"));
            Look(c, b, p, "look");
            Particles(c, b, p);
        }
    }
    // These entries have a look, particles and perhaps a body. They are separate from the emitter
    // table that CheckEffects reads and that muzzleEffect and madeEffect refer to.
    if (const json* effects = c.Array(j, "", "effects", 0, 1000)) {
        for (size_t i = 0; i < effects->size(); ++i) {
            std::string p = JsonChecker::Path("effects", i);
            const json& e = (*effects)[i];
            if (!e.is_object()) {
                c.Problem(p, "expected an object");
                continue;
            }
            c.Text(e, p, "name", Need::Required, true);
            Look(c, e, p, "look");
            Particles(c, e, p);
            // The body is optional, but once given it must have a collider.
            if (const json* body = c.Object(e, p, "body")) {
                std::string bp = JsonChecker::Path(p, "body");
                c.Number(*body, bp, "mass", kMinMass, kMaxMass);
                if (const json* col = c.Object(*body, bp, "collider", Need::Required))
                    Collider(c, *col, JsonChecker::Path(bp, "collider"));
            }
        }
    }
    return c.problems();
}

// Here `effects` is an object that maps each effect's name to its list of emitters, so the name is
// the key and becomes part of the path.
std::vector<std::string> TemplateCheck::CheckEffects(const json& j, const std::string& file) {
    JsonChecker c(file);
    if (!Root(c, j)) return c.problems();
    const json* effects = c.Object(j, "", "effects", Need::Required);
    if (!effects) return c.problems();
    for (auto it = effects->begin(); it != effects->end(); ++it) {
        std::string p = JsonChecker::Path("effects", it.key());
        // An empty list is refused too, so a named effect has at least one emitter.
        if (!it.value().is_array() || it.value().empty()) {
            c.Problem(p, "expected a list of emitters");
            continue;
        }
        for (size_t i = 0; i < it.value().size(); ++i) {
            std::string ep = JsonChecker::Path(p, i);
            const json& e = it.value()[i];
            if (!e.is_object()) {
                c.Problem(ep, "expected an object");
                continue;
            }
            c.Number(e, ep, "startLifetime", 0, 60);
            // Start speeds may be negative, unlike sizes and lifetimes. Each end of the range is
            // bounded by itself.
            c.Number(e, ep, "startSpeedMin", -kMaxForce, kMaxForce);
            c.Number(e, ep, "startSpeedMax", -kMaxForce, kMaxForce);
            c.Number(e, ep, "startSize", 0, kMaxSize);
            c.Number(e, ep, "endSize", 0, kMaxSize);
            c.Number(e, ep, "damping", 0, 1000);
            c.Number(e, ep, "lifetimeSpread", 0, 60);
            c.Number(e, ep, "emitRadius", 0, kMaxSize);
            c.Number(e, ep, "spreadAngle", 0, 360);
            c.Integer(e, ep, "burst", 0, 1000);
        }
    }
    return c.problems();
}

// The document is a list of worlds, each a list of levels. Root insists on an object at the top,
// so its tests are repeated here for an array.
std::vector<std::string> TemplateCheck::CheckLevels(const json& j, const std::string& file) {
    JsonChecker c(file);
    if (!j.is_array()) {
        c.Problem("", j.is_discarded() ? "missing or not valid JSON" : "expected a list of worlds at the top");
        return c.problems();
    }
    c.NumbersWithin(j, kAnyNumber);
    // Too many worlds give one problem, and only the first 7 are walked: with 9, worlds 0 to 6 are
    // still checked. The 7 in the message is written out and has to follow kMaxWorlds.
    if (j.size() > kMaxWorlds) c.Problem("", "has " + std::to_string(j.size()) + " worlds (at most 7)");
    for (size_t w = 0; w < j.size() && w < kMaxWorlds; ++w) {
        std::string wp = JsonChecker::Path("", w);
        // A world with more than 100 levels is reported once and none of its levels are checked.
        // An empty world passes.
        if (!j[w].is_array() || j[w].size() > kMaxLevels) {
            c.Problem(wp, "expected a list of at most " + std::to_string(kMaxLevels) + " levels");
            continue;
        }
        for (size_t l = 0; l < j[w].size(); ++l) {
            std::string p = JsonChecker::Path(wp, l);
            const json& level = j[w][l];
            if (!level.is_object()) {
                c.Problem(p, "expected an object");
                continue;
            }
            // The presence test guards the lookups behind it, since level is const. An id must be
            // a true integer: 3 passes, 3.0 is a float and does not. Only the type is tested; the
            // layout is not looked up.
            if (!level.contains("prefab") || !(level["prefab"].is_number_integer() || level["prefab"].is_string()))
                c.Problem(JsonChecker::Path(p, "prefab"), "expected a layout id or ids joined by '-'");
            c.Integer(level, p, "time", 0, 3600, Need::Required);
            // The list itself is required but may be empty, with at most 3 missions.
            if (const json* stars = c.Array(level, p, "star", 0, kMaxMissions, Need::Required))
                for (size_t i = 0; i < stars->size(); ++i) {
                    std::string sp = JsonChecker::Path(JsonChecker::Path(p, "star"), i);
                    c.Integer((*stars)[i], sp, "sid", 0, 100, Need::Required);
                    c.Integer((*stars)[i], sp, "number", 0, 100000, Need::Required);
                }
            // The fields a player and a bot have in common. The costume, weapon and positionid
            // accept -1 besides the ordinary numbers, and hp may be 0, although a fighter
            // template's maxHealth starts at 1.
            auto fighter = [&](const json& f, const std::string& fp) {
                c.Text(f, fp, "color", Need::Required);
                c.Integer(f, fp, "costume", -1, static_cast<long long>(kMaxOutfits), Need::Required);
                c.Integer(f, fp, "weapon", -1, 1000000, Need::Required);
                c.Integer(f, fp, "positionid", -1, kMaxSpawn, Need::Required);
                c.Integer(f, fp, "hp", 0, 1000000, Need::Required);
            };
            // The minimum and maximum are both 1, so a level has exactly one player and element 0
            // is there to read.
            if (const json* players = c.Array(level, p, "players", 1, 1, Need::Required))
                fighter((*players)[0], JsonChecker::Path(JsonChecker::Path(p, "players"), 0));
            // Every bot is a whole ragdoll with its outfits: a level beyond this runs out of memory.
            if (const json* bots = c.Array(level, p, "boss", 1, kMaxBots, Need::Required))
                for (size_t i = 0; i < bots->size(); ++i) {
                    std::string bp = JsonChecker::Path(JsonChecker::Path(p, "boss"), i);
                    fighter((*bots)[i], bp);
                    // What a bot needs on top of the shared fields, all of it required.
                    c.Integer((*bots)[i], bp, "status", 0, 1, Need::Required);
                    c.Integer((*bots)[i], bp, "order", 0, static_cast<long long>(kMaxBots), Need::Required);
                    c.Integer((*bots)[i], bp, "difficult", 0, 10, Need::Required);
                    c.Integer((*bots)[i], bp, "money", 0, 1000000, Need::Required);
                }
            // The key must be present even for a level without weapons, which gives an empty list.
            if (const json* weapons = c.Array(level, p, "weapons", 0, kMaxSpawn, Need::Required))
                for (size_t i = 0; i < weapons->size(); ++i) {
                    std::string wpp = JsonChecker::Path(JsonChecker::Path(p, "weapons"), i);
                    c.Integer((*weapons)[i], wpp, "wid", 0, 1000000, Need::Required);
                    c.Integer((*weapons)[i], wpp, "positionid", -1, kMaxSpawn, Need::Required);
                }
        }
    }
    return c.problems();
}

// Besides ranges, this looks the layout up in the shared LayoutLibrary, so the result depends on
// the layout data as well as on j. A template without a layout skips the lookup.
std::vector<std::string> TemplateCheck::CheckTutorial(const json& j, const std::string& file) {
    JsonChecker c(file);
    if (!Root(c, j)) return c.problems();
    // The tutorial without its arena would be an empty screen with a HUD.
    if (const json* layout = c.Integer(j, "", "layout", 0, 1000))
        if (!gameplay::LayoutLibrary::Shared().Find(layout->get<int>())) c.Problem("layout", "names no layout");
    c.Integer(j, "", "playerHealth", 1, 1000000);
    c.Integer(j, "", "punchingBagHealth", 1, 1000000);
    c.Number(j, "", "boosterHintDelaySeconds", 0, 3600);
    c.Integer(j, "", "firstTimeReward", 0, 1000000);
    return c.problems();
}

// Both drop times start at 1 second, so the interval between boxes cannot be zero.
std::vector<std::string> TemplateCheck::CheckSupplyBox(const json& j, const std::string& file) {
    JsonChecker c(file);
    if (!Root(c, j)) return c.problems();
    c.NumbersWithin(j, kAnyNumber);
    c.Number(j, "", "firstDropSecond", 1, 3600);
    c.Number(j, "", "dropEverySeconds", 1, 3600);
    // A box is a body in the arena: beyond this it would not fit one, or Box2D would refuse it.
    c.Vector(j, "", "size", 0.2, 10);
    // The lower bound is stricter than kMinMass, which lets limbs, weapons and bullets go down to
    // 0.01.
    c.Number(j, "", "mass", 0.1, 1000);
    c.Integer(j, "", "health", 1, 1000);
    c.Text(j, "", "layer");
    c.Number(j, "", "healthBarWidthPerHit", 0, 20);
    c.Number(j, "", "healthBarShowSeconds", 0, 60);
    // At most two looks, and their fields are checked as text only.
    if (const json* looks = c.Array(j, "", "looks", 0, 2))
        for (size_t i = 0; i < looks->size(); ++i) {
            std::string p = JsonChecker::Path("looks", i);
            if (!(*looks)[i].is_object()) {
                c.Problem(p, "expected an object");
                continue;
            }
            c.Text((*looks)[i], p, "type");
            for (const char* k : {"body", "band", "mark"}) c.Text((*looks)[i], p, k);
        }
    return c.problems();
}

// Knows no parameter by name: apart from `about`, each top-level entry must be a number or a list
// of 1 to 10 numbers. A new parameter therefore needs no change here, and a misspelt one is not
// noticed.
std::vector<std::string> TemplateCheck::CheckBotBrain(const json& j, const std::string& file) {
    JsonChecker c(file);
    if (!Root(c, j)) return c.problems();
    // Seconds, chances, degrees and shares: none of them means anything past a thousand.
    c.NumbersWithin(j, 1000);
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() == "about") continue;
        const json& v = it.value();
        if (v.is_number()) continue;
        if (!v.is_array() || v.empty() || v.size() > 10) {
            c.Problem(it.key(), "expected a number or a list of 1 to 10 numbers (one per difficulty)");
            continue;
        }
        // Elements are tested one by one, so each wrong one is reported under its own index.
        for (size_t i = 0; i < v.size(); ++i)
            if (!v[i].is_number()) c.Problem(JsonChecker::Path(it.key(), i), "expected a number");
    }
    return c.problems();
}

// Checks across two documents that the effects named by bullets exist. Bullets of the wrong form
// are passed over in silence, because CheckBullets reports those. The messages spell out both file
// names, since a JsonChecker is made for one file.
std::vector<std::string> TemplateCheck::CheckBulletCues(const json& bullets, const json& effects) {
    std::vector<std::string> problems;
    // Null when the effects document has no table; each effect a bullet names is then reported as
    // missing.
    const json* table = effects.is_object() && effects.contains("effects") ? &effects["effects"] : nullptr;
    if (!bullets.is_object() || !bullets.contains("bullets") || !bullets["bullets"].is_array()) return problems;
    for (const json& b : bullets["bullets"]) {
        if (!b.is_object()) continue;
        for (const char* key : {"muzzleEffect", "madeEffect"}) {
            // Both cues are optional, so an absent one is no fault.
            auto it = b.find(key);
            if (it == b.end()) continue;
            std::string who = "bullets.json: " + b.value("name", std::string("?")) + "." + key;
            if (!it->is_string()) problems.push_back(who + ": expected the name of an effect");
            else if (!table || !table->is_object() || !table->contains(it->get<std::string>()))
                problems.push_back(who + ": no effect " + it->get<std::string>() + " in effects.json");
        }
    }
    return problems;
}

// Runs the checks over the shipped templates and joins their findings into one list. The calls
// leave out the file argument and so depend on the default names in the declarations.
std::vector<std::string> TemplateCheck::CheckAll() {
    // The last argument turns exceptions off: bad or empty text gives a discarded value, which the
    // checks report like any other fault, so one broken template does not keep the others from
    // being checked.
    auto load = [](const char* name) { return json::parse(engine::Resources::LoadText(name), nullptr, false); };
    std::vector<std::string> all;
    auto add = [&](std::vector<std::string> p) { all.insert(all.end(), p.begin(), p.end()); };
    add(CheckFighter(load("fighter")));
    add(CheckWeapons(load("templates/weapons")));
    add(CheckBullets(load("templates/bullets")));
    // Kept in a variable because the cue check below needs the same table again.
    json effects = load("effects");
    add(CheckEffects(effects));
    add(CheckBulletCues(load("templates/bullets"), effects));
    add(CheckLevels(load(data::LevelTable::kResource)));
    add(CheckTutorial(load("templates/tutorial")));
    add(CheckSupplyBox(load("templates/supplybox")));
    add(CheckBotBrain(load("templates/botbrain")));
    {
        // Impact tuning is checked by its own reader, and only the errors it adds are used here. A
        // discarded document is not an object, so a syntax error is reported by the test before
        // it.
        json impact = load("templates/impact");
        std::vector<std::string> errors;
        if (!impact.is_object()) errors.push_back("templates/impact.json: not a JSON object");
        fighters::ImpactTuning::FromJson(impact, errors);
        add(errors);
    }
    // These readers name their own faults; a fault in any of them stops the game here too.
    add(gameplay::WorldPalette::Shared().errors());
    add(gameplay::SceneryStyles::Shared().errors());
    add(gameplay::LayoutLibrary::Shared().errors());
    return all;
}

}  // namespace app
