// The weapon library survives template lists of the wrong shape (found by fuzzing): each
// broken list or entry is a named problem, the rest loads.
#include <gtest/gtest.h>

#include "fighters/WeaponLibrary.h"

TEST(WeaponLibraryInputTest, ListsAndEntriesOfTheWrongShapeAreNamedProblems) {
    struct Case {
        const char* weapons;
        const char* bullets;
        const char* mentions;
    } cases[] = {
        {R"({"weapons": [5, "x", null]})", R"({"bullets": []})", "weapons[0] ?"},
        {R"({"weapons": [{"name": 3}]})", R"({"bullets": []})", "weapons[0] ?"},
        {R"({"weapons": 5})", R"({"bullets": []})", "weapons: not a list"},
        {R"({"weapons": []})", R"({"bullets": {"a": 1}, "effects": [[1]]})", "bullets: not a list"},
        {R"({"weapons": []})", R"({"bullets": [], "effects": [[1]]})", "effects[0] ?"},
    };
    for (const Case& c : cases) {
        fighters::WeaponLibrary lib;
        std::vector<std::string> problems;
        ASSERT_NO_THROW(problems = lib.LoadFromJson(c.weapons, c.bullets)) << c.weapons << c.bullets;
        std::string all;
        for (const auto& p : problems) all += p + "\n";
        EXPECT_NE(all.find(c.mentions), std::string::npos) << all;
    }
}
