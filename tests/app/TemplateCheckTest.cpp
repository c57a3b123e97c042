// Broken templates are named with file and key before any scene starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/TemplateCheck.h"
#include "support/RunGame.h"
#include "support/TempDir.h"

using app::TemplateCheck;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {
// Reads a template from the source assets. A file that is missing or malformed makes the parser
// throw, which fails the calling test. Each call returns a fresh document that the caller may
// break.
json Real(const char* name) {
    std::ifstream in(fs::path(RAGBRAWL_SOURCE_ASSETS) / "templates" / name);
    return json::parse(in);
}

// Puts each problem on its own line. An empty list gives an empty text, so comparing with "" both
// demands no problems and prints all of them when there are some.
std::string Joined(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& p : v) s += p + "\n";
    return s;
}
}  // namespace

TEST(TemplateCheckTest, TheGamesOwnTemplatesPass) {
    EXPECT_EQ(Joined(TemplateCheck::CheckFighter(Real("fighter.json"))), "");
    EXPECT_EQ(Joined(TemplateCheck::CheckWeapons(Real("weapons.json"))), "");
    EXPECT_EQ(Joined(TemplateCheck::CheckBullets(Real("bullets.json"))), "");
    EXPECT_EQ(Joined(TemplateCheck::CheckEffects(Real("effects.json"))), "");
    // Cues are checked apart from the bullets themselves because this rule spans two files: a
    // bullet names an effect that effects.json must hold.
    EXPECT_EQ(Joined(TemplateCheck::CheckBulletCues(Real("bullets.json"), Real("effects.json"))), "");
}

TEST(TemplateCheckTest, ABulletCuesOnlyEffectsThatExist) {
    // The only effect that exists is muzzlePar, so bullet a passes, b names an unknown effect and
    // c has a number where a name belongs. Problems come in bullet order and use the bullet's
    // name, not its index.
    json effects = {{"effects", {{"muzzlePar", json::array()}}}};
    json bullets = {{"bullets",
                     {{{"name", "a"}, {"muzzleEffect", "muzzlePar"}},
                      {{"name", "b"}, {"madeEffect", "nothere"}},
                      {{"name", "c"}, {"muzzleEffect", 3}}}}};
    EXPECT_EQ(Joined(TemplateCheck::CheckBulletCues(bullets, effects)),
              "bullets.json: b.madeEffect: no effect nothere in effects.json\n"
              "bullets.json: c.muzzleEffect: expected the name of an effect\n");
}

