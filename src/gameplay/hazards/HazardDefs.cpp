#include "gameplay/hazards/HazardDefs.h"

#include <cstring>

#include "gameplay/hazards/HazardFields.h"

namespace gameplay::hazards {
namespace {

// A new kind needs its name here and a branch in ReadKind; with the name alone it would pass the
// check and be read as a bomb.
constexpr const char* kKinds[] = {"killzone", "spikes",    "spikedball", "spikeroller", "swing",
                                  "firetotem", "laser",    "water",      "bomb"};

KillZoneDef ReadKillZone(HazardFields& f) {
    KillZoneDef d;
    // The call without a fallback makes the field required, so the struct's 0 is a placeholder and
    // not a default.
    d.width = f.Positive("width");
    d.height = f.Positive("height", d.height);
    d.trigger = f.Flag("trigger", d.trigger);
    d.visible = f.Flag("visible", d.visible);
    return d;
}

SpikesDef ReadSpikes(HazardFields& f) {
    SpikesDef d;
    d.width = f.Positive("width");
    d.height = f.Positive("height", d.height);
    d.damage = f.Whole("damage", d.damage, 1);
    return d;
}

SpikedBallDef ReadSpikedBall(HazardFields& f) {
    SpikedBallDef d;
    d.radius = f.Positive("radius", d.radius);
    d.damage = f.Whole("damage", d.damage, 1);
    d.chain = f.NotNegative("chain", d.chain);
    d.swingAngle = f.Number("swingAngle", d.swingAngle);
    // Fail records a message and leaves the bad angle in `d`. HazardBuilder::Read then returns
    // false, so Build stops before it is used.
    if (d.swingAngle < 0 || d.swingAngle > 170) f.Fail("field \"swingAngle\" must be from 0 to 170 degrees");
    d.mass = f.Positive("mass", d.mass);
    return d;
}

SpikeRollerDef ReadSpikeRoller(HazardFields& f) {
    SpikeRollerDef d;
    d.radius = f.Positive("radius", d.radius);
    d.damage = f.Whole("damage", d.damage, 1);
    d.range = f.Positive("range");
    d.speed = f.Positive("speed", d.speed);
    d.timeStart = f.NotNegative("timeStart", d.timeStart);
    return d;
}

SwingDef ReadSwing(HazardFields& f) {
    SwingDef d;
    d.length = f.Positive("length");
    d.size = f.Size("size", d.size);
    d.startAngle = f.Number("startAngle", d.startAngle);
    if (d.startAngle < -170 || d.startAngle > 170) f.Fail("field \"startAngle\" must be from -170 to 170 degrees");
    // Zero is allowed here, unlike for the spiked ball: BuildSwing then makes a plain log with no
    // spikes.
    d.damage = f.Whole("damage", d.damage, 0);
    d.mass = f.Positive("mass", d.mass);
    return d;
}

FireTotemDef ReadFireTotem(HazardFields& f) {
    FireTotemDef d;
    d.height = f.Positive("height", d.height);
    d.reach = f.Size("reach", d.reach);
    d.damage = f.Whole("damage", d.damage, 1);
    d.checkRate = f.Positive("checkRate", d.checkRate);
    d.tweenTime = f.Positive("tweenTime", d.tweenTime);
    return d;
}

LaserDef ReadLaser(HazardFields& f) {
    LaserDef d;
    d.length = f.Positive("length", d.length);
    d.runTime = f.Positive("runTime", d.runTime);
    d.delayTime = f.Positive("delayTime", d.delayTime);
    d.warmTime = f.NotNegative("warmTime", d.warmTime);
    d.delaybeam = f.Flag("delaybeam", d.delaybeam);
    d.damage = f.Whole("damage", d.damage, 1);
    d.lethal = f.Flag("lethal", d.lethal);
    d.width = f.Positive("width", d.width);
    // Compared after the defaults are in, so an entry that gives just "warmTime": 6 fails against
    // the default delayTime of 5. Equal times pass.
    if (d.warmTime > d.delayTime) f.Fail("field \"warmTime\" must not be longer than \"delayTime\"");
    return d;
}

WaterDef ReadWater(HazardFields& f) {
    WaterDef d;
    d.width = f.Positive("width");
    d.depth = f.Positive("depth");
    d.rise = f.NotNegative("rise", d.rise);
    d.period = f.Positive("period", d.period);
    // Read as a plain number, so zero and negative values are accepted, while period and tickRate
    // must be above zero.
    d.scrollSpeed = f.Number("scrollSpeed", d.scrollSpeed);
    d.damage = f.Whole("damage", d.damage, 0);
    d.tickRate = f.Positive("tickRate", d.tickRate);
    return d;
}

BombDef ReadBomb(HazardFields& f) {
    BombDef d;
    d.radius = f.Positive("radius", d.radius);
    d.triggerForce = f.Positive("triggerForce", d.triggerForce);
    d.blowForce = f.NotNegative("blowForce", d.blowForce);
    d.blowRadius = f.Positive("blowRadius", d.blowRadius);
    d.blastRadius = f.Positive("blastRadius", d.blastRadius);
    d.damage = f.Whole("damage", d.damage, 0);
    d.mass = f.Positive("mass", d.mass);
    return d;
}

}  // namespace

const char* const* HazardKinds(int& count) {
    // The array decays to a pointer on return, so its length has to travel separately. The array
    // is static and callers must not free it.
    count = static_cast<int>(std::size(kKinds));
    return kKinds;
}

bool IsHazardKind(const std::string& kind) {
    for (const char* k : kKinds)
        if (kind == k) return true;
    return false;
}

KindDef ReadKind(const std::string& kind, HazardFields& f) {
    if (kind == "killzone") return ReadKillZone(f);
    if (kind == "spikes") return ReadSpikes(f);
    if (kind == "spikedball") return ReadSpikedBall(f);
    if (kind == "spikeroller") return ReadSpikeRoller(f);
    if (kind == "swing") return ReadSwing(f);
    if (kind == "firetotem") return ReadFireTotem(f);
    if (kind == "laser") return ReadLaser(f);
    if (kind == "water") return ReadWater(f);
    // Reached for "bomb" and also for a name that matches nothing above, without an error.
    return ReadBomb(f);
}

}  // namespace gameplay::hazards
