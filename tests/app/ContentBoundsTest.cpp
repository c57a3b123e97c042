// Shipped content with one value spoiled: a wrong type, a number out of range or a count beyond
// its maximum is refused at load, named with its file and key, before Box2D or the builders see it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "app/TemplateCheck.h"
#include "gameplay/LayoutLibrary.h"
#include "gameplay/WorldPalette.h"
#include "support/RunGame.h"
#include "support/TempDir.h"

using app::TemplateCheck;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {
// Nothing is written to this folder: the cases change parsed copies in memory, and the run of the
// whole game uses a copied folder.
const fs::path kAssets = RAGBRAWL_SOURCE_ASSETS;

// Reads the file anew on each call, so no case sees another's change. A missing or malformed file
// makes json::parse throw, which fails the test at once.
json Real(const fs::path& file) {
    std::ifstream in(kAssets / file);
    return json::parse(in);
}

// Puts one problem on each line. No problems give the empty text, which is what ExpectNamed takes
// as a faultless document.
std::string Joined(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& p : v) s += p + "\n";
    return s;
}

// Every problem the game's own reader finds in the document, as it would under that file name.
std::string Problems(const std::string& file, const json& doc) {
    // The file name picks the reader, and any name not listed here is taken for a layout. A case
    // for another kind of file needs its own branch, or the layout reader would judge it.
    if (file == "templates/fighter.json") return Joined(TemplateCheck::CheckFighter(doc));
    if (file == "tables/MapData.json") return Joined(TemplateCheck::CheckLevels(doc));
    if (file == "templates/worlds.json") return Joined(gameplay::WorldPalette::FromJson(doc).errors());
    // A new library for each call, so the errors belong to this document alone.
    gameplay::LayoutLibrary lib;
    // The library takes text, so the changed document is written out and parsed again, under the
    // file name that the messages may quote.
    lib.AddText(file, doc.dump());
    return Joined(lib.errors());
}

// Makes a list of n equal entries to go past a maximum. The explicit vector makes it a JSON list
// of n elements, also for n = 1.
json Repeated(const json& entry, size_t n) { return json(std::vector<json>(n, entry)); }

// One row: the shipped file, a change that breaks one rule, and the part of the message that must
// name the place.
struct Case {
    const char* file;
    std::function<void(json&)> spoil;
    const char* mentions;
};

// Checks the shipped document first, then spoils it and checks again. Both checks go through the
// same reader, so the only difference is the change.
void ExpectNamed(const Case& c) {
    json doc = Real(c.file);
    // If the shipped file already had a problem, the expected text might come from there and prove
    // nothing. The assertion leaves only this function, so the caller still goes on with the other
    // cases.
    ASSERT_EQ(Problems(c.file, doc), "") << c.file << " is clean before the change";
    c.spoil(doc);
    std::string all = Problems(c.file, doc);
    // Looks for a part of the text, since one change may lead to several messages. The failure
    // output shows them all.
    EXPECT_NE(all.find(c.mentions), std::string::npos) << c.file << ": expected \"" << c.mentions << "\", got:\n" << all;
}
}  // namespace

