#pragma once
// The orthographic camera of a scene, on a scene object whose transform gives its position.
// The first enabled Camera is the main one; with none the Renderer uses a default view
// (position 0, size 5). Conversions use the current frame size of the Renderer.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/CameraView.h"

namespace engine {

class Camera : public Component {
public:
    float orthographicSize = 5;   // half the view height in world units
    Color backgroundColor = Color::FromBytes(40, 44, 52);

    static Camera* main();

    // The view for a frame of the given size (the Renderer's frame size when omitted).
    CameraView View() const;
    CameraView View(int pixelWidth, int pixelHeight) const;
    float aspect() const { return View().aspect(); }

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 pixel) const;
    Vector3 WorldToDesignPoint(Vector3 world) const;
    Vector3 DesignToWorldPoint(Vector3 design) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
