#pragma once
// The player's saved progress: coins, boosters, heroes, worlds, levels, stars, layouts met,
// tutorial and calendar markers. Nothing is kept in memory: every property reads the store when
// asked and writes it when set. It also holds what the rest of the game reads once per run:
// the level table, the shop table, the daily missions and the current language pack.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/DailyMissionItemData.h"
#include "data/DateTime.h"
#include "data/HeroData.h"
#include "data/LevelStar.h"
#include "data/MapData.h"
#include "data/ProgressSaver.h"
#include "data/UnlockWorldData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace data {

class GameData : public engine::Component {
public:
    // The live progress store; before one registers, the open scenes are searched and the one
    // found is kept.
    static GameData* instance();

    nlohmann::json mapData;          // the level table: one array of levels per world
    std::vector<int> worldmapcount;  // levels per world
    engine::Event<long long> OnChangeCoin;
    std::vector<DailyMissionItemData> dailymissions;  // scene
    bool unlockAll = false;                           // scene
    std::vector<std::string> LanguageList;            // scene: index = language number
    std::vector<std::string> ControlList;             // scene: index = control scheme
    nlohmann::json worldShopData;
    nlohmann::json shopBoosterData;
    nlohmann::json shopHeroData;
    engine::Event<const DailyMissionItemData&> OnDailyGoalDone;
    // Screens that show texts or the coin display listen here: raised after a language change
    // with the new number, and when the tutorial step is set negative.
    engine::Event<int> OnChangeLanguage;
    engine::Event<> OnTutorialStopped;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // --- the wallet ---
    // Coins are 64-bit and stop at kMaxCoins either way: nothing wraps.
    static constexpr long long kMaxCoins = 999'999'999'999LL;
    // Booster stocks and other saved counts stop at kMaxCount.
    static constexpr int kMaxCount = 1'000'000;
    enum class Spend { Done, TooFewCoins, NotSaved };
    long long Coin() const;
    // Writes the coins as they are, clamped to -kMaxCoins..kMaxCoins (the console, tests, a reset).
    void SetCoin(long long value);
    // Whether the coins pay the price (at least the price). The shops' counter asks more of
    // them (CoinShowUI::Check) before it spends.
    bool CanAfford(long long price) const;
    // Takes price coins and makes the purchase's writes in one transaction: both land or
    // neither does. TooFewCoins and NotSaved change nothing; NotSaved also raises OnSaveFailed.
    Spend TrySpend(long long price, const std::string& what, const std::function<void()>& purchase = {});
    // Adds coins, with the writes that belong to them (a claim, a result), in one transaction.
    // A refused one waits and is tried again (alsoSave must then touch only the store).
    bool Earn(long long amount, const std::string& what, const std::function<void()>& alsoSave = {});
    // A claim: claim() marks it taken and returns the coins it pays, all in one transaction. A
    // refused claim is not taken and can be claimed again. Returns the coins paid, or nullopt.
    std::optional<long long> Claim(const std::string& what, const std::function<long long()>& claim);
    // Writes that belong together and carry no coins (a level's result, a free unlock).
    bool SaveTogether(const std::string& what, const std::function<void()>& writes);
    ProgressSaver& saver() { return saver_; }
    // Set once the player has been told that the save file is damaged or cannot be written.
    bool saveStateTold = false;

