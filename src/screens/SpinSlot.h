#pragma once
// One slot of the lucky wheel: what it pays, how much, its weight in the draw out of 99, and
// its marker and highlight on the wheel.
#include <optional>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace screens {

enum class SLOT_TYPE { COIN = 0, HEALTH = 1, SHIELD = 2, BUFF = 3, WEAPON = 4, ALLBOOSTER = 5 };

const char* SlotTypeName(SLOT_TYPE t);
std::optional<SLOT_TYPE> SlotTypeFromName(const std::string& name);

struct SpinSlot {
    SLOT_TYPE sType = SLOT_TYPE::COIN;
    int num = 0;
    int winrate = 0;
    engine::Ref<engine::Transform> transfrom;
    engine::Ref<engine::GameObject> lightUp;
};

}  // namespace screens
