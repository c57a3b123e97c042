#pragma once
// The fighter limbs now inside a trigger volume, kept from its enter and exit calls. Limbs of
// fighters that died or went away drop out when it is read.
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Collider;
}
namespace fighters {
class StickmanPart;
}

namespace gameplay::hazards {

class PartsInside {
public:
    void Enter(engine::Collider* other);
    void Exit(engine::Collider* other);
    bool empty();
    size_t size() const;  // living ones
    // One limb for each living fighter inside, the first that entered.
    std::vector<fighters::StickmanPart*> OnePerFighter();

private:
    void Prune();
    std::vector<engine::Ref<fighters::StickmanPart>> parts_;
};

}  // namespace gameplay::hazards
