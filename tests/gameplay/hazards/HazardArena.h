#pragma once
// The weapon tests' arena (floor top at y = 0 from x = -40 to 40) with hazards built from
// their layout definitions and fighters that stand where a test puts them.
#include <nlohmann/json.hpp>

#include "fighters/WeaponTestArena.h"
#include "engine/physics/Physics.h"
#include "gameplay/hazards/HazardBuilder.h"

namespace hazardtest {

class HazardArena : public weapontest::Arena {
protected:
    engine::GameObject* Hazard(const nlohmann::json& def) {
        std::string error;
        engine::GameObject* h = gameplay::hazards::HazardBuilder::Build(def, nullptr, error);
        EXPECT_NE(h, nullptr) << error;
        engine::Physics::SyncTransforms();
        return h;
    }
    // Feet at (x, y), health 100; team 1 has no brain unless a test gives it one.
    fighters::Stickman* FighterAt(float x, float y, int team = 1) {
        fighters::Stickman* s =
            fighters::StickmanBuilder::Build(fighters::FighterTemplate::Default(), {x, y, 0});
        s->allyFlag = team;
        s->isBot = team != 0;
        s->maxHealth = s->currentHealth = 100;
        return s;
    }
};

}  // namespace hazardtest