    // --- stored properties ---
    int HealBooster() const;
    void SetHealBooster(int value);
    int ShieldBooster() const;
    void SetShieldBooster(int value);
    int BuffBooster() const;
    void SetBuffBooster(int value);
    int WeaponBooster() const;
    void SetWeaponBooster(int value);
    // Stock of booster slot 0..3 (heal, shield, buff, weapon); adding saturates at kMaxCount.
    int Booster(int slot) const;
    void SetBooster(int slot, int value);
    void AddBooster(int slot, int amount);
    std::vector<HeroData> HeroUnlocks() const;
    void SetHeroUnlocks(const std::vector<HeroData>& heroes);
    std::vector<UnlockWorldData> WorldUnlocks() const;
    void SetWorldUnlocks(const std::vector<UnlockWorldData>& worlds);
    std::vector<int> PrefabUnlocks() const;
    void SetPrefabUnlocks(const std::vector<int>& prefabs);
    std::vector<LevelStar> LevelStars() const;
    void SetLevelStars(const std::vector<LevelStar>& stars);
    int EndlessBest() const;
    void SetEndlessBest(int value);
    int Tutorial() const;
    void SetTutorial(int value);
    float LastTimeFreeSpin() const;
    void SetLastTimeFreeSpin(float value);
    bool DoneTutorialFirstTime() const;
    void SetDoneTutorialFirstTime(bool done);
    std::string CurrentDailyBonus() const;
    void SetCurrentDailyBonus(const std::string& value);
    // The date (at midnight) of the last daily-mission reset.
    DateTime DailyMissionDay() const;
    void SetDailyMissionDay(const DateTime& day);

    // --- worlds, levels, stars, layouts ---
    bool CheckHasWorld(int id) const;
    bool CheckHasLevel(int world, int level) const;
    UnlockWorldData GetNextLevelInfo(int world, int level) const;
    void UnlockNextLevel(int world, int level);
    void SaveNewWorldUnlock(int world, int level);
    bool CheckNextLevelUnlocked(int world, int level) const;
    void AddPrefabUnlock(int prefabID);
    int GetLevelStar(int world, int level) const;
    int GetWorldStar(int world) const;
    void SaveStar(int world, int level, int star);

    // --- heroes ---
    bool HasHero(int id) const;
    int GetHeroLevel(int id, bool health) const;
    void UnlockHero(int id);
    void UpgradedHero(int id, bool upHealth);
    // Counts one more watched video toward the hero and, at its price, unlocks it, in one
    // transaction. True when the hero is unlocked now.
    bool CountHeroVideo(const HeroData& hero);

    // --- level table ---
    int GetWorldCount() const;
    int GetLevelCount(int world) const;
    int GetWorldMapCount(int world) const;
    std::optional<MapData> GetMap(int world, int map) const;

    // --- shop table ---
    int GetWorldPrice(int id) const;
    int GetBoosterPrice(int id) const;
    std::optional<HeroData> GetHeroData(int id) const;
    // RRGGBB (no leading sign; only the first six characters count) to a colour with alpha 1.
    // A text that is not six hex digits reads as black (TryHexToColor says so).
    static engine::Color HexToColor(const std::string& hex);
    static std::optional<engine::Color> TryHexToColor(const std::string& hex);

    // --- daily missions ---
    void AddDailyMission(DAILY_MISSION goalType, int amount);
    void ResetDailyGoals();
    DailyMissionItemData* GetDailyGoalData(DAILY_MISSION id);
    bool CheckHasGoalDone() const;

    // --- language ---
    // The stored language number; -1 until one is chosen.
    static int Language();
    // Stores the number, loads its pack and tells the screens.
    static void SetLanguage(int langid);
    // The current pack; settles the language and loads it first when none is loaded.
    static const nlohmann::json& usingLanguage();
    // Makes that number's pack current; a missing or broken pack leaves the current one.
    static bool LoadNewLangPack(int langid);
    // The current pack's text for a key; empty when the pack lacks it.
    static std::string GetText(const std::string& key);
    // The text for a key, or the key itself when the pack lacks it (a name shown as it is).
    static std::string TextOr(const std::string& key);
    // Steps the language through LanguageList, wrapping at both ends, and returns the new number.
    int StepLanguage(int step);
    // For tests: forget the loaded pack.
    static void UnloadLanguagePack();

private:
    static engine::Ref<GameData>& Instance();
    static void SettleLanguage();
    void LoadTables();

    static std::optional<nlohmann::json> mUsingLanguage;
    ProgressSaver saver_;
    float retryClock_ = 0;
};

}  // namespace data
