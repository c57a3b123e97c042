#include "gameplay/hazards/SpikeRoll.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace gameplay::hazards {
using namespace engine;

void SpikeRoll::Start() { home_ = transform()->localPosition; }

void SpikeRoll::FixedUpdate() {
    float step = speed * Time::deltaTime() * direction_;
    offset_ += step;
    if (std::fabs(offset_) >= range) {
        offset_ = std::clamp(offset_, -range, range);
        direction_ = -direction_;
    }
    Transform* t = transform();
    t->localPosition = home_ + Vector3{offset_, 0, 0};
    // A wheel turns clockwise (negative degrees) when it rolls to the right.
    if (radius > 0) t->localRotation -= step / radius * 57.29578f;
}

}  // namespace gameplay::hazards
