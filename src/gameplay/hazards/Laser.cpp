/*
 * Splits the work between two clocks. The physics step measures the open distance and stretches
 * beam, lines and hit box to it; the frame update counts down the phase and sets colours and
 * widths. ShowLaser and HideLaser are the switch points, each setting `on_` and a fresh
 * `phaseLeft_`.
 */
#include "gameplay/hazards/Laser.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "gameplay/hazards/HazardTouch.h"

namespace gameplay::hazards {
using namespace engine;

void Laser::Start() {
    // Without `delaybeam` the laser keeps the state its beam object was given; with it, the cycle
    // opens with the beam on.
    on_ = objectLaser ? objectLaser->activeSelf() : true;
    if (delaybeam) {
        StopAllCoroutines();
        CancelInvoke();
        ShowLaser();
    }
    // Gives every part its real length before the first physics step.
    FixedUpdate();
}

void Laser::ShowLaser() {
    on_ = true;
    phaseLeft_ = runTime;
    if (hitBox) hitBox->SetEnabled(true);
    if (objectLaser) objectLaser->SetActive(true);
    if (warnLine) warnLine->SetEnabled(false);
    if (started()) PlayHazardSound(gameObject(), "laser", 0.6f);
}

void Laser::HideLaser() {
    on_ = false;
    phaseLeft_ = delayTime;
    if (hitBox) hitBox->SetEnabled(false);
    if (objectLaser) objectLaser->SetActive(false);
}

void Laser::FixedUpdate() {
    Transform* from = startRaycastPoint ? startRaycastPoint.get() : transform();
    ray = {from->position(), -transform()->up()};
    length_ = maxLaserDistance;
    // Triggers are ignored, so hit boxes and water volumes do not stop the beam.
    if (Physics::Raycast(ray, hit, maxLaserDistance, lmask, QueryTriggerInteraction::Ignore)) length_ = hit.distance;
    else hit = {};
    if (laserbeam) laserbeam->SetPosition(1, {0, -length_, 0});
    if (glowBeam) glowBeam->SetPosition(1, {0, -length_, 0});
    if (warnLine) warnLine->SetPosition(1, {0, -length_, 0});
    if (hitBox) hitBox->transform()->localScale = {1, length_, 1};
    if (endLaser) endLaser->localPosition = {0, -length_, 0};
}

void Laser::Update() {
    if (delaybeam) {
        // Taken before the countdown so that the warm-up sound plays once, on the frame that
        // crosses `warmTime`: 4 seconds into a pause of 5 with a warning of 1.
        bool wasWarming = warming();
        phaseLeft_ -= Time::deltaTime();
        if (phaseLeft_ <= 0) {
            if (on_) HideLaser();
            else ShowLaser();
        } else if (!wasWarming && warming()) {
            PlayHazardSound(gameObject(), "laserwarm", 0.6f);
        }
    }
    float t = Time::time();
    // Climbs from 0 to 1 over the warning: 0.25 seconds left of 1 gives 0.75. The test on
    // `warmTime` avoids dividing by zero.
    float heat = on_ ? 1.0f : warming() && warmTime > 0 ? 1.0f - phaseLeft_ / warmTime : 0.0f;
    if (warnLine) {
        warnLine->SetEnabled(warming());
        // Flickers faster as the shot nears.
        float flicker = 0.5f + 0.5f * std::sin(t * (20 + 40 * heat));
        warnLine->color = warnLine->color.WithAlpha(0.35f + 0.65f * heat * flicker);
    }
    if (lens) lens->color = Color::Lerp(lensCold, lensHot, heat);
    // Moves a fifth of the way each frame towards a target that pulses 27% about `beamWidth`,
    // roughly 0.16 to 0.28 for 0.22.
    if (laserbeam && on_) laserbeam->width = laserbeam->width * 0.8f + 0.2f * beamWidth * (1 + 0.27f * std::sin(t * 47));
}

void Laser::DumpState(nlohmann::json& j) const {
    j["on"] = on_;
    j["warming"] = warming();
    j["length"] = length_;
    j["phaseLeft"] = delaybeam ? phaseLeft_ : 0.0f;
}

}  // namespace gameplay::hazards