// The numbers are picked for where they would do harm. 3.5e38 is an ordinary double but lies above
// the largest float, about 3.4e38, so it has to be refused before it is narrowed. 1e30 fits a
// float and is refused only by the range. 65 props are one more than the 64 allowed, while 5000
// pieces are far beyond.
TEST(ContentBoundsTest, NumbersOutOfRangeAndOversizedListsAreNamed) {
    const char* layout = "layouts/03-village-lanes.json";
    // Indexes in the messages count from 0, like those in the changes. In the braces, pairs that
    // start with a text become a JSON object, and one more pair of braces around them makes a list
    // holding that object, as for "hazards".
    const Case cases[] = {
        {layout, [](json& j) { j["pieces"][0]["pos"] = {1e308, 0}; }, "pieces[0].pos: must lie inside the bounds"},
        {layout, [](json& j) { j["pieces"][0]["pos"] = {3.5e38, 0}; }, "pieces[0].pos: must lie inside the bounds"},
        {layout, [](json& j) { j["pieces"][1]["size"] = {4, 1e30}; }, "pieces[1].size: must be from 0 to 200"},
        {layout, [](json& j) { j["pieces"][1]["rotation"] = 3.5e38; }, "pieces[1].rotation: must be from -360 to 360"},
        {layout,
         [](json& j) {
             // Turns a shipped piece into a polygon: its size goes, and points take its place.
             // erase does nothing if the key is absent.
             j["pieces"][1].erase("size");
             j["pieces"][1]["shape"] = "polygon";
             // A triangle whose second corner is far out, so the message must name points[1] and
             // not the piece as a whole.
             j["pieces"][1]["points"] = {{0, 0}, {1e30, 0}, {0, 1}};
         },
         "pieces[1].points[1]: must be from -200 to 200"},
        {layout, [](json& j) { j["pieces"][1]["shape"] = 5; }, "pieces[1].shape: must be a non-empty text"},
        {layout, [](json& j) { j["spawns"]["bot"][0] = {-1e308, 0}; }, "spawns.bot[0]: must lie inside the bounds"},
        {layout, [](json& j) { j["props"][0]["pos"] = {0, 1e9}; }, "props[0].pos: must lie inside the bounds"},
        {layout, [](json& j) { j["props"][0]["scale"] = 1e6; }, "props[0].scale: must be from 0 to 10"},
        {layout, [](json& j) { j["props"][0]["flip"] = "yes"; }, "props[0].flip: must be true or false"},
        {layout, [](json& j) { j["bounds"][1] = 1e30; }, "bounds: must be from -200 to 200"},
        {layout, [](json& j) { j["pieces"] = Repeated(j["pieces"][0], 5000); }, "pieces: has 5000 entries; at most 64"},
        {layout, [](json& j) { j["props"] = Repeated(j["props"][0], 65); }, "props: has 65 entries; at most 64"},
        {layout,
         [](json& j) { j["hazards"] = Repeated({{"kind", "bomb"}, {"x", 0}, {"y", 2}}, 20000); },
         "hazards: has 20000 entries; at most 16"},
        {layout,
         [](json& j) { j["hazards"] = {{{"kind", "spikes"}, {"x", 0}, {"y", 0}, {"width", 100000}}}; },
         "field \"width\" must be at most 100, not 100000"},
        {layout,
         [](json& j) { j["hazards"] = {{{"kind", "bomb"}, {"x", 1e30}, {"y", 0}}}; },
         "field \"x\" must be within -100000 to 100000"},
        {layout,
         [](json& j) { j["hazards"] = {{{"kind", "bomb"}, {"x", 500}, {"y", 0}}}; },
         "hazards[0].x, y: must lie inside the bounds"},
        {layout,
         [](json& j) { j["hazards"] = {{{"kind", "bomb"}, {"x", 0}, {"y", 0}, {"rotation", 1e20}}}; },
         "hazards[0] (bomb): field \"rotation\""},
        {layout,
         [](json& j) { j["hazards"] = {{{"kind", "laser"}, {"x", 0}, {"y", 0}, {"damage", 2000000000}}}; },
         "field \"damage\" must be from 1 to 10000"},
        {"tables/MapData.json", [](json& j) { j[0][0]["boss"] = Repeated(j[0][0]["boss"][0], 200); },
         "MapData.json: [0][0].boss: has 200 entries (1..16 allowed)"},
        {"tables/MapData.json", [](json& j) { j[1][2]["boss"][0]["hp"] = 1e300; }, "MapData.json: [1][2].boss[0].hp"},
        {"tables/MapData.json", [](json& j) { j[1][2]["boss"][0]["positionid"] = 40; }, "[1][2].boss[0].positionid: 40 is out of range"},
        {"tables/MapData.json", [](json& j) { j[0][1]["weapons"] = Repeated({{"wid", 1}, {"positionid", 0}}, 9); }, "[0][1].weapons: has 9 entries"},
        {"tables/MapData.json", [](json& j) { j[0][1]["time"] = "long"; }, "[0][1].time: expected an integer"},
        {"templates/fighter.json", [](json& j) { j["costumes"][1]["pieces"] = Repeated(j["costumes"][1]["pieces"][0], 5000); },
         "costumes[1].pieces: has 5000 entries (0..16 allowed)"},
        {"templates/fighter.json", [](json& j) { j["look"]["belt"]["shapes"][0]["r"] = 1e30; }, "look.belt.shapes[0].r"},
        {"templates/worlds.json", [](json& j) { j["worlds"][0]["stars"] = 1e9; }, "world 0: \"stars\" must be a whole number from 0 to 500"},
        {"templates/worlds.json", [](json& j) { j["worlds"][2]["layers"][0]["height"] = 3.5e38; }, "world 2 layer 0: \"height\" must be from"},
        {"templates/worlds.json", [](json& j) { j["worlds"][2]["layers"] = Repeated(j["worlds"][2]["layers"][0], 9); }, "world 2: \"layers\" must be a list of at most 8"},
    };
    // Each case loads its file again, so the order of the rows does not matter and one failing row
    // does not hide the next.
    for (const Case& c : cases) ExpectNamed(c);
}

