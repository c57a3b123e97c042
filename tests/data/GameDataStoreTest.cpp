// The save format of the progress store: defaults, encodings, and stored text that does not parse.
#include <gtest/gtest.h>

#include <functional>

#include "data/DataFixture.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"

namespace {
using data::GameData;
using data::HeroData;
using data::LevelStar;
using data::UnlockWorldData;

// Checks how progress is turned into stored text and numbers and back again. Some tests write
// through GameData and read the raw key, others put raw values in the store and read through
// GameData, so both directions are held to the same format. Lists join their items with '-' and
// the fields of an item with ':'. Getters look at the store at the time of the call, so a test may
// change a key while the GameData object lives. Heroes flattens the unlocked heroes into id,
// health level and damage level, in stored order, so that a whole list can be compared at once.
std::vector<std::tuple<int, int, int>> Heroes(const GameData& gd) {
    std::vector<std::tuple<int, int, int>> out;
    for (const HeroData& h : gd.HeroUnlocks()) out.emplace_back(h.id, h.healthLevel, h.damageLevel);
    return out;
}

class GameDataStoreTest : public testsupport::DataTest {};

TEST_F(GameDataStoreTest, FreshInstallReadsTheDocumentedDefaults) {
    GameData* gd = MakeGameData();
    EXPECT_EQ(gd->Coin(), 0);
    EXPECT_EQ(gd->HealBooster(), 1);
    EXPECT_EQ(gd->ShieldBooster(), 1);
    EXPECT_EQ(gd->BuffBooster(), 1);
    EXPECT_EQ(gd->WeaponBooster(), 1);
    EXPECT_TRUE(gd->HeroUnlocks().empty());
    // World 0 with level 0 counts as unlocked before anything is stored, which is why the checks
    // for world 0 and level 0/0 below succeed on an empty store.
    EXPECT_EQ(gd->WorldUnlocks(), (std::vector<UnlockWorldData>{{0, 0}}));
    EXPECT_EQ(gd->PrefabUnlocks(), (std::vector<int>{0}));
    EXPECT_EQ(gd->LevelStars(), (std::vector<LevelStar>{{0, 0, 0}}));
    EXPECT_EQ(gd->EndlessBest(), 0);
    EXPECT_EQ(gd->Tutorial(), 0);
    EXPECT_FALSE(gd->DoneTutorialFirstTime());
    EXPECT_EQ(gd->LastTimeFreeSpin(), 0);
    EXPECT_EQ(gd->CurrentDailyBonus(), "05:10:2021:0");
    // The text order is day, month, year, while DateTime takes year, month, day: 5 October 2021.
    EXPECT_EQ(gd->DailyMissionDay(), (data::DateTime{2021, 10, 5}));
    EXPECT_TRUE(gd->CheckHasWorld(0));
    EXPECT_TRUE(gd->CheckHasLevel(0, 0));
    EXPECT_FALSE(gd->CheckHasLevel(0, 1));
    EXPECT_FALSE(gd->CheckHasWorld(1));

    auto* config = engine::GameObject::Create("GameConfig")->AddComponent<data::GameConfig>();
    EXPECT_EQ(config->UsingHero(), -1);
    EXPECT_EQ(config->Sound(), 1);
    EXPECT_EQ(config->Music(), 1);
    EXPECT_TRUE(config->Particles());
    EXPECT_EQ(config->Control(), 1);
    EXPECT_EQ(config->CurrentHighestWorld(), 0);
    EXPECT_EQ(config->CurrentHighestLevel(), 0);
}

TEST_F(GameDataStoreTest, UnlockAllCountsTheTutorialDoneUnlessStoredOtherwise) {
    data::GameDataScene scene;
    scene.unlockAll = true;
    GameData* gd = MakeGameData(scene);
    EXPECT_TRUE(gd->DoneTutorialFirstTime());
    // Nothing is stored about these worlds and levels, so the flag alone gives the answer.
    EXPECT_TRUE(gd->CheckHasWorld(5));
    EXPECT_TRUE(gd->CheckHasLevel(6, 30));
    // The flag merely changes the default. A stored 0 is an explicit answer and wins over it.
    store().SetInt("TutorialFirstTime", 0);
    EXPECT_FALSE(gd->DoneTutorialFirstTime());
}

TEST_F(GameDataStoreTest, WritesUseTheSavedTextForms) {
    GameData* gd = MakeGameData();
    // The writes are lambdas so that they run one by one in the loop, each directly before its key
    // is read. Days are written without leading zeros: 7 March 2024 becomes 7:3:2024.
    struct Case {
        const char* what;
        std::function<void()> write;
        const char* key;
        std::string stored;
    } cases[] = {
        {"two heroes", [&] { gd->SetHeroUnlocks({HeroData(3, 2, 1), HeroData(5, 0, 0)}); }, "HeroUnlocks", "3:2:1-5:0:0"},
        {"no heroes", [&] { gd->SetHeroUnlocks({}); }, "HeroUnlocks", ""},
        {"worlds", [&] { gd->SetWorldUnlocks({{0, 12}, {1, 0}}); }, "WorldUnlocks", "0:12-1:0"},
        {"layouts", [&] { gd->SetPrefabUnlocks({0, 3, 17}); }, "PrefabUnlocks", "0-3-17"},
        {"stars", [&] { gd->SetLevelStars({{0, 0, 3}, {0, 1, 2}}); }, "LevelStars", "0:0:3-0:1:2"},
        {"mission day", [&] { gd->SetDailyMissionDay({2024, 3, 7}); }, "DailyGoalDay", "7:3:2024"},
        {"daily bonus", [&] { gd->SetCurrentDailyBonus("1:2:2025:3"); }, "DailyBonus", "1:2:2025:3"},
    };
    for (const Case& c : cases) {
        c.write();
        // The fallback "absent" tells an empty list, stored as empty text, from a key that was
        // never written.
        EXPECT_EQ(store().GetString(c.key, "absent"), c.stored) << c.what;
    }
}

TEST_F(GameDataStoreTest, NumbersAndSwitchesAreStoredAsTheirKinds) {
    GameData* gd = MakeGameData();
    // Negative booster counts are raised to 0 on writing, so -3 shields are stored as 0. Coins and
    // the tutorial step keep their sign.
    struct Case {
        const char* key;
        std::function<void()> write;
        int stored;
    } cases[] = {
        {"Coin", [&] { gd->SetCoin(-3); }, -3},  // spenders check the balance, the store does not
        {"ShieldBooster", [&] { gd->SetShieldBooster(-3); }, 0},
        {"HealBooster", [&] { gd->SetHealBooster(4); }, 4},
        {"BuffBooster", [&] { gd->SetBuffBooster(-1); }, 0},
        {"WeaponBooster", [&] { gd->SetWeaponBooster(0); }, 0},
        {"GameTutorial", [&] { gd->SetTutorial(-1); }, -1},
        {"TutorialFirstTime", [&] { gd->SetDoneTutorialFirstTime(true); }, 1},
        {"EndlessBest", [&] { gd->SetEndlessBest(17); }, 17},
    };
    for (const Case& c : cases) {
        c.write();
        EXPECT_EQ(store().KindOf(c.key), engine::StoreKind::Int) << c.key;
        // No case expects 999, so a key that was not written fails here.
        EXPECT_EQ(store().GetInt(c.key, 999), c.stored) << c.key;
    }
}

TEST_F(GameDataStoreTest, CoinWritesRaiseTheNewTotal) {
    GameData* gd = MakeGameData();
    std::vector<int> seen;
    // The token identifies this listener for Remove. The write of 1 after the removal must not
    // show up in seen.
    auto token = gd->OnChangeCoin.Add([&](int c) { seen.push_back(c); });
    gd->SetCoin(-3);
    gd->SetCoin(250);
    gd->OnChangeCoin.Remove(token);
    gd->SetCoin(1);
    EXPECT_EQ(seen, (std::vector<int>{-3, 250}));
}

TEST_F(GameDataStoreTest, StoredTextsReadBack) {
    GameData* gd = MakeGameData();
    store().SetString("HeroUnlocks", "3:2:1-5:0:0");
    EXPECT_EQ(Heroes(*gd), (std::vector<std::tuple<int, int, int>>{{3, 2, 1}, {5, 0, 0}}));
    EXPECT_TRUE(gd->HasHero(3));
    // The flag picks the field: true reads the health level and false the damage level, so 3:2:1
    // gives 2 and then 1.
    EXPECT_EQ(gd->GetHeroLevel(3, true), 2);
    EXPECT_EQ(gd->GetHeroLevel(3, false), 1);
    EXPECT_EQ(gd->GetHeroLevel(5, true), 0);
    // Hero 4 is not owned and also reads as level 0, just like the owned but never upgraded hero
    // 5. Ask HasHero to tell the two apart.
    EXPECT_EQ(gd->GetHeroLevel(4, true), 0);

    // Reading accepts a day with or without its leading zero, though writing leaves the zero out.
    struct DayCase {
        const char* stored;
        data::DateTime day;
    } days[] = {{"05:10:2021", {2021, 10, 5}}, {"5:10:2021", {2021, 10, 5}}, {"31:12:1999", {1999, 12, 31}}};
    for (const DayCase& c : days) {
        store().SetString("DailyGoalDay", c.stored);
        EXPECT_EQ(gd->DailyMissionDay(), c.day) << c.stored;
    }
}

TEST_F(GameDataStoreTest, ItemsThatDoNotParseAreSkippedWithOneLogLine) {
    GameData* gd = MakeGameData();
    // An item is kept whole or dropped whole. In 0:0:0-1:+2-1:2 with its trailing space, the first
    // item has a field too many, the second a plus sign and the third a space, so none is kept.
    // 99999999999 does not fit an int and is dropped like a word. An empty item goes unlogged
    // among the heroes but is logged among the worlds.
    struct Case {
        const char* key;
        const char* stored;
        std::function<size_t()> count;  // items kept
        size_t kept;
        bool logged;
    } cases[] = {
        {"HeroUnlocks", "3:x:1-zz-5:0:0", [&] { return gd->HeroUnlocks().size(); }, 1, true},
        {"HeroUnlocks", "-3:2:1--", [&] { return gd->HeroUnlocks().size(); }, 1, false},  // empty items are no fault
        {"HeroUnlocks", "3:2", [&] { return gd->HeroUnlocks().size(); }, 0, true},
        {"WorldUnlocks", "0:0--1:2", [&] { return gd->WorldUnlocks().size(); }, 2, true},
        {"WorldUnlocks", "0:0:0-1:+2-1:2 ", [&] { return gd->WorldUnlocks().size(); }, 0, true},
        {"PrefabUnlocks", "0-3-x-99999999999", [&] { return gd->PrefabUnlocks().size(); }, 2, true},
        {"LevelStars", "0:0:3-garbage-0:1:2", [&] { return gd->LevelStars().size(); }, 2, true},
        {"LevelStars", "", [&] { return gd->LevelStars().size(); }, 0, false},
    };
    for (const Case& c : cases) {
        store().SetString(c.key, c.stored);
        size_t kept = 0;
        // Just the read runs inside the capture, so the lines counted belong to it and not to
        // setting the key.
        auto lines = LogLinesOf([&] { kept = c.count(); });
        EXPECT_EQ(kept, c.kept) << c.key << " = " << c.stored;
        // Several bad items still give one line: 3:x:1-zz-5:0:0 has two of them.
        EXPECT_EQ(lines.size(), c.logged ? 1u : 0u) << c.key << " = " << c.stored;
        // The size check above does not stop the test, so the list may be empty here and must be
        // checked before lines[0] is used.
        if (c.logged && !lines.empty()) {
            EXPECT_NE(lines[0].find(c.key), std::string::npos) << lines[0];
        }
        // Reading never repairs the stored text.
        EXPECT_EQ(store().GetString(c.key, "absent"), c.stored);
    }
    store().SetString("HeroUnlocks", "3:x:1-zz-5:0:0");
    EXPECT_TRUE(gd->HasHero(5));
    // A dropped item does not count as owned, even though its id 3 could be read.
    EXPECT_FALSE(gd->HasHero(3));
}

TEST_F(GameDataStoreTest, AKeyOfAnotherKindReadsAsItsDefault) {
    GameData* gd = MakeGameData();
    // The value is not converted between kinds: the text 100 does not become 100 coins, and 4.0
    // does not become 4 shields. The day key has the right kind but unreadable text, and it falls
    // back to its default as well.
    store().SetString("Coin", "100");
    store().SetInt("WorldUnlocks", 3);
    store().SetFloat("ShieldBooster", 4.0f);
    store().SetString("DailyGoalDay", "yesterday");
    EXPECT_EQ(gd->Coin(), 0);
    EXPECT_EQ(gd->WorldUnlocks(), (std::vector<UnlockWorldData>{{0, 0}}));
    EXPECT_EQ(gd->ShieldBooster(), 1);
    EXPECT_EQ(gd->DailyMissionDay(), (data::DateTime{2021, 10, 5}));
}

TEST_F(GameDataStoreTest, StartResetsTheFreeSpinClockOnly) {
    // Both keys are stored before the object exists, because the reset belongs to its start. The
    // coins show that other progress is left alone.
    store().SetFloat("LastTimeFreeSpin", 55);
    store().SetInt("Coin", 70);
    GameData* gd = MakeGameData();
    EXPECT_EQ(gd->LastTimeFreeSpin(), 0);
    EXPECT_EQ(gd->Coin(), 70);
}

TEST_F(GameDataStoreTest, OnlyStoredOneCountsAsTrue) {
    GameData* gd = MakeGameData();
    auto* config = engine::GameObject::Create("GameConfig")->AddComponent<data::GameConfig>();
    // True means exactly 1, not any nonzero number, so 2 and -1 read as false.
    for (int stored : {0, 2, -1}) {
        store().SetInt("TutorialFirstTime", stored);
        store().SetInt("Particles", stored);
        EXPECT_FALSE(gd->DoneTutorialFirstTime()) << stored;
        EXPECT_FALSE(config->Particles()) << stored;
    }
    store().SetInt("Particles", 1);
    EXPECT_TRUE(config->Particles());
}

TEST_F(GameDataStoreTest, TutorialStopTellsTheCoinDisplay) {
    GameData* gd = MakeGameData();
    int stops = 0;
    gd->OnTutorialStopped.Add([&] { ++stops; });
    // Of the three writes only -1 raises the event. Steps 0 and 2 leave the counter alone.
    gd->SetTutorial(0);
    gd->SetTutorial(2);
    gd->SetTutorial(-1);
    EXPECT_EQ(stops, 1);
}

TEST_F(GameDataStoreTest, ASecondCopyRemovesItsOwnObject) {
    GameData* first = MakeGameData();
    GameData* second = MakeGameData();
    EXPECT_EQ(GameData::instance(), first);
    EXPECT_TRUE(second->gameObject()->destroyRequested());
    // The second object goes away in this frame, so second must not be used after it. Its end must
    // not clear the instance, which still belongs to the first.
    eng().Frame(1.0f / 60);
    EXPECT_EQ(GameData::instance(), first);
    // It survives scene loads.
    EXPECT_EQ(first->gameObject()->scene(), eng().persistentScene());
}

}  // namespace
