// The level controller on real fighters, layouts and physics: states, countdown and clock,
// deaths and waves, results and stars, the help-hero counter and the level advance.
#include <algorithm>
#include <cmath>
#include <set>

#include "fighters/StickmanAI.h"
#include "fighters/StickmanMovement.h"
#include "gameplay/GameplayFixture.h"
#include "engine/store/KeyValueStore.h"
#include "gameplay/MapPrefab.h"

namespace gameplaytest {
using gameplay::GAMEPLAY_STATE;
using gameplay::GameplayController;
using nlohmann::json;

namespace {
// Plays short levels through the real controller and checks what it decides: state changes, the
// clock, spawning by wave, win or loss, saved stars and the choice of the next level. A test
// builds a table with World, Level, Bot and Mission, hands it to Start, which prepares the level
// in one frame, then calls Play to get past the countdown and Kill to force deaths. Effects of a
// kill or a level change are read after at least one more frame. Kills also slow time, so waits
// that follow them are longer in frames than the game time they cover.
json World(std::initializer_list<json> levels) { return json::array({json(levels)}); }
const json kKillAll = {Mission(0, 0), Mission(1, 0), Mission(3, 60)};

// Takes a snapshot of the bots still in the controller's list, skipping empty references. Callers
// can therefore kill while looping over the result, but must call it again to see who is left or
// who has joined.
std::vector<fighters::Stickman*> Bots(GameplayController* gc) {
    std::vector<fighters::Stickman*> out;
    for (auto& p : gc->players)
        if (p && p->isBot) out.push_back(p.get());
    return out;
}
}  // namespace

TEST_F(GameplayTest, StatesBroadcastOnlyOnChangeAndTheClockTicksAtOnce) {
    auto* gc = Start(World({Level({Bot(true, 0)}, kKillAll)}));
    ASSERT_NE(gc, nullptr);
    ASSERT_EQ(gc->buildError(), "");
    std::vector<GAMEPLAY_STATE> seen;
    // The listener is added after Start, so the state set while the level was prepared is not in
    // the record.
    gc->OnStateChange.Add([&](GAMEPLAY_STATE s) { seen.push_back(s); });
    EXPECT_EQ(gc->State(), GAMEPLAY_STATE::PREGAME);
    gc->PrepareNewGame();  // PREGAME again: nothing to tell
    EXPECT_TRUE(seen.empty());

    gc->StartGame();
    EXPECT_EQ(gc->State(), GAMEPLAY_STATE::PLAYING);  // the countdown runs inside PLAYING
    EXPECT_EQ(gc->timeCount, 3);
    EXPECT_TRUE(gc->controlStickman->movement->freeze);
    // 2.9 s is 174 frames, just short of the 3 s countdown; the next 0.15 s adds 9 and reaches
    // 183, past the 180 at which play starts.
    RunFor(2.9f);
    EXPECT_EQ(gc->gameTimeRun, 0);
    RunFor(0.15f);
    EXPECT_EQ(gc->gameTimeRun, 1) << "the first clock tick comes the moment play starts";
    EXPECT_FALSE(gc->controlStickman->movement->freeze);
    // Restarting the clock ticks at once again, so the count goes from 1 to 2 after a single frame
    // instead of a full second.
    gc->StartGameTime();  // after a booster-shop visit or a continue
    Frames(1);
    EXPECT_EQ(gc->gameTimeRun, 2);
    EXPECT_EQ(seen, (std::vector<GAMEPLAY_STATE>{GAMEPLAY_STATE::PLAYING}));
}

TEST_F(GameplayTest, OrderOneBotsJoinWhenTheFirstCountdownEndsAndOnlyThen) {
    auto* gc = Start(World({Level({Bot(true, 0), Bot(true, 1), Bot(true, 1)}, kKillAll)}));
    EXPECT_EQ(Bots(gc).size(), 1u);
    Play(gc);
    // Later waves keep 8 units from every fighter, so a crowded layout may seat fewer.
    size_t joined = Bots(gc).size();
    EXPECT_GT(joined, 1u);
    // The total starts from 1 and adds the fixture's default 30 health for each bot that joined,
    // so three bots give 91 and two give 61.
    EXPECT_EQ(gc->saveMaxTotalHealthEnemy, 1 + static_cast<int>(joined) * 30);
    gc->StartCount();  // a second countdown (booster shop) spawns nobody again
    RunFor(3.05f);
    EXPECT_EQ(Bots(gc).size(), joined);
}

TEST_F(GameplayTest, BotsTakeDistinctPointsAndSpawningStopsWhenPointsRunOut) {
    auto* gc = Start(World({Level({Bot(true, 0), Bot(true, 0), Bot(true, 0), Bot(true, 0), Bot(true, 0),
                                   Bot(true, 0), Bot(true, 0), Bot(true, 0), Bot(true, 0)},
                                  kKillAll)}));
    // The level asks for nine bots, so the expected number is nine or the layout's number of
    // points, whichever is smaller.
    size_t points = gc->currentLayout()->botSpawnPosition.size();
    std::vector<fighters::Stickman*> bots = Bots(gc);
    EXPECT_EQ(bots.size(), std::min<size_t>(points, 9));
    std::set<std::pair<int, int>> at;
    // Positions are compared in tenths of a unit, cut to integers: x 3.27 becomes 32. Two bots on
    // one point would fall into the same pair and leave the set smaller than the list.
    for (auto* b : bots) at.insert({static_cast<int>(b->transform()->position().x * 10), static_cast<int>(b->transform()->position().y * 10)});
    EXPECT_EQ(at.size(), bots.size()) << "two bots share a spawn point";
}

TEST_F(GameplayTest, KillingTheLastReadyBotWakesTheSleepersButNotWhileAnotherIsReady) {
    auto* gc = Start(World({Level({Bot(true, 0), Bot(true, 0), Bot(false, 0), Bot(false, 0)}, kKillAll)}));
    Play(gc);
    RunFor(2.1f);  // the sleeping notices release the fighters
    std::vector<fighters::Stickman*> bots = Bots(gc);
    ASSERT_EQ(bots.size(), 4u);
    // Asks the controller anew at each call, so bots that have left its list no longer count,
    // unlike in the bots vector taken above.
    auto asleep = [&] {
        int n = 0;
        for (auto* b : Bots(gc))
            if (!b->sAI->readyAttack) ++n;
        return n;
    };
    // The table lists the two ready bots first, and the test relies on Bots keeping that order:
    // indexes 0 and 1 are the awake ones.
    Kill(bots[0]);
    Frames(1);
    EXPECT_EQ(asleep(), 2);
    Kill(bots[1]);
    Frames(1);
    EXPECT_EQ(asleep(), 0);
}

TEST_F(GameplayTest, ClearingTheArenaWinsPaysCoinsAndSavesStarsAndTheNextLevel) {
    // Missions: kill all (met), no booster (met), health above 99 % (met only unhurt).
    json missions = {Mission(0, 0), Mission(2, 99), Mission(1, 0)};
    auto* gc = Start(World({Level({Bot(true, 0), Bot(true, 1)}, missions), Level({Bot(true, 0)}, kKillAll)}));
    int coins = gd_->Coin();
    Play(gc);
    // Half of the player's 100 health is below the 99 % of the second mission, which leaves two of
    // the three stars.
    gc->controlStickman->currentHealth = 50;
    for (auto* b : Bots(gc)) Kill(b);
    Frames(1);
    EXPECT_TRUE(gc->lastWin);
    EXPECT_EQ(gc->resultStars, 2);
    EXPECT_EQ(gd_->GetLevelStar(0, 0), 2);
    EXPECT_TRUE(gd_->CheckHasLevel(0, 1));
    // Two bots with 10 in their money field make the 20 coins.
    EXPECT_EQ(gd_->Coin(), coins + 20);
    // The result, stars and coins are settled while the state is still PLAYING; POSTGAME follows
    // after a delay, so code that waits for POSTGAME sees them already stored.
    EXPECT_EQ(gc->State(), GAMEPLAY_STATE::PLAYING);
    RunFor(5.0f);  // 2 s of game time, slowed by the kill's slow motion
    EXPECT_EQ(gc->State(), GAMEPLAY_STATE::POSTGAME);
}

TEST_F(GameplayTest, KillNumberMissionsKeepTheWavesComingUntilEnoughKills) {
    json missions = {Mission(5, 3), Mission(1, 0), Mission(3, 300)};
    auto* gc = Start(World({Level({Bot(true, 0)}, missions)}));
    Play(gc);
    for (int kill = 1; kill <= 3; ++kill) {
        std::vector<fighters::Stickman*> bots = Bots(gc);
        ASSERT_EQ(bots.size(), 1u) << "kill " << kill;
        Kill(bots[0]);
        Frames(1);
        if (kill < 3) {
            // The level has one bot entry, yet clearing it must not schedule the end before the
            // third kill; the same entry supplies the next wave.
            EXPECT_FALSE(gc->IsInvoking("toPostGameState"));
            RunFor(0.8f);   // the next wave comes 0.75 s after the clear
            RunFor(3.05f);  // and its countdown
        }
    }
    EXPECT_TRUE(gc->lastWin);
    EXPECT_TRUE(gc->IsInvoking("toPostGameState"));
}

TEST_F(GameplayTest, ThePlayersDeathIsJudgedByTheFirstMission) {
    struct Case {
        int sid, number, seconds;
        bool win;
    };
    // With mission 4 and number 5, a death at 6 s wins; with number 60 the same death loses.
    // Mission 0 loses on a death, while mission 3 with 60 wins at 3 s.
    const std::vector<Case> cases = {{4, 5, 6, true}, {4, 60, 6, false}, {0, 0, 3, false}, {3, 60, 3, true}};
    json levels = json::array();
    for (const Case& c : cases) levels.push_back(Level({Bot(true, 0)}, {Mission(c.sid, c.number), Mission(1, 0), Mission(1, 0)}));
    auto* gc = Start(json::array({levels}));
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // Level i holds the missions of case i, so one controller runs the whole table by
        // selecting a level and preparing it again.
        data::GameConfig::instance()->SelectingLevel = static_cast<int>(i);
        gc->PrepareNewGame();
        Play(gc);
        // Writing the clock directly spares the wait: the death is judged as if that many seconds
        // had been played.
        gc->gameTimeRun = c.seconds;
        Kill(gc->controlStickman.get());
        Frames(1);
        EXPECT_EQ(gc->lastWin, c.win) << "mission " << c.sid << " " << c.number << " after " << c.seconds << " s";
        EXPECT_EQ(gd_->GetLevelStar(0, static_cast<int>(i)), c.win ? gc->resultStars : 0) << "a loss saves nothing";
    }
}