// Here the values have the wrong JSON type, at different depths from a whole section down to one
// entry of a point list. The message must give the full path, such as look.belt.shapes[1].p[0],
// and in many rows also what was expected there.
TEST(ContentBoundsTest, WrongTypesInTheFighterAndTheWorldsAreNamed) {
    // A path can go by meaning instead of position: the last row spoils entry 1 of "sky", and the
    // message calls it "horizon".
    const Case cases[] = {
        {"templates/fighter.json", [](json& j) { j["look"] = 5; }, "fighter.json: look: expected an object, found an integer"},
        {"templates/fighter.json", [](json& j) { j["look"]["belt"] = "red"; }, "look.belt: expected an object, found a text"},
        {"templates/fighter.json", [](json& j) { j["look"]["belt"]["shapes"] = 1; }, "look.belt.shapes: expected a list"},
        {"templates/fighter.json", [](json& j) { j["look"]["belt"]["shapes"][0] = "round"; }, "look.belt.shapes[0]: expected an object"},
        {"templates/fighter.json", [](json& j) { j["look"]["belt"]["shapes"][1]["p"][0] = "here"; }, "look.belt.shapes[1].p[0]: expected [x, y]"},
        {"templates/fighter.json", [](json& j) { j["look"]["belt"]["shapes"][0]["color"] = 7; }, "look.belt.shapes[0].color: expected a colour"},
        {"templates/fighter.json", [](json& j) { j["look"]["belt"]["anchor"] = "Tail"; }, "look.belt.anchor: names no limb"},
        {"templates/fighter.json", [](json& j) { j["look"]["bars"]["width"] = "wide"; }, "look.bars.width: expected a number"},
        {"templates/fighter.json", [](json& j) { j["look"]["markers"]["sleep"] = 0; }, "look.markers.sleep: expected a text"},
        {"templates/fighter.json", [](json& j) { j["look"]["buffLabel"]["at"] = true; }, "look.buffLabel.at: expected [x, y]"},
        {"templates/fighter.json", [](json& j) { j["costumes"] = "all"; }, "costumes: expected a list"},
        {"templates/fighter.json", [](json& j) { j["costumes"][2] = 3; }, "costumes[2]: expected an object"},
        {"templates/fighter.json", [](json& j) { j["costumes"][2]["pieces"] = json::object(); }, "costumes[2].pieces: expected a list"},
        {"templates/fighter.json", [](json& j) { j["costumes"][2]["pieces"][0] = json::array(); }, "costumes[2].pieces[0]: expected an object"},
        {"templates/fighter.json", [](json& j) { j["heroes"][1]["pieces"][0]["shapes"][0]["kind"] = 4; }, "heroes[1].pieces[0].shapes[0].kind: expected a text"},
        {"templates/fighter.json", [](json& j) { j["heroes"][1]["pieces"][0]["order"] = "top"; }, "heroes[1].pieces[0].order: expected an integer"},
        {"templates/fighter.json", [](json& j) { j["strike"]["repeatSeconds"] = {"a", "b"}; }, "strike.repeatSeconds: expected [x, y]"},
        {"templates/fighter.json", [](json& j) { j["groundLayers"] = {1}; }, "groundLayers[0]: expected a text"},
        {"templates/fighter.json", [](json& j) { j["bodyColor"] = json::object(); }, "bodyColor: expected a colour"},
        {"templates/worlds.json", [](json& j) { j["worlds"][1]["layers"] = json::object({{"kind", "city"}}); }, "world 1: \"layers\" must be a list"},
        {"templates/worlds.json", [](json& j) { j["worlds"][1]["layers"][0] = "city"; }, "world 1 layer 0: must be an object"},
        {"templates/worlds.json", [](json& j) { j["worlds"][1]["layers"][0]["kind"] = 3; }, "world 1 layer 0: \"kind\" must be a text"},
        {"templates/worlds.json", [](json& j) { j["worlds"][1]["layers"][0]["seed"] = "x"; }, "world 1 layer 0: \"seed\" must be a whole number"},
        {"templates/worlds.json", [](json& j) { j["worlds"][1]["layers"][0]["parallax"] = json::array(); }, "world 1 layer 0: \"parallax\" must be a number"},
        {"templates/worlds.json", [](json& j) { j["worlds"][1]["name"] = 12; }, "world 1: \"name\" must be a text"},
        {"templates/worlds.json", [](json& j) { j["worlds"][1]["world"] = "one"; }, "worlds.json: \"world\" must be a whole number"},
        {"templates/worlds.json", [](json& j) { j["worlds"][0]["sun"] = 1; }, "world 0: \"sun\" must be an object"},
        {"templates/worlds.json", [](json& j) { j["worlds"][0]["weather"]["kind"] = false; }, "world 0: \"kind\" must be a text"},
        {"templates/worlds.json", [](json& j) { j["worlds"][0]["sky"][1] = 2; }, "world 0: \"horizon\" is not a colour"},
    };
    // A reader that throws on a wrong type instead of reporting it fails the test here, as nothing
    // catches the exception.
    for (const Case& c : cases) ExpectNamed(c);
}

