/*
 * Looks a hero id up in static tables built on the first call, so returned pointers stay valid
 * until the program exits and callers must not free them.
 */
#include "screens/HeroDisplayTable.h"

#include <array>

namespace screens {

namespace {
engine::Color C(int r, int g, int b) { return engine::Color::FromBytes(r, g, b); }
}  // namespace

const HeroLook* HeroDisplayTable::Find(int heroId) {
    static const HeroLook kDefault{"defaultchar", "defaultchar", "", C(221, 227, 221)};
    // The position is the hero id, so rows must keep their order: id 5 is "captainamerica".
    static const std::array<HeroLook, kHeroCount> kHeroes{{
        {"santa", "santa", "tui qua", C(214, 40, 40)},
        {"spiderman", "spiderman", "mang nhen", C(200, 30, 45)},
        {"hulk", "hulk", "cot dien", C(84, 160, 60)},
        {"ironman", "ironman", "ban tay", C(190, 40, 30)},
        {"zombie", "zombie", "gay go", C(120, 150, 110)},
        {"captainamerica", "caption", "khien", C(45, 85, 185)},
        {"wolverine", "xmen", "mong  vuot", C(235, 185, 40)},
        {"hawkeye", "ban cung", "cung", C(110, 60, 150)},
    }};
    if (heroId == -1) return &kDefault;
    // 7 is the last valid id; 8 and -2 both give null.
    if (heroId < 0 || heroId >= kHeroCount) return nullptr;
    return &kHeroes[static_cast<size_t>(heroId)];
}

}  // namespace screens