TEST(TemplateCheckTest, EachBrokenValueIsNamedWithFileAndKey) {
    struct Case {
        const char* file;
        const char* pointer;  // where the bad value goes; "" replaces the whole document
        json value;
        // Searched for as a part of the report, so a short entry pins down only the place of the
        // fault and a longer one the wording too.
        const char* mentions;
    };
    // 1e38 still fits a float (the largest is about 3.4e38) and 1e39 does not; as a limb's mass
    // both must be refused. A default json() is null, which stands for a value of the wrong type.
    // Indices such as /limbs/3 rely on the shipped templates having that many entries.
    const Case cases[] = {
        {"fighter.json", "", json::object(), "fighter.json: limbs: required but missing"},
        {"fighter.json", "/maxHealth", "x", "fighter.json: maxHealth: expected an integer, found a text"},
        {"fighter.json", "/maxHealth", 0, "maxHealth: 0 is out of range"},
        {"fighter.json", "/limbs/3/mass", 1e38, "limbs[3].mass"},
        {"fighter.json", "/limbs/3/mass", 1e39, "limbs[3].mass"},
        {"fighter.json", "/limbs/3/mass", -1, "limbs[3].mass: -1 is out of range"},
        {"fighter.json", "/limbs/1/from", json::array({1e39, 0}), "limbs[1].from"},
        {"fighter.json", "/limbs/2/radius", 0, "limbs[2].radius"},
        {"fighter.json", "/limbs/2/parent", "Nowhere", "limbs[2].parent: must name an earlier limb"},
        {"fighter.json", "/limbs/2/name", json(), "limbs[2].name: expected a text"},
        {"fighter.json", "/limbs/2/to", "up", "limbs[2].to: expected [x, y]"},
        {"fighter.json", "/wiring/torso", "Tail", "wiring.torso: names no limb"},
        {"fighter.json", "/movement/jumpForce", -5, "movement.jumpForce"},
        {"fighter.json", "/strike/followThrough", 2, "strike.followThrough: 2 is out of range"},
        {"fighter.json", "/strike/unarmedSeconds", "fast", "strike.unarmedSeconds: expected a number"},
        {"fighter.json", "/animators/hip/limb", "Wing", "animators.hip.limb: names no limb"},
        {"weapons.json", "/weapons/1/mass", 1e39, "weapons[1].mass"},
        {"weapons.json", "/weapons/1/mass", 0, "weapons[1].mass: 0 is out of range"},
        {"weapons.json", "/weapons/1/attackDelay", 0, "weapons[1].attackDelay"},
        {"weapons.json", "/weapons/1/damage", "lots", "weapons[1].damage: expected an integer"},
        {"weapons.json", "/weapons/1/colliders", json::array(), "weapons[1].colliders: has 0 entries"},
        {"weapons.json", "/weapons/1/colliders/0/size", json::array({0, 1}), "weapons[1].colliders[0].size"},
        {"weapons.json", "/weapons/1/type", "SPOON", "weapons[1].type: \"SPOON\" is not one of"},
        {"weapons.json", "/weapons", json::object(), "weapons: expected a list"},
        {"bullets.json", "/bullets/0/collider", json(), "bullets[0].collider: expected an object"},
        {"bullets.json", "/bullets/0/speed", 1e300, "bullets[0].speed"},
        {"bullets.json", "/bullets/0/mass", -2, "bullets[0].mass"},
        {"effects.json", "/effects/jumpPar/0/burst", 1e9, "effects.jumpPar[0].burst"},
        {"effects.json", "/effects/jumpPar/0/startLifetime", "long", "effects.jumpPar[0].startLifetime: expected a number"},
        {"effects.json", "/effects", json::array(), "effects: expected an object"},
    };
    for (const Case& c : cases) {
        std::string file = c.file;
        // A fresh copy for each case, so one broken value cannot add its problem to the next
        // case's report.
        json doc = Real(c.file);
        // An empty pointer swaps the whole document. Otherwise the write goes through a JSON
        // pointer, which creates a missing key instead of failing, so a key renamed in the
        // template shows up here as a problem text that is not found.
        if (std::string(c.pointer).empty()) doc = c.value;
        else doc[json::json_pointer(c.pointer)] = c.value;
        std::vector<std::string> problems;
        // The file name picks the checker, and whatever is not one of the three names goes to the
        // effects. A case for another template needs its own branch.
        if (file == "fighter.json") problems = TemplateCheck::CheckFighter(doc);
        else if (file == "weapons.json") problems = TemplateCheck::CheckWeapons(doc);
        else if (file == "bullets.json") problems = TemplateCheck::CheckBullets(doc);
        else problems = TemplateCheck::CheckEffects(doc);
        std::string all = Joined(problems);
        EXPECT_NE(all.find(c.mentions), std::string::npos) << c.file << c.pointer << " gave:\n" << all;
        // Searching backwards from position 0 can match only at the very start, so this tests that
        // the report begins with the file name. Many of the expected texts leave the file out and
        // would not notice.
        EXPECT_EQ(all.rfind(file + ": ", 0), 0u) << all;
    }
}

TEST(TemplateCheckTest, TooManyLimbsAndNotJsonAreRefused) {
    json fighter = Real("fighter.json");
    // The copies differ only in name, so they stay valid apart from their number. The shipped
    // fighter has 11 limbs, and 11 + 50 gives the 61 in the message; adding a limb to the template
    // changes that number.
    json limb = fighter["limbs"][1];
    for (int i = 0; i < 50; ++i) {
        limb["name"] = "Extra" + std::to_string(i);
        fighter["limbs"].push_back(limb);
    }
    EXPECT_NE(Joined(TemplateCheck::CheckFighter(fighter)).find("limbs: has 61 entries"), std::string::npos);
    // With exceptions turned off, the parser returns a discarded value for broken text, and the
    // checker has to report that value itself.
    EXPECT_NE(Joined(TemplateCheck::CheckWeapons(json::parse("{", nullptr, false))).find("not valid JSON"),
              std::string::npos);
}

TEST(TemplateCheckTest, ABrokenTemplateStopsTheGameBeforeAnySceneWithStatusTwo) {
    testsupport::TempDir dir;
    // The game gets its own copy of the assets, so breaking the template leaves the source tree as
    // it was.
    fs::copy(RAGBRAWL_SOURCE_ASSETS, dir / "assets", fs::copy_options::recursive);
    // The temporary stream closes at the end of this statement, so the new content is on disk
    // before the game starts. "{}" is valid JSON, so the run fails on the missing limbs and not on
    // parsing.
    std::ofstream(dir / "assets" / "templates" / "fighter.json", std::ios::trunc) << "{}";
    auto run = testsupport::RunGame({"--headless", "--data-dir", (dir / "data").string(), "--assets",
                                     (dir / "assets").string(), "--scene", "sandbox", "--run", "dump"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("fighter.json: limbs: required but missing"), std::string::npos) << run.err;
    // The script's dump would print a line, so empty output shows that the script never ran.
    EXPECT_EQ(run.out, "");
}