TEST_F(GameplayTest, TryFreeRunsAreDecidedByTheFirstDeath) {
    auto* gc = Start(World({Level({Bot(true, 0), Bot(true, 0)}, kKillAll)}), 0, 0, data::GAME_MODE::TRYFREE);
    Play(gc);
    Kill(Bots(gc)[0]);
    Frames(1);
    EXPECT_TRUE(gc->lastWin) << "a bot's death wins a try-out even while another lives";
    EXPECT_TRUE(gc->IsInvoking("toPostGameState"));
    EXPECT_EQ(gd_->GetLevelStar(0, 0), 0) << "a try-out stores nothing";
}

TEST_F(GameplayTest, TheHelpHeroIsOfferedOnTheThirdLossOfALevel) {
    auto* gc = Start(World({Level({Bot(true, 0)}, kKillAll), Level({Bot(true, 0)}, kKillAll)}));
    int offers = 0;
    gc->OnHelpHeroOffer.Add([&] { ++offers; });
    // An ASSERT inside the lambda leaves the lambda, not the test, so later losses still run after
    // a failure here.
    auto lose = [&] {
        Play(gc);
        Kill(gc->controlStickman.get());
        RunFor(5.0f);  // 2 s of game time, slowed by the kill's slow motion
        ASSERT_EQ(gc->State(), GAMEPLAY_STATE::POSTGAME);
    };
    lose();
    EXPECT_EQ(offers, 0);
    gc->Restart();
    Frames(1);
    lose();
    EXPECT_EQ(offers, 0);
    gc->Restart();
    Frames(1);
    lose();
    EXPECT_EQ(offers, 1);
    gc->NextLevel();
    Frames(1);
    EXPECT_FALSE(gc->sameLevel);
    // Moving on clears sameLevel but leaves the count of losses at 3 at this point; code reading
    // the count has to look at the flag too.
    EXPECT_EQ(gc->samelevelloosecount, 3);
}

