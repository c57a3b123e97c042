#pragma once
// Stops a fast limb from passing through thin ground between two physics steps: when the limb
// moved farther than its own thickness, a ray along the move puts it back in front of what it
// crossed.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace fighters {

class DontGoThroughThings : public engine::Component {
public:
    bool sendTriggerMessage = false;
    uint32_t layerMask = 0xFFFFFFFFu;
    float skinWidth = 0.1f;
    float minimumExtent = 0;
    float partialExtent = 0;
    float sqrMinimumExtent = 0;
    engine::Vector3 previousPosition;

    void Start() override;
    void FixedUpdate() override;

private:
    engine::Ref<engine::Rigidbody> body_;
    engine::Ref<engine::Collider> collider_;
};

}  // namespace fighters
