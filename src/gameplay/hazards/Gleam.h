#pragma once
// A glint that runs along a hazard's edge now and then (light catching spike tips), so a
// resting trap still catches the eye.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/ShapeRenderer.h"

namespace gameplay::hazards {

class Gleam : public engine::Component {
public:
    engine::Vector3 from, to;  // local to the parent
    float sweepTime = 0.6f;
    float pause = 2.2f;
    float phase = 0;  // seconds, so neighbours don't flash together
    engine::Ref<engine::ShapeRenderer> glint;

    void Update() override;
};

}  // namespace gameplay::hazards
