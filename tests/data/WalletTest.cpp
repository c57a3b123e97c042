// Coins move through the wallet: a purchase and what it buys land together, a refused save
// buys nothing and says so, earned coins wait for a refused save instead of vanishing, and no
// balance wraps.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "data/DataFixture.h"
#include "data/GameData.h"

namespace {
using data::GameData;

// Another process holding the save's write lock while it lives.
class OtherWriter {
public:
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without waiting for a first write. Until
    // it is released, writes from the game's connection are refused while reads still work.
    explicit OtherWriter(const std::filesystem::path& file) {
        sqlite3_open(file.string().c_str(), &db_);
        sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    }
    // Closing the connection rolls back the open transaction, which frees the lock and leaves the
    // save unchanged.
    ~OtherWriter() { sqlite3_close_v2(db_); }

private:
    sqlite3* db_ = nullptr;
};

// Gives tests a GameData with a known balance and gathers the name of each refused save in
// failures.
class WalletTest : public testsupport::DataTest {
protected:
    std::vector<std::string> failures;
    // The balance is set before the listener is added, so failures holds only what happens in the
    // test itself. The listener points at this fixture, which must outlive any save that can still
    // fail.
    GameData* Wallet(long long coins) {
        GameData* gd = MakeGameData();
        gd->SetCoin(coins);
        gd->saver().OnSaveFailed.Add([this](const std::string& what) { failures.push_back(what); });
        return gd;
    }
};

TEST_F(WalletTest, APurchaseLandsWithWhatItBuysOrNotAtAll) {
    GameData* gd = Wallet(500);
    // 600 is more than the 500 held. This answer is not a failed save, so it adds nothing to
    // failures below.
    EXPECT_EQ(gd->TrySpend(600, "a hero", [gd] { gd->UnlockHero(3); }), GameData::Spend::TooFewCoins);
    EXPECT_FALSE(gd->HasHero(3));
    {
        // The inner block bounds the lock: it is released at the closing brace, before the next
        // checks.
        OtherWriter other(dir_ / "save.db");
        EXPECT_EQ(gd->TrySpend(300, "a hero", [gd] { gd->UnlockHero(3); }), GameData::Spend::NotSaved);
    }
    EXPECT_EQ(gd->Coin(), 500);
    EXPECT_FALSE(gd->HasHero(3));
    EXPECT_EQ(failures, (std::vector<std::string>{"a hero"}));
    EXPECT_NE(gd->saver().lastFailure().find("a hero"), std::string::npos);
    EXPECT_EQ(gd->saver().pending(), 0u);  // a purchase is not made later behind the player's back

    EXPECT_EQ(gd->TrySpend(300, "a hero", [gd] { gd->UnlockHero(3); }), GameData::Spend::Done);
    // Only the purchase that was saved is paid for: 500 - 300.
    EXPECT_EQ(gd->Coin(), 200);
    EXPECT_TRUE(gd->HasHero(3));
}

TEST_F(WalletTest, EarnedCoinsWaitForARefusedSaveAndLandOnce) {
    GameData* gd = Wallet(10);
    {
        OtherWriter other(dir_ / "save.db");
        // False means not saved yet, not lost: the coins and the bonus mark wait together as one
        // pending entry.
        EXPECT_FALSE(gd->Earn(30, "the daily bonus", [gd] { gd->SetCurrentDailyBonus("4:1:2027:1"); }));
        EXPECT_FALSE(gd->Earn(5, "coins for a kill"));
        EXPECT_EQ(gd->saver().pending(), 2u);
        // RetryPending returns how many entries still wait, so 2 means that neither got through.
        EXPECT_EQ(gd->saver().RetryPending(), 2u);  // still locked
    }
    EXPECT_EQ(gd->Coin(), 10);
    // Still two, one for each Earn: the retry under the lock did not report the same losses again.
    EXPECT_EQ(failures.size(), 2u);
    EXPECT_EQ(gd->saver().RetryPending(), 0u);
    // A second retry finds nothing waiting, so the balance below is 10 + 30 + 5 and no amount is
    // added twice.
    EXPECT_EQ(gd->saver().RetryPending(), 0u);
    EXPECT_EQ(gd->Coin(), 45);
    EXPECT_EQ(gd->CurrentDailyBonus(), "4:1:2027:1");
}

TEST_F(WalletTest, AClaimIsTakenWithItsCoinsOrStaysOpen) {
    GameData* gd = Wallet(0);
    int claims = 0;
    // The callback marks the prize as taken and returns the coins to add. Both belong to one save,
    // so the mark must not survive when the coins are refused.
    auto claim = [&] {
        ++claims;
        gd->SetCurrentDailyBonus("claimed");
        return 70LL;
    };
    {
        OtherWriter other(dir_ / "save.db");
        // A refused claim returns 0, and the checks below show that the mark written by the
        // callback is gone too, so the prize can be claimed again.
        EXPECT_FALSE(gd->Claim("a prize", claim));
    }
    EXPECT_EQ(gd->Coin(), 0);
    EXPECT_NE(gd->CurrentDailyBonus(), "claimed");
    EXPECT_EQ(gd->Claim("a prize", claim), 70);
    EXPECT_EQ(gd->Coin(), 70);
    EXPECT_EQ(gd->CurrentDailyBonus(), "claimed");
}

TEST_F(WalletTest, ALoneWriteTheStoreRefusesIsAFailedSaveToo) {
    GameData* gd = Wallet(0);
    {
        OtherWriter other(dir_ / "save.db");
        // A plain setter, outside any purchase or claim, still reports through OnSaveFailed, and
        // the report names the key.
        gd->SetTutorial(2);
    }
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("GameTutorial"), std::string::npos) << failures[0];
    gd->SetTutorial(3);
    // The later write succeeds, so the count stays at one.
    EXPECT_EQ(failures.size(), 1u);
}

TEST_F(WalletTest, BalancesAndStocksSaturateInsteadOfWrapping) {
    struct Case {
        long long start;
        long long earn;
        long long expected;
    } cases[] = {
        {2147483640LL, 30, 2147483670LL},  // past the 32-bit range
        {GameData::kMaxCoins - 10, 30, GameData::kMaxCoins},
        {GameData::kMaxCoins, GameData::kMaxCoins, GameData::kMaxCoins},
    };
    GameData* gd = Wallet(0);
    for (const Case& c : cases) {
        gd->SetCoin(c.start);
        // Earning succeeds even when the cap swallows part of it: kMaxCoins - 10 plus 30 stops at
        // kMaxCoins and still returns true.
        EXPECT_TRUE(gd->Earn(c.earn, "coins"));
        EXPECT_EQ(gd->Coin(), c.expected) << c.start << " + " << c.earn;
    }
    // A damaged save's number reads within the bounds.
    store().SetInt64("Coin", 99999999999999LL);
    // The number was written past SetCoin, so the limit has to be applied on reading as well.
    EXPECT_EQ(gd->Coin(), GameData::kMaxCoins);

    gd->SetBooster(0, GameData::kMaxCount - 1);
    // The plain sum would not fit a 32-bit int, so the stock has to be limited without wrapping to
    // a negative number.
    gd->AddBooster(0, 2147483647);
    EXPECT_EQ(gd->Booster(0), GameData::kMaxCount);
    store().SetInt("ShieldBooster", 2147483647);
    // Booster 1 is the shield stock. Its stored number is already the largest int, so even adding
    // 5 must end at kMaxCount.
    gd->AddBooster(1, 5);
    EXPECT_EQ(gd->ShieldBooster(), GameData::kMaxCount);
}

}  // namespace
