#pragma once
// The supply box as fighters and weapons reach it: a strike on it counts one hit. Drops,
// opening and rewards are the supply work.
#include "engine/core/Component.h"

namespace fighters { class Stickman; }

namespace gameplay {

class SupplyBox : public engine::Component {
public:
    int hitsTaken = 0;
    void TakeHit(fighters::Stickman*) { ++hitsTaken; }
};

}  // namespace gameplay