// The cases above call the readers directly. This one shows that the game itself runs the check
// and refuses to start.
TEST(ContentBoundsTest, AWrongTypeInTheWorldsStopsTheGameWithStatusTwo) {
    testsupport::TempDir dir;
    // The game gets a full copy of the assets with one file changed, so the broken layer is the
    // only new fault it can meet.
    fs::copy(kAssets, dir / "assets", fs::copy_options::recursive);
    json worlds = Real("templates/worlds.json");
    // The number stands where a layer object belongs. The script below would play this very world,
    // index 3, if the game got that far.
    worlds["worlds"][3]["layers"][1] = 42;
    // trunc drops the copied content first. Without it being replaced whole, a shorter text could
    // leave old bytes behind it.
    std::ofstream(dir / "assets" / "templates" / "worlds.json", std::ios::trunc) << worlds.dump();
    auto run = testsupport::RunGame({"--headless", "--data-dir", (dir / "data").string(), "--assets",
                                     (dir / "assets").string(), "--run", "play 3 0; wait 2; dump"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("worlds.json world 3 layer 1: must be an object"), std::string::npos) << run.err;
    // The script ends with a dump, which prints a line. Empty output therefore means that the game
    // stopped before the script could get there.
    EXPECT_EQ(run.out, "");
}
