#pragma once
// The wheel's data, from the table "LuckySpin": the slots in wheel order (prize kind, amount,
// weight), the coin price of a paid spin, the seconds between free spins and the full speed.
#include <string>
#include <vector>

#include "screens/SpinSlot.h"

namespace screens {

struct LuckySpinTable {
    static constexpr const char* kResource = "LuckySpin";
    std::vector<SpinSlot> slots;
    int spinPrice = 0;
    float freeSpinSeconds = 1200;
    float baseSpeed = 750;
    std::vector<std::string> errors;

    // A missing or broken table is logged and gives no slots (the wheel then offers no spin).
    static LuckySpinTable Load();
    static LuckySpinTable FromText(const std::string& text);
};

}  // namespace screens