TEST_F(GameplayTest, NextLevelMovesOnAndReplaysTheLastLevelOfTheLastWorld) {
    json table = json::array({json::array({Level({Bot(true, 0)}, kKillAll), Level({Bot(true, 0)}, kKillAll)}),
                              json::array({Level({Bot(true, 0), Bot(true, 0)}, kKillAll)})});
    // Starts on the second and last level of world 0, so the first NextLevel has to cross into
    // world 1.
    auto* gc = Start(table, 0, 1);
    auto* config = data::GameConfig::instance();
    gc->NextLevel();
    Frames(1);
    EXPECT_EQ(config->SelectingWorld, 1);
    EXPECT_EQ(config->SelectingLevel, 0);
    gc->NextLevel();
    Frames(1);
    EXPECT_EQ(config->SelectingWorld, 1);
    EXPECT_EQ(config->SelectingLevel, 1) << "one past the end";
    EXPECT_EQ(gc->buildError(), "");
    // Two bots identify the level, since both levels of world 0 have one.
    EXPECT_EQ(Bots(gc).size(), 2u) << "the last level is served again";
    EXPECT_EQ(gc->State(), GAMEPLAY_STATE::PREGAME);
}

TEST_F(GameplayTest, ALevelOfTwoLayoutsSlidesTheSecondInAtTheWaveChange) {
    std::vector<int> ids = gameplay::LayoutLibrary::Shared().Ids();
    ASSERT_GE(ids.size(), 2u);
    // Two ids joined by a dash make a level of two layouts, shown in that order.
    std::string prefab = std::to_string(ids[0]) + "-" + std::to_string(ids[1]);
    auto* gc = Start(World({Level({Bot(true, 0), Bot(true, 2)}, kKillAll, prefab)}));
    EXPECT_EQ(gc->currentLayout()->prefabID, ids[0]);
    Play(gc);
    // The player wandered off: away from every player point.
    gc->controlStickman->movement->Freeze();
    // Each rigid body gets the same 14-unit offset while the fighter is frozen, so the body moves
    // as a whole and its joints are not pulled apart.
    for (auto& rb : gc->controlStickman->movement->listRigs) rb->SetPosition(rb->position() + engine::Vector3{14, 0, 0});
    gc->controlStickman->movement->DeFreeze();
    Frames(2);
    Kill(Bots(gc)[0]);
    Frames(1);
    // 0.75 s to the transition, two waits of 0.65 s and the 0.5 s slide, slowed by the kill.
    int frames = 0;
    // The loop depends on the killed bot having left the list; otherwise it would stop at frame 0.
    // The waits add up to 2.55 s, so 144 frames is a lower bound with some slack, and 600 frames
    // caps a wave that fails to come.
    for (; frames < 600 && Bots(gc).empty(); ++frames) Frames(1);
    EXPECT_GT(frames, 2.4f * 60) << "the new wave came before the slide could end";
    EXPECT_EQ(gc->currentLayout()->prefabID, ids[1]);
    EXPECT_EQ(gc->mapController->playingwave, 2);
    EXPECT_EQ(Bots(gc).size(), 1u) << "the wave-2 bot arrives with the new layout";
    EXPECT_EQ(gc->timeCount, 3) << "and a new countdown runs";
    // The player was carried over a player point of the new layout and stands there.
    RunFor(3.5f);
    float hipX = gc->controlStickman->hip->position().x;
    float nearest = 1e9f;
    for (auto& p : gc->currentLayout()->playerSpawnPosition) nearest = std::min(nearest, std::abs(p->position().x - hipX));
    EXPECT_LT(nearest, 2.5f) << "hip at x " << hipX;
    EXPECT_GT(gc->controlStickman->hip->position().y, -1) << "standing on the new floor, not buried under it";
}

