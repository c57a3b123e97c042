// Language choice: the desktop's locale, the stored choice, wrap-around, and broken packs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>

#include "data/DataFixture.h"
#include "data/GameData.h"
#include "data/SystemLanguage.h"

namespace {
using data::GameData;
using data::SystemLanguage;

using Vars = std::map<std::string, std::string>;

// Sets locale variables for one test and puts the old values back.
class LocaleEnv {
public:
    // Variables that the test does not name are removed, not left alone. Otherwise the locale of
    // the machine running the tests could decide the result.
    explicit LocaleEnv(const Vars& values) {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* old = std::getenv(name);
            // The text is copied before setenv or unsetenv runs, since either may invalidate the
            // pointer from getenv. An empty optional records that the variable was not set, which
            // differs from being set to empty text.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
            auto it = values.find(name);
            if (it != values.end()) setenv(name, it->second.c_str(), 1);
            else unsetenv(name);
        }
    }
    // Variables that did not exist before are removed again, so the next LocaleEnv starts from the
    // original environment.
    ~LocaleEnv() {
        for (auto& [name, value] : saved_) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

// Puts the shipped language packs in place before a test starts. Making the GameData object is
// left to the tests, because the language is chosen at that point and depends on the locale and
// store set up before it.
class LanguageTest : public testsupport::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        CopyShippedAssets();
        scene = data::GameDataScene::Load();
    }
    data::GameDataScene scene;
};

TEST_F(LanguageTest, TheDesktopLocaleNamesTheLanguage) {
    // LC_ALL beats LC_MESSAGES, which beats LANG. LANGUAGE comes before LANG and its first entry
    // counts, so ru:en gives 1. Russian is 1, Vietnamese 2, and other locales fall back to 0. The
    // language code is compared as a whole: rue_SK begins with ru but is not Russian.
    struct Case {
        std::map<std::string, std::string> env;
        int language;
    } cases[] = {
        {{{"LANG", "ru_RU.UTF-8"}}, 1},
        {{{"LANG", "vi_VN.UTF-8"}}, 2},
        {{{"LANG", "de_DE.UTF-8"}}, 0},
        {{{"LANG", "en_US.UTF-8"}}, 0},
        {{}, 0},
        {{{"LANG", "C.UTF-8"}}, 0},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "vi_VN"}}, 2},
        {{{"LANG", "vi_VN.UTF-8"}, {"LC_ALL", "ru_UA"}}, 1},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "ru:en"}}, 1},
        {{{"LANG", "C"}, {"LANGUAGE", "ru:en"}}, 0},  // LANGUAGE does not count under the C locale
        {{{"LANG", "vi"}}, 2},
        {{{"LANG", "rue_SK"}}, 0},
    };
    for (const Case& c : cases) {
        // The object lives for one pass of the loop, so the variables of one case do not reach the
        // next.
        LocaleEnv env(c.env);
        EXPECT_EQ(SystemLanguage::Get(), c.language) << SystemLanguage::LocaleName();
    }
}

TEST_F(LanguageTest, TheFirstStartStoresTheSystemLanguage) {
    struct Case {
        const char* lang;
        int stored;
        const char* win;
    } cases[] = {
        {"vi_VN.UTF-8", 2, "Chiến thắng!"},
        {"de_DE.UTF-8", 0, "Victory!"},
        {"ru_RU.UTF-8", 1, "Победа!"},
    };
    for (const Case& c : cases) {
        LocaleEnv env(Vars{{"LANG", c.lang}});
        // Without an empty store the choice of the previous case would override the new locale.
        // The pack is unloaded as well, because it is held statically and outlives the GameData
        // object.
        store().DeleteAll();
        GameData::UnloadLanguagePack();
        GameData* gd = MakeGameData(scene);
        // -9 is no language number, so a key that was never stored cannot pass for English, which
        // is 0.
        EXPECT_EQ(store().GetInt("Language", -9), c.stored) << c.lang;
        EXPECT_EQ(GameData::GetText("win"), c.win) << c.lang;
        // The old object has to be gone before the next pass, or the new one would be a second
        // copy and remove itself.
        engine::Destroy(gd->gameObject());
        eng().Frame(1.0f / 60);
    }
}

