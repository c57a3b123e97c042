/*
 * Reads the fields of each hazard kind from JSON into its own def and keeps the list of kind
 * names. ReadKind picks the reader by name. The reader starts from a default def, offers those
 * defaults to HazardFields and stores what comes back. Problems collect in the HazardFields object
 * while reading goes on, so a returned def counts only if that object holds no errors.
 */
#include "gameplay/hazards/HazardDefs.h"

#include <cstring>

#include "gameplay/hazards/HazardFields.h"

namespace gameplay::hazards {
namespace {

// Upper bounds that keep one hazard's object count and its physics in reach of a fight:
// a spike strip of kMaxLength builds about 360 spikes.
constexpr float kMaxLength = 100;   // widths, lengths, ranges and chains
// Some messages below spell these limits out as numbers, so changing a limit means changing those
// texts too.
constexpr float kMaxHeight = 20;    // heights, depths, radii and sizes
constexpr float kMaxSeconds = 600;  // periods, delays and rates
constexpr float kMaxMass = 1000;
constexpr float kMaxSpeed = 100;
constexpr float kMaxForce = 1e5f;
// A kill zone is one sensor box, so it may span the widest arena and then some: the gameplay
// scene lays one 1000 wide under every level.
constexpr float kMaxKillZoneWidth = 1000;

// Error messages list the kinds in this order. Each name needs its own branch in ReadKind, or it
// is read as a bomb.
constexpr const char* kKinds[] = {"killzone", "spikes",    "spikedball", "spikeroller", "swing",
                                  "firetotem", "laser",    "water",      "bomb"};

// The inner call reads the field and checks its lower end, and AtMost checks the upper. Width has
// no default to offer, while height falls back to the def's own.
KillZoneDef ReadKillZone(HazardFields& f) {
    KillZoneDef d;
    d.width = f.AtMost("width", f.Positive("width"), kMaxKillZoneWidth);
    d.height = f.AtMost("height", f.Positive("height", d.height), kMaxHeight);
    d.trigger = f.Flag("trigger", d.trigger);
    d.visible = f.Flag("visible", d.visible);
    return d;
}

SpikesDef ReadSpikes(HazardFields& f) {
    SpikesDef d;
    d.width = f.AtMost("width", f.Positive("width"), kMaxLength);
    d.height = f.AtMost("height", f.Positive("height", d.height), kMaxHeight);
    d.damage = f.Whole("damage", d.damage, 1);
    return d;
}

SpikedBallDef ReadSpikedBall(HazardFields& f) {
    SpikedBallDef d;
    d.radius = f.AtMost("radius", f.Positive("radius", d.radius), kMaxHeight);
    d.damage = f.Whole("damage", d.damage, 1);
    // A chain of 0 is accepted, while the radius and mass must be above 0.
    d.chain = f.AtMost("chain", f.NotNegative("chain", d.chain), kMaxLength);
    d.swingAngle = f.Number("swingAngle", d.swingAngle);
    // One-sided, unlike the swing's startAngle: -30 fails here but passes there.
    if (d.swingAngle < 0 || d.swingAngle > 170) f.Fail("field \"swingAngle\" must be from 0 to 170 degrees");
    d.mass = f.AtMost("mass", f.Positive("mass", d.mass), kMaxMass);
    return d;
}

SpikeRollerDef ReadSpikeRoller(HazardFields& f) {
    SpikeRollerDef d;
    d.radius = f.AtMost("radius", f.Positive("radius", d.radius), kMaxHeight);
    d.damage = f.Whole("damage", d.damage, 1);
    // The one field of this kind without a default, so the entry has to give it.
    d.range = f.AtMost("range", f.Positive("range"), kMaxLength);
    d.speed = f.AtMost("speed", f.Positive("speed", d.speed), kMaxSpeed);
    d.timeStart = f.AtMost("timeStart", f.NotNegative("timeStart", d.timeStart), kMaxSeconds);
    return d;
}

SwingDef ReadSwing(HazardFields& f) {
    SwingDef d;
    d.length = f.AtMost("length", f.Positive("length"), kMaxLength);
    d.size = f.Size("size", d.size);
    // The two sides have different caps: [30, 20] passes, but [30, 25] fails on its second number.
    if (d.size.x > kMaxLength || d.size.y > kMaxHeight) f.Fail("field \"size\" must be at most [100, 20]");
    d.startAngle = f.Number("startAngle", d.startAngle);
    if (d.startAngle < -170 || d.startAngle > 170) f.Fail("field \"startAngle\" must be from -170 to 170 degrees");
    // The minimum here is 0, so a swing may do no damage, while spikes and lasers need at least 1.
    d.damage = f.Whole("damage", d.damage, 0);
    d.mass = f.AtMost("mass", f.Positive("mass", d.mass), kMaxMass);
    return d;
}

FireTotemDef ReadFireTotem(HazardFields& f) {
    FireTotemDef d;
    d.height = f.AtMost("height", f.Positive("height", d.height), kMaxHeight);
    d.reach = f.Size("reach", d.reach);
    // Both sides share the smaller cap, so a reach of [30, 5] is refused although a swing of that
    // size is not.
    if (d.reach.x > kMaxHeight || d.reach.y > kMaxHeight) f.Fail("field \"reach\" must be at most [20, 20]");
    d.damage = f.Whole("damage", d.damage, 1);
    d.checkRate = f.AtMost("checkRate", f.Positive("checkRate", d.checkRate), kMaxSeconds);
    d.tweenTime = f.AtMost("tweenTime", f.Positive("tweenTime", d.tweenTime), kMaxSeconds);
    return d;
}

LaserDef ReadLaser(HazardFields& f) {
    LaserDef d;
    d.length = f.AtMost("length", f.Positive("length", d.length), kMaxLength);
    d.runTime = f.AtMost("runTime", f.Positive("runTime", d.runTime), kMaxSeconds);
    d.delayTime = f.AtMost("delayTime", f.Positive("delayTime", d.delayTime), kMaxSeconds);
    d.warmTime = f.AtMost("warmTime", f.NotNegative("warmTime", d.warmTime), kMaxSeconds);
    d.delaybeam = f.Flag("delaybeam", d.delaybeam);
    d.damage = f.Whole("damage", d.damage, 1);
    d.lethal = f.Flag("lethal", d.lethal);
    d.width = f.AtMost("width", f.Positive("width", d.width), kMaxHeight);
    // Compares two fields, so it must follow both reads. Warm 3 with delay 2 fails, and 2 with 2
    // passes. Defaults count as well: a short delayTime given alone can fail against the default
    // warmTime.
    if (d.warmTime > d.delayTime) f.Fail("field \"warmTime\" must not be longer than \"delayTime\"");
    return d;
}

WaterDef ReadWater(HazardFields& f) {
    WaterDef d;
    d.width = f.AtMost("width", f.Positive("width"), kMaxLength);
    d.depth = f.AtMost("depth", f.Positive("depth"), kMaxHeight);
    // A rise of 0 is allowed, but the period must still be above 0.
    d.rise = f.AtMost("rise", f.NotNegative("rise", d.rise), kMaxHeight);
    d.period = f.AtMost("period", f.Positive("period", d.period), kMaxSeconds);
    d.scrollSpeed = f.Number("scrollSpeed", d.scrollSpeed);
    // Negative speeds are valid, so this checks both ends itself where AtMost covers only the
    // upper one.
    if (d.scrollSpeed < -kMaxSpeed || d.scrollSpeed > kMaxSpeed) f.Fail("field \"scrollSpeed\" must be from -100 to 100");
    d.damage = f.Whole("damage", d.damage, 0);
    d.tickRate = f.AtMost("tickRate", f.Positive("tickRate", d.tickRate), kMaxSeconds);
    return d;
}

// Each field has a default, so an entry with just the common fields is enough. The two radii have
// separate caps, 100 for blowRadius and 20 for blastRadius, and are not compared with each other.
BombDef ReadBomb(HazardFields& f) {
    BombDef d;
    d.radius = f.AtMost("radius", f.Positive("radius", d.radius), kMaxHeight);
    d.triggerForce = f.AtMost("triggerForce", f.Positive("triggerForce", d.triggerForce), kMaxForce);
    d.blowForce = f.AtMost("blowForce", f.NotNegative("blowForce", d.blowForce), kMaxForce);
    d.blowRadius = f.AtMost("blowRadius", f.Positive("blowRadius", d.blowRadius), kMaxLength);
    d.blastRadius = f.AtMost("blastRadius", f.Positive("blastRadius", d.blastRadius), kMaxHeight);
    d.damage = f.Whole("damage", d.damage, 0);
    d.mass = f.AtMost("mass", f.Positive("mass", d.mass), kMaxMass);
    return d;
}

}  // namespace

// The returned pointer no longer carries the array's length, so it goes out through `count`. The
// table is static and the pointer stays valid.
const char* const* HazardKinds(int& count) {
    count = static_cast<int>(std::size(kKinds));
    return kKinds;
}

// The match is exact, including case: "laser" is a kind, "Laser" is not.
bool IsHazardKind(const std::string& kind) {
    for (const char* k : kKinds)
        if (kind == k) return true;
    return false;
}

// The name must have passed IsHazardKind first. The last line has no test of its own, so an
// unlisted name would be read as a bomb without an error about its kind.
KindDef ReadKind(const std::string& kind, HazardFields& f) {
    if (kind == "killzone") return ReadKillZone(f);
    if (kind == "spikes") return ReadSpikes(f);
    if (kind == "spikedball") return ReadSpikedBall(f);
    if (kind == "spikeroller") return ReadSpikeRoller(f);
    if (kind == "swing") return ReadSwing(f);
    if (kind == "firetotem") return ReadFireTotem(f);
    if (kind == "laser") return ReadLaser(f);
    if (kind == "water") return ReadWater(f);
    return ReadBomb(f);
}

}  // namespace gameplay::hazards
