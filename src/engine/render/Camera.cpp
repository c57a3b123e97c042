/*
 * Keeps one shared list of enabled cameras and converts points by building a fresh CameraView from
 * the transform and frame size on each call, so a moved camera or a resized frame counts at once.
 * Enabling appends and disabling erases, so when the main camera goes, the one enabled next takes
 * over.
 */
#include "engine/render/Camera.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
// Enabled cameras in the order they were enabled; the first is the main one.
std::vector<Camera*>& Cameras() {
    // Built on first use, so it does not depend on the initialisation order of other statics.
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera* Camera::main() {
    auto& cams = Cameras();
    return cams.empty() ? nullptr : cams.front();
}

void Camera::OnEnable() { Cameras().push_back(this); }

void Camera::OnDisable() { std::erase(Cameras(), this); }

CameraView Camera::View(int pixelWidth, int pixelHeight) const {
    CameraView v;
    v.position = transform()->position();
    v.rotation = transform()->rotation();
    v.orthographicSize = orthographicSize;
    v.pixelWidth = pixelWidth;
    v.pixelHeight = pixelHeight;
    return v;
}

CameraView Camera::View() const {
    Renderer* r = Renderer::instance();
    // Without a Renderer the conversions still work, as if the frame were 1280x720.
    return r ? View(r->width(), r->height()) : View(1280, 720);
}

// Depth (z) passes through: the arena is flat.
Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector2 p = View().WorldToScreenPoint(world);
    return {p.x, p.y, world.z};
}
Vector3 Camera::ScreenToWorldPoint(Vector3 pixel) const {
    Vector2 p = View().ScreenToWorldPoint(pixel);
    return {p.x, p.y, pixel.z};
}
Vector3 Camera::WorldToDesignPoint(Vector3 world) const {
    Vector2 p = View().WorldToDesignPoint(world);
    return {p.x, p.y, world.z};
}
Vector3 Camera::DesignToWorldPoint(Vector3 design) const {
    Vector2 p = View().DesignToWorldPoint(design);
    return {p.x, p.y, design.z};
}

}  // namespace engine
