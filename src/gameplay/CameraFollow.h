#pragma once
// Keeps every fighter in view: centres the camera on the box around their hips and widens or
// narrows the view with it, smoothly. Follows the level controller's roster, or its own list in
// scenes without one.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "fighters/Stickman.h"

namespace gameplay {

class CameraFollow : public engine::Component {
public:
    engine::Ref<engine::Camera> mainCam;
    float CameraSmoothTime = 0.1f;
    bool allowFollow = false;
    std::vector<engine::Ref<fighters::Stickman>> listPlayers;

    // Where the view wants to be for these hips: the centre and the orthographic size.
    struct Framing {
        engine::Vector3 position;
        float size = 15;
    };
    static Framing Frame(const std::vector<engine::Vector3>& hips);

    void ResetCamera();
    // Keeps the view inside the arena: it never shows beyond these world bounds (it zooms in
    // when the arena is smaller than the wanted view).
    void SetBounds(float minX, float maxX, float minY, float maxY);
    void ClearBounds();
    bool HasBounds() const { return hasBounds_; }
    // The framing pulled inside the bounds, for a view of the given aspect (width / height).
    Framing Clamp(Framing f, float aspect) const;

    void Awake() override;
    void LateUpdate() override;

private:
    const std::vector<engine::Ref<fighters::Stickman>>& Roster() const;
    bool hasBounds_ = false;
    float minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0;
};

}  // namespace gameplay
