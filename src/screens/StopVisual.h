#pragma once
// A trigger volume that takes fighters out of the picture: a limb entering it deactivates the
// whole fighter (drawing and physics stop).
#include "engine/core/Component.h"

namespace screens {

class StopVisual : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace screens