TEST_F(GameplayTest, ALevelThatCannotBeBuiltSaysWhyInsteadOfAnEmptyArena) {
    // No layout has this id here, and Start still returns a controller, which carries the reason
    // in buildError and has no fighters.
    auto* gc = Start(World({Level({Bot(true, 0)}, kKillAll, "99999")}));
    ASSERT_NE(gc, nullptr);
    EXPECT_NE(gc->buildError().find("layout 99999 does not exist"), std::string::npos) << gc->buildError();
    EXPECT_TRUE(gc->players.empty());
}

}  // namespace gameplaytest

namespace gameplaytest {

TEST_F(GameplayTest, AnEndlessRunEndsForGoodWhenTheContinueOfferRunsOut) {
    auto* gc = Start(nlohmann::json::array({nlohmann::json::array({Level({Bot(true, 0)}, kKillAll)})}), -1, -1,
                     data::GAME_MODE::ENDLESS);
    ASSERT_NE(gc->currentLayout(), nullptr);
    // With the AI off, the hit below decides when the player falls.
    gc->enableAI = false;
    Play(gc);
    fighters::Stickman* player = gc->controlStickman.get();
    player->TakeDamage(nullptr, 1000, nullptr);
    EXPECT_TRUE(player->isAlive()) << "the lethal hit opens the continue offer instead";
    EXPECT_TRUE(gc->alreadyShowContinue);
    RunFor(11);  // the offer's 10 s run out: the player dies and the run is over
    EXPECT_TRUE(gc->runDecided());
    EXPECT_FALSE(gc->lastWin);
    // The clock is read after the run is decided and compared 5 s later, so a tick that outlived
    // the result would show.
    int clock = gc->gameTimeRun;
    RunFor(5);
    EXPECT_EQ(gc->gameTimeRun, clock) << "the play clock stays stopped after the result";
    EXPECT_EQ(gc->State(), GAMEPLAY_STATE::POSTGAME);
}

}  // namespace gameplaytest

namespace gameplaytest {

// A save that names layouts this build lacks (edited, damaged, or from another version) still
// gets an endless arena, made from the layouts that do exist.
TEST_F(GameplayTest, EndlessSkipsSavedLayoutsThatDoNotExist) {
    // The save has to name the layout before Start, which creates the progress objects and builds
    // the arena.
    engine::KeyValueStore::Shared().SetString("PrefabUnlocks", "99999-0");
    auto* gc = Start(nlohmann::json::array({nlohmann::json::array({Level({Bot(true, 0)}, kKillAll)})}), -1, -1,
                     data::GAME_MODE::ENDLESS);
    ASSERT_NE(gc, nullptr);
    EXPECT_TRUE(gc->buildError().empty()) << gc->buildError();
    ASSERT_NE(gc->currentLayout(), nullptr);
    EXPECT_NE(gc->controlStickman.get(), nullptr);
}

}  // namespace gameplaytest
