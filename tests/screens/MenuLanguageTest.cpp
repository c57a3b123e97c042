// The menu's words in the player's language: the control schemes and key names of the options,
// and the pop-ups that are open when the language changes.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "screens/MenuRun.h"

using menutest::MenuRun;
using nlohmann::json;

namespace {
const char* kPlayer = "kv set TutorialFirstTime 1 int; kv set GameTutorial -1 int; kv set DailyBonus 1:1:2999:0 text; ";
const char* kPacks[] = {"langEnglish", "langRussian", "langVietnamese"};

json Pack(int lang) {
    std::ifstream in(std::string(RAGBRAWL_SOURCE_ASSETS) + "/lang/" + kPacks[lang] + ".json");
    return json::parse(in);
}

// The text of every visible widget of a `widgets` listing, by path.
std::map<std::string, std::string> Texts(const std::string& out) {
    std::map<std::string, std::string> texts;
    for (const std::string& line : testsupport::Lines(out)) {
        if (line.empty() || line[0] != '{') continue;
        json j = json::parse(line, nullptr, false);
        if (!j.is_discarded() && j.contains("path") && j.contains("text")) texts[j["path"]] = j["text"];
    }
    return texts;
}
}  // namespace

TEST(MenuLanguageTest, ControlSchemesAndKeyNamesAreInThePlayersLanguage) {
    for (int lang = 0; lang < 3; ++lang) {
        SCOPED_TRACE(kPacks[lang]);
        json pack = Pack(lang);
        MenuRun game;
        game.Setup(std::string(kPlayer) + "kv set Language " + std::to_string(lang) + " int");
        auto run = game.Run("frames 12; press ButtonLater; press ButtonOptions; frames 2; press ButtonKeys; frames 2; "
                            "widgets");
        ASSERT_EQ(run.status, 0) << run.err;
        auto texts = Texts(run.out);
        EXPECT_EQ(texts["MenuUI/OptionsPanel/Control"], "[b]" + pack["controljoystick"].get<std::string>());
        // The controls page names keys and pad buttons from the live table, in the player's words.
        EXPECT_EQ(texts["MenuUI/KeysPanel/Bindjump/Keys"], "W, " + pack["keyspace"].get<std::string>() + ", \u2191");
        EXPECT_EQ(texts["MenuUI/KeysPanel/Bindleft/Pad"], pack["paddpad"].get<std::string>() + " \u2190");
        EXPECT_EQ(texts["MenuUI/KeysPanel/Bindheal/Pad"], "LB");
    }
}

TEST(MenuLanguageTest, PopupsOpenDuringALanguageChangeFollowIt) {
    json russian = Pack(1);
    MenuRun game;
    game.Setup(std::string(kPlayer) + "kv set Language 0 int");
    // The sale offer opens by itself; the keys page sits on top of the options.
    auto run = game.Run("frames 12; language 1; frames 2; widgets; press ButtonLater; press ButtonOptions; frames 2; "
                        "press ButtonKeys; frames 2; language 2; frames 2; language 1; frames 2; widgets");
    ASSERT_EQ(run.status, 0) << run.err;
    auto offer = Texts(run.out.substr(0, run.out.find("KeysPanel")));
    EXPECT_EQ(offer["MenuUI/SaleOff/SaleOffPanel/Title"], "[b]" + russian["buyherotitle"].get<std::string>());
    EXPECT_EQ(offer["MenuUI/SaleOff/SaleOffPanel/ButtonLater/Caption"], "[b]" + russian["later"].get<std::string>());
    EXPECT_EQ(offer["MenuUI/SaleOff/SaleOffPanel/HealthTitle"], "[b]" + russian["healthlabel"].get<std::string>());
    auto keys = Texts(run.out);
    EXPECT_EQ(keys["MenuUI/KeysPanel/Title"], "[b]" + russian["keymapping"].get<std::string>());
    EXPECT_EQ(keys["MenuUI/KeysPanel/Bindjump/Keys"], "W, " + russian["keyspace"].get<std::string>() + ", \u2191");
}
