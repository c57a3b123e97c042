#pragma once
// A laser emitter. Every physics step its beam is cast along the emitter's down axis and
// stops at the first thing of `lmask` (a wall, the floor), so the beam, its hit box and its
// end glow always span exactly the open space. With `delaybeam` it cycles: on for `runTime`,
// off for `delayTime`; in the last `warmTime` of the pause a thin flickering aim line and a
// brightening lens warn that it is about to fire. The laser itself deals no damage: the hit
// box's own behaviour does.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ShapeRenderer.h"
#include "gameplay/hazards/Hazard.h"

namespace gameplay::hazards {

class Laser : public Hazard {
public:
    engine::Ref<engine::LineRenderer> laserbeam;
    engine::Ref<engine::LineRenderer> glowBeam;  // the soft halo drawn round the beam
    engine::Ref<engine::Transform> startRaycastPoint;
    engine::RaycastHit hit;
    float maxLaserDistance = 20;
    engine::Ray ray;
    uint32_t lmask = 0;
    engine::Ref<engine::Collider> hitBox;
    engine::Ref<engine::Transform> endLaser;
    engine::Ref<engine::GameObject> objectLaser;
    float runTime = 10;
    float delayTime = 5;
    bool delaybeam = false;
    // The warning before the beam.
    float warmTime = 1;
    float beamWidth = 0.22f;
    engine::Ref<engine::LineRenderer> warnLine;
    engine::Ref<engine::ShapeRenderer> lens;
    engine::Color lensCold, lensHot;

    void ShowLaser();
    void HideLaser();
    bool beamOn() const { return on_; }
    bool warming() const { return !on_ && delaybeam && phaseLeft_ <= warmTime; }
    float beamLength() const { return length_; }

    void Start() override;
    void FixedUpdate() override;
    void Update() override;

protected:
    void DumpState(nlohmann::json& j) const override;

private:
    bool on_ = true;
    float phaseLeft_ = 0;  // seconds left of the current on or off phase
    float length_ = 0;
};

}  // namespace gameplay::hazards
