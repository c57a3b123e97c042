#pragma once
// Tops up a pendulum that fighters have slowed: while its energy is below that of a swing of
// `amplitude` degrees about `pivot`, a small push along its motion puts some back. A pendulum
// that was stopped dead stays stopped.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace gameplay::hazards {

class KeepSwinging : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<engine::Transform> pivot;
    float amplitude = 60;   // degrees either side of hanging straight down
    float push = 4;         // units per second squared

    void FixedUpdate() override;
};

}  // namespace gameplay::hazards
