// The menu's words in the player's language: the control schemes and key names of the options.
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
        EXPECT_EQ(texts["MenuUI/KeysPanel/Keyboard0"], "[b]A / D,  " + pack["keyleftright"].get<std::string>());
        EXPECT_EQ(texts["MenuUI/KeysPanel/Gamepad0"],
                  "[b]" + pack["padleftstick"].get<std::string>() + ",  " + pack["paddpad"].get<std::string>());
        EXPECT_EQ(texts["MenuUI/KeysPanel/Gamepad2"], "[b]" + pack["padleftstickdown"].get<std::string>());
    }
}
