#pragma once
// Holds this body at the pose it had relative to the connected body (or the world) when made.
#include "engine/physics/Joint.h"

namespace engine {

class FixedJoint : public Joint {
protected:
    b2Joint* Create(const Bodies& bodies) override;
};

}  // namespace engine
