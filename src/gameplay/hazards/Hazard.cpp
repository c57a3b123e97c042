/*
 * Keeps a shared list of raw pointers from Awake to OnDestroy; a subclass that overrides either
 * must call the base, or it is never listed or leaves a dangling entry.
 */
#include "gameplay/hazards/Hazard.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace gameplay::hazards {

void Hazard::Awake() { all_.push_back(this); }

void Hazard::OnDestroy() { all_.erase(std::remove(all_.begin(), all_.end(), this), all_.end()); }

nlohmann::json Hazard::Dump() const {
    engine::Vector3 p = transform()->position();
    nlohmann::json j{{"kind", kind}, {"name", gameObject()->name}, {"pos", {p.x, p.y}}};
    DumpState(j);
    return j;
}

}  // namespace gameplay::hazards
