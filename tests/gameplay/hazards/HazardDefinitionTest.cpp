// A broken "hazards" entry names the field that is wrong and builds nothing; a good one of
// every kind passes the check and builds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HazardArena.h"
#include "gameplay/hazards/Hazard.h"

namespace {
using nlohmann::json;
using gameplay::hazards::HazardBuilder;

// Puts hazard JSON through HazardBuilder from both sides, with wrong entries that must be refused
// and sound ones that must be built. Validate returns a list of messages, while Build returns an
// object or null and fills one error string, so the tests check that the two agree on the same
// definition. The registry behind Hazard::All() is the shared state: its size shows whether a
// build has left anything behind. The arena base supplies the world that the hazards are built and
// run in.
class HazardDefinitionTest : public hazardtest::HazardArena {};

// One faulty definition and a piece of text that must occur in at least one of its messages.
// Keeping to a piece lets a row pin the field and the complaint without fixing the rest of the
// wording.
struct BadCase {
    json def;
    std::string expected;  // a part of the message
};

TEST_F(HazardDefinitionTest, ABrokenEntryNamesItsFieldAndBuildsNothing) {
    // In nlohmann's brace syntax a list of pairs that start with a string becomes an object, while
    // a list such as {2, -1} becomes an array.
    const std::vector<BadCase> cases = {
        {json::array({1, 2}), "hazards[3]: a hazard must be a JSON object"},
        {{{"x", 1}, {"y", 0}}, "hazards[3]: field \"kind\" is missing"},
        {{{"kind", "lava"}, {"x", 1}, {"y", 0}}, "field \"kind\" must be one of killzone, spikes"},
        {{{"kind", 4}, {"x", 1}, {"y", 0}}, "field \"kind\" must be one of"},
        {{{"kind", "spikes"}, {"y", 0}, {"width", 2}}, "hazards[3] (spikes): field \"x\" is missing"},
        {{{"kind", "spikes"}, {"x", "left"}, {"y", 0}, {"width", 2}}, "field \"x\" must be a number, not a string"},
        {{{"kind", "spikes"}, {"x", 0}, {"y", 0}}, "(spikes): field \"width\" is missing"},
        {{{"kind", "spikes"}, {"x", 0}, {"y", 0}, {"width", -2}}, "field \"width\" must be above 0, not -2"},
        {{{"kind", "spikes"}, {"x", 0}, {"y", 0}, {"width", 2}, {"damage", 2.5}}, "field \"damage\" must be a whole number"},
        {{{"kind", "spikes"}, {"x", 0}, {"y", 0}, {"widht", 2}}, "unknown field \"widht\""},
        {{{"kind", "laser"}, {"x", 0}, {"y", 9}, {"runTime", "10"}}, "(laser): field \"runTime\" must be a number"},
        {{{"kind", "laser"}, {"x", 0}, {"y", 9}, {"delaybeam", 1}}, "field \"delaybeam\" must be true or false"},
        {{{"kind", "laser"}, {"x", 0}, {"y", 9}, {"delayTime", 1}, {"warmTime", 2}}, "\"warmTime\" must not be longer"},
        {{{"kind", "swing"}, {"x", 0}, {"y", 9}, {"length", 4}, {"size", {3}}}, "field \"size\" must be [width, height]"},
        {{{"kind", "swing"}, {"x", 0}, {"y", 9}}, "(swing): field \"length\" is missing"},
        {{{"kind", "water"}, {"x", 0}, {"y", 0}, {"width", 5}, {"depth", nullptr}}, "field \"depth\" must be a number, not null"},
        {{{"kind", "spikeroller"}, {"x", 0}, {"y", 0}, {"range", 3}, {"timeStart", -1}}, "\"timeStart\" must not be negative"},
        {{{"kind", "bomb"}, {"x", 0}, {"y", 0}, {"triggerForce", 0}}, "field \"triggerForce\" must be above 0"},
        {{{"kind", "firetotem"}, {"x", 0}, {"y", 0}, {"reach", {2, -1}}}, "field \"reach\" must have both sizes above 0"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.def.dump());
        // The second argument is the path that messages start with, which is why several rows
        // expect "hazards[3]" though no array exists here.
        std::vector<std::string> errors = HazardBuilder::Validate(c.def, "hazards[3]");
        // This must stop the test when the list is empty, because errors[0] is read below.
        ASSERT_FALSE(errors.empty());
        bool found = false;
        // A match in any message will do, since one slip can break two rules: "widht" is an
        // unknown field and also leaves "width" missing.
        for (const std::string& e : errors) found = found || e.find(c.expected) != std::string::npos;
        EXPECT_TRUE(found) << "first error: " << errors[0];
        std::string error;
        // Taken before the build and compared after it, so a hazard that was registered before the
        // refusal would show as a higher count.
        size_t before = gameplay::hazards::Hazard::All().size();
        EXPECT_EQ(HazardBuilder::Build(c.def, nullptr, error), nullptr);
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(gameplay::hazards::Hazard::All().size(), before);
    }
}

TEST_F(HazardDefinitionTest, AGoodEntryOfEveryKindPassesAndBuilds) {
    const std::vector<json> good = {
        {{"kind", "killzone"}, {"x", 0}, {"y", -20}, {"width", 90}, {"trigger", true}},
        // The one the gameplay scene lays under every level.
        {{"kind", "killzone"}, {"x", 0}, {"y", -45}, {"width", 1000}, {"height", 10}},
        {{"kind", "spikes"}, {"x", 0}, {"y", 0}, {"width", 3}, {"height", 1}, {"damage", 12}},
        {{"kind", "spikedball"}, {"x", 0}, {"y", 9}, {"chain", 0}, {"radius", 1}},
        {{"kind", "spikeroller"}, {"x", 0}, {"y", 0}, {"range", 3}, {"speed", 2}},
        {{"kind", "swing"}, {"x", 0}, {"y", 9}, {"length", 4}, {"size", {2, 0.6}}, {"damage", 0}},
        {{"kind", "firetotem"}, {"x", 0}, {"y", 0}, {"reach", {2, 3}}, {"checkRate", 0.25}},
        {{"kind", "laser"}, {"x", 0}, {"y", 9}, {"rotation", 90}, {"runTime", 2}, {"delayTime", 2}, {"lethal", true}},
        {{"kind", "water"}, {"x", 0}, {"y", 0}, {"width", 5}, {"depth", 2}, {"rise", 1.5}},
        {{"kind", "bomb"}, {"x", 0}, {"y", 1}, {"blowForce", 2000}},
    };
    for (const json& def : good) {
        SCOPED_TRACE(def.dump());
        EXPECT_TRUE(HazardBuilder::Validate(def, "hazards[0]").empty());
        // Starting with text in the string proves that a successful Build clears it, so callers
        // can reuse one string.
        std::string error = "stale";
        engine::GameObject* h = HazardBuilder::Build(def, nullptr, error);
        ASSERT_NE(h, nullptr);
        EXPECT_TRUE(error.empty());
        EXPECT_EQ(h->name, def["kind"].get<std::string>());
    }
    RunFor(0.5f);
    // The count is exact: ten definitions plus two inner parts make 12. It is taken after half a
    // second of running, so a hazard that removed itself in that time would fail it, and a new row
    // that brings inner parts of its own changes the 2.
    EXPECT_EQ(gameplay::hazards::Hazard::All().size(), good.size() + 2u);  // plus the laser's and roller's inner parts
}

}  // namespace
