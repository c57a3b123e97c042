#include "gameplay/CameraFollow.h"

#include <algorithm>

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

CameraFollow::Framing CameraFollow::Frame(const std::vector<Vector3>& hips) {
    Framing f;
    if (hips.empty()) return f;
    float minX = hips[0].x, maxX = hips[0].x, minY = hips[0].y, maxY = hips[0].y;
    for (const Vector3& h : hips) {
        minX = std::min(minX, h.x);
        maxX = std::max(maxX, h.x);
        minY = std::min(minY, h.y);
        maxY = std::max(maxY, h.y);
    }
    minX -= 6;
    maxX += 6;
    minY -= 6;
    maxY += 6;
    f.position = {(minX + maxX) / 2, (minY + maxY) / 2, -10};
    float width = maxX - minX, height = maxY - minY;
    f.size = std::max(15.0f, (width > height ? width * 0.85f : height * 1.5f) * 0.42f);
    return f;
}

void CameraFollow::LateUpdate() {
    if (!allowFollow || !mainCam) return;
    std::vector<Vector3> hips;
    for (auto& s : Roster())
        if (s && s->hip) hips.push_back(s->hip->position());
    if (hips.empty()) return;
    Framing f = Frame(hips);
    if (bounded_) {
        // A view taller than the arena would have to show beyond it: cap the size first.
        float maxSize = std::max(5.0f, (maxY_ - minY_) * 0.5f);
        float aspect = std::max(0.1f, mainCam->aspect());
        maxSize = std::min(maxSize, std::max(5.0f, (maxX_ - minX_) * 0.5f / aspect));
        f.size = std::min(f.size, maxSize);
        f.position = Clamp(f.position, f.size, aspect);
    }
    float smooth = CameraSmoothTime * Time::timeScale();
    float dt = Time::deltaTime();
    if (dt <= 0) return;
    // The smoothing starts from rest every frame.
    float sizeVelocity = 0;
    mainCam->orthographicSize = Mathf::SmoothDamp(mainCam->orthographicSize, f.size, sizeVelocity, smooth, 600, dt);
    Vector3 velocity;
    Transform* t = transform();
    t->localPosition = Vector3::SmoothDamp(t->localPosition, f.position, velocity, smooth, 300, dt);
}

void CameraFollow::SetBounds(float minX, float maxX, float minY, float maxY) {
    bounded_ = maxX > minX && maxY > minY;
    minX_ = minX;
    maxX_ = maxX;
    minY_ = minY;
    maxY_ = maxY;
}

Vector3 CameraFollow::Clamp(Vector3 p, float size, float aspect) const {
    if (!bounded_) return p;
    float halfW = size * aspect, halfH = size;
    auto fit = [](float v, float lo, float hi, float half) {
        if (hi - lo <= 2 * half) return (lo + hi) * 0.5f;
        return std::clamp(v, lo + half, hi - half);
    };
    return {fit(p.x, minX_, maxX_, halfW), fit(p.y, minY_, maxY_, halfH), p.z};
}

void CameraFollow::ResetCamera() {
    if (mainCam) mainCam->orthographicSize = 40;
    transform()->localPosition = Vector3::zero();
}

}  // namespace gameplay