TEST_F(LanguageTest, AStoredChoiceOverridesTheDesktop) {
    LocaleEnv env(Vars{{"LANG", "vi_VN.UTF-8"}});
    store().SetInt("Language", 1);
    MakeGameData(scene);
    EXPECT_EQ(GameData::Language(), 1);
    EXPECT_EQ(GameData::GetText("win"), "Победа!");
}

TEST_F(LanguageTest, StepsWrapAtBothEnds) {
    GameData* gd = MakeGameData(scene);
    // There are three languages, so 2 + 1 = 3 wraps to 0 and 0 - 1 = -1 wraps to 2.
    struct Case {
        int from, step, to;
    } cases[] = {{2, 1, 0}, {0, -1, 2}, {0, 1, 1}, {1, 1, 2}, {2, -1, 1}};
    for (const Case& c : cases) {
        // The start value is put straight into the store, and StepLanguage counts from what it
        // finds there.
        store().SetInt("Language", c.from);
        EXPECT_EQ(gd->StepLanguage(c.step), c.to) << c.from << " + " << c.step;
        EXPECT_EQ(GameData::Language(), c.to);
    }
    store().SetInt("Language", 1);
    // A step also loads the texts: from 1 to 2 changes them to Vietnamese.
    gd->StepLanguage(1);
    EXPECT_EQ(GameData::GetText("win"), "Chiến thắng!");
}

TEST_F(LanguageTest, ChangingTheLanguageTellsTheScreens) {
    GameData* gd = MakeGameData(scene);
    std::vector<int> seen;
    gd->OnChangeLanguage.Add([&](int id) { seen.push_back(id); });
    // SetLanguage is static, yet it reaches the listeners of the living GameData object and passes
    // them the new number.
    GameData::SetLanguage(1);
    EXPECT_EQ(seen, (std::vector<int>{1}));
    EXPECT_EQ(GameData::GetText("back"), "Назад");
}

TEST_F(LanguageTest, ABrokenPackKeepsTheCurrentTexts) {
    // English is loaded first so that there are known texts for the broken pack to leave in place.
    LocaleEnv env(Vars{{"LANG", "en_GB.UTF-8"}});
    MakeGameData(scene);
    ASSERT_EQ(GameData::GetText("win"), "Victory!");
    struct Case {
        const char* what;
        const char* text;  // nullptr: the pack is gone
        const char* logged;
    } cases[] = {
        {"missing", nullptr, "missing"},
        {"not JSON", "{\"win\": ", "not valid JSON"},
        {"not an object", "[\"win\"]", "not a JSON object"},
    };
    for (const Case& c : cases) {
        if (c.text) WriteAsset("langRussian", c.text);
        else RemoveAsset("langRussian");
        // The number is already 1 from the second case on, and setting it again must still try the
        // pack and log its fault.
        auto lines = LogLinesOf([] { GameData::SetLanguage(1); });
        EXPECT_EQ(GameData::GetText("win"), "Victory!") << c.what;
        // The choice is stored even though its pack could not be used, so the stored language and
        // the shown texts differ here.
        EXPECT_EQ(store().GetInt("Language", -9), 1) << c.what;
        // The level, the pack and the reason must all appear in the same log line.
        bool named = false;
        for (const auto& l : lines)
            named |= l.find("error") != std::string::npos && l.find("langRussian") != std::string::npos &&
                     l.find(c.logged) != std::string::npos;
        EXPECT_TRUE(named) << c.what;
    }
}

TEST_F(LanguageTest, WithoutAnyPackTextsAreEmptyAndNothingIsRewritten) {
    RemoveAsset("langEnglish");
    store().SetInt("Language", 0);
    MakeGameData(scene);
    EXPECT_EQ(GameData::GetText("win"), "");
    // The missing pack empties the texts but must not change the player's stored choice.
    EXPECT_EQ(store().GetInt("Language", -9), 0);
    EXPECT_EQ(GameData::GetText("nosuchkey"), "");
}

TEST_F(LanguageTest, TextsAreLoadedOnFirstUseWithoutAStore) {
    LocaleEnv env(Vars{{"LANG", "ru_RU.UTF-8"}});
    // No GameData object exists here. Asking for a text is enough to pick the language from the
    // locale, store it and load its pack.
    EXPECT_EQ(GameData::GetText("win"), "Победа!");
    EXPECT_EQ(store().GetInt("Language", -9), 1);
}

}  // namespace
