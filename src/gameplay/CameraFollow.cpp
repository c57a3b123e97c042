/*
 * Each LateUpdate turns the hips from FightHips into a target view: Frame centres and sizes it,
 * Fit widens it for the camera's aspect, and Clamp pulls it inside the bounds if they are set. The
 * camera then moves toward that target by damped steps instead of jumping. Clamp comes last
 * because Fit may widen the view past the arena, and it runs again on the smoothed result.
 */
#include "gameplay/CameraFollow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "gameplay/GameplayController.h"

namespace gameplay {
using namespace engine;

void CameraFollow::Awake() {
    if (!mainCam) mainCam = gameObject()->GetComponent<Camera>();
}

const std::vector<Ref<fighters::Stickman>>& CameraFollow::Roster() const {
    if (auto* gc = GameplayController::instance.get()) return gc->players;
    return listPlayers;
}

namespace {
// The box around the fighters' hips.
struct HipBox {
    float minX, maxX, minY, maxY;
};

// Starts from the first hip, so the list must not be empty; Frame and Fit test for that first.
HipBox Around(const std::vector<Vector3>& hips) {
    HipBox b{hips[0].x, hips[0].x, hips[0].y, hips[0].y};
    for (const Vector3& h : hips) {
        b.minX = std::min(b.minX, h.x);
        b.maxX = std::max(b.maxX, h.x);
        b.minY = std::min(b.minY, h.y);
        b.maxY = std::max(b.maxY, h.y);
    }
    return b;
}
}  // namespace

// Pads the box by 6 on each side, then takes the size from its longer side, never below 15. Hips
// at x 0 and 40 on one height give a 52 by 12 box, so 52 * 0.85 * 0.42, about 18.6.
CameraFollow::Framing CameraFollow::Frame(const std::vector<Vector3>& hips) {
    Framing f;
    if (hips.empty()) return f;
    HipBox b = Around(hips);
    float minX = b.minX - 6, maxX = b.maxX + 6, minY = b.minY - 6, maxY = b.maxY + 6;
    f.position = {(minX + maxX) / 2, (minY + maxY) / 2, -10};
    float width = maxX - minX, height = maxY - minY;
    f.size = std::max(15.0f, (width > height ? width * 0.85f : height * 1.5f) * 0.42f);
    return f;
}

std::vector<Vector3> CameraFollow::FightHips() const {
    const auto& roster = Roster();
    fighters::Stickman* player = nullptr;
    for (auto& s : roster)
        if (s && s->hip && !s->isBot && s->isAlive()) player = s.get();
    std::vector<Vector3> hips, all;
    for (auto& s : roster) {
        if (!s || !s->hip) continue;
        Vector3 hip = s->hip->position();
        all.push_back(hip);
        if (!s->isAlive()) continue;
        // Only the sideways distance counts, and without a living player nobody is dropped for
        // distance.
        if (player && s.get() != player && std::fabs(hip.x - player->hip->position().x) > fightRadius) continue;
        hips.push_back(hip);
    }
    // Nobody standing (the last blow of a run): keep framing where the bodies lie.
    return hips.empty() ? all : hips;
}

// Leaves the centre alone: Frame pads evenly, so its centre is also the middle of the hips. With
// hips 40 apart and a margin of 6, halfW is 26; an aspect of 1 raises a size of 18.6 to 26, while
// an aspect of 2 needs only 13 and leaves it.
CameraFollow::Framing CameraFollow::Fit(Framing f, const std::vector<Vector3>& hips, float aspect) const {
    if (hips.empty()) return f;
    aspect = std::max(aspect, 0.1f);
    HipBox b = Around(hips);
    float halfW = (b.maxX - b.minX) / 2 + viewMargin, halfH = (b.maxY - b.minY) / 2 + viewMargin;
    f.size = std::max({f.size, halfW / aspect, halfH});
    return f;
}

void CameraFollow::LateUpdate() {
    if (!allowFollow || !mainCam) return;
    std::vector<Vector3> hips = FightHips();
    if (hips.empty()) return;
    Framing f = Clamp(Fit(Frame(hips), hips, mainCam->aspect()), mainCam->aspect());
    float smooth = CameraSmoothTime * Time::timeScale();
    float dt = Time::deltaTime();
    if (dt <= 0) return;
    // The smoothing starts from rest every frame.
    float sizeVelocity = 0;
    mainCam->orthographicSize = Mathf::SmoothDamp(mainCam->orthographicSize, f.size, sizeVelocity, smooth, 600, dt);
    Vector3 velocity;
    Transform* t = transform();
    t->localPosition = Vector3::SmoothDamp(t->localPosition, f.position, velocity, smooth, 300, dt);
    if (hasBounds_) {
        // Smoothing toward a clamped target can still overshoot on a fast zoom: clamp the result.
        Framing now = Clamp({t->localPosition, mainCam->orthographicSize}, mainCam->aspect());
        mainCam->orthographicSize = now.size;
        t->localPosition = now.position;
    }
}

void CameraFollow::SetBounds(float minX, float maxX, float minY, float maxY) {
    hasBounds_ = true;
    minX_ = std::min(minX, maxX);
    maxX_ = std::max(minX, maxX);
    minY_ = std::min(minY, maxY);
    maxY_ = std::max(minY, maxY);
}

void CameraFollow::ClearBounds() { hasBounds_ = false; }

CameraFollow::Framing CameraFollow::Clamp(Framing f, float aspect) const {
    if (!hasBounds_) return f;
    aspect = std::max(aspect, 0.1f);
    float width = maxX_ - minX_, height = maxY_ - minY_;
    // The size is cut first because both half extents below come from it. In bounds 60 wide, an
    // aspect of 2 allows at most 15, which makes the view exactly 60 wide.
    f.size = std::min(f.size, width * 0.5f / aspect);
    float halfW = f.size * aspect, halfH = f.size;
    f.position.x = std::clamp(f.position.x, minX_ + halfW, maxX_ - halfW);
    // Taller than the arena: the floor edge stays at the bottom, the sky takes the rest.
    f.position.y = halfH * 2 > height ? minY_ + halfH : std::clamp(f.position.y, minY_ + halfH, maxY_ - halfH);
    return f;
}

void CameraFollow::ResetCamera() {
    if (mainCam) mainCam->orthographicSize = 40;
    transform()->localPosition = Vector3::zero();
}

}  // namespace gameplay
