/*
 * Reads and writes the player's progress in the shared store and keeps the tables, missions and
 * language pack the game works from. Lists such as heroes, worlds and stars are parsed from one
 * saved string, changed as a copy and written back whole. Coin changes that must land together
 * with other writes go through the saver, which either drops a refused transaction or keeps it for
 * Update and OnDestroy to try again. Awake has to claim the instance before anything else, because
 * the tables, the refusal listener and the language belong to the one registered copy.
 */
#include "data/GameData.h"

#include <algorithm>
#include <set>

#include "data/LanguagePack.h"
#include "data/LevelTable.h"
#include "data/SavedList.h"
#include "data/ShopTable.h"
#include "data/SystemLanguage.h"
#include "data/WrapIndex.h"
#include "engine/core/HexColor.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/store/KeyValueStore.h"

namespace data {
namespace {
using engine::KeyValueStore;

KeyValueStore& Store() { return KeyValueStore::Shared(); }

const char* const kDailyBonusDefault = "05:10:2021:0";
// DailyMissionDay dereferences the parse of this text without a check, so it must remain a valid
// day:month:year date.
const char* const kDailyGoalDayDefault = "05:10:2021";

}  // namespace

// Shared by all copies and empty until a pack loads; that empty state is what makes usingLanguage
// settle the language.
std::optional<nlohmann::json> GameData::mUsingLanguage;

engine::Ref<GameData>& GameData::Instance() {
    static engine::Ref<GameData> instance;
    return instance;
}

// Awake registers every live copy, so a missing one is not searched for: scenes without the
// data object (the sandbox) ask on every hit.
GameData* GameData::instance() { return Instance().get(); }

void GameData::Awake() {
    // A copy that loses the claim stops here, so it neither listens to the store nor resets the
    // stored spin time.
    if (!engine::ClaimInstance(Instance(), this, true)) return;
    // A lone write the store refuses (a setting, a counter) is a failed save as well.
    Store().OnWriteRefused.Add([this](const std::string& why) { saver_.OnSaveFailed.Invoke(why); }, this);
    LoadTables();
    // The stored spin time starts again from 0 whenever a copy takes the registration; a value
    // from an earlier run does not carry over.
    SetLastTimeFreeSpin(0);
    SettleLanguage();
}

void GameData::LoadTables() {
    mapData = LevelTable::Parse(engine::Resources::LoadText(LevelTable::kResource));
    // The counts are derived from mapData, so the level table has to be parsed first.
    worldmapcount = LevelTable::CountLevels(mapData);
    ShopTable::Parse(engine::Resources::LoadText(ShopTable::kResource), worldShopData, shopBoosterData, shopHeroData);
}

// --- stored properties ---

namespace {
// The position is the slot number used by Booster and SetBooster. Reordering the keys would swap
// the players' stocks.
const char* const kBoosterKeys[4] = {"HealBooster", "ShieldBooster", "BuffBooster", "WeaponBooster"};

// Spenders check the balance, not the store: a balance below zero stays readable as it is.
long long ClampCoins(long long value) { return std::clamp<long long>(value, -GameData::kMaxCoins, GameData::kMaxCoins); }
// Takes 64 bits so that callers can pass a sum that no longer fits an int; the result fits one
// again.
int ClampCount(long long value) { return static_cast<int>(std::clamp<long long>(value, 0, GameData::kMaxCount)); }
}  // namespace

// A damaged save can hold any number; the wallet reads it within its bounds.
long long GameData::Coin() const { return ClampCoins(Store().GetInt64("Coin", 0)); }

void GameData::SetCoin(long long value) {
    value = ClampCoins(value);
    Store().SetInt64("Coin", value);
    // Inside a transaction the write may still be refused, so the event is left to whoever opened
    // it: TrySpend, Earn and Claim raise it after the save has ended.
    if (!Store().inTransaction()) OnChangeCoin.Invoke(value);
}

// A negative price is refused, since subtracting it would add coins.
bool GameData::CanAfford(long long price) const { return price >= 0 && Coin() >= price; }

// Checks the balance once without the lock as a quick way out, then again inside the transaction,
// where the coins are taken and the purchase is written. With 500 coins and a price of 300, the
// store ends at 200 with the purchase, or stays at 500 without it.
GameData::Spend GameData::TrySpend(long long price, const std::string& what, const std::function<void()>& purchase) {
    if (!CanAfford(price)) return Spend::TooFewCoins;
    bool affordable = true;
    bool saved = saver_.Save(what, [&] {
        long long coins = Coin();
        // Read again inside the lock: the coins outside it may be a moment old.
        if (coins < price) {
            // Leaving the callback writes nothing; the flag carries the reason out, because the
            // saver's result cannot tell a short balance from a finished purchase.
            affordable = false;
            return;
        }
        Store().SetInt64("Coin", coins - price);
        // The purchase runs after the coins are written and inside the same transaction, so what
        // it reads from the wallet is already the reduced balance.
        if (purchase) purchase();
    }, ProgressSaver::Refusal::Drop);
    if (!affordable) return Spend::TooFewCoins;
    // Raised after a refused save as well, so the displays show what the store really holds.
    OnChangeCoin.Invoke(Coin());
    return saved ? Spend::Done : Spend::NotSaved;
}

bool GameData::Earn(long long amount, const std::string& what, const std::function<void()>& alsoSave) {
    // Captures by value because a refused transaction waits and runs again after Earn has
    // returned. The balance is read inside for the same reason: a later try adds to the coins of
    // that moment.
    bool saved = saver_.Save(what, [amount, alsoSave] {
        long long coins = ClampCoins(Store().GetInt64("Coin", 0));
        // The amount is clamped before the addition, so two terms of at most kMaxCoins cannot
        // overflow 64 bits. A balance of 999,999,999,990 plus 50 ends at 999,999,999,999.
        Store().SetInt64("Coin", ClampCoins(coins + std::clamp<long long>(amount, -kMaxCoins, kMaxCoins)));
        if (alsoSave) alsoSave();
    }, ProgressSaver::Refusal::Retry);
    OnChangeCoin.Invoke(Coin());
    // False means the coins are not in the store yet, not that they are lost: Update keeps trying.
    return saved;
}

std::optional<long long> GameData::Claim(const std::string& what, const std::function<long long()>& claim) {
    long long paid = 0;
    bool saved = saver_.Save(what, [&] {
        // A negative payout counts as 0, so a claim cannot take coins. The amount returned is the
        // one claimed, even when the wallet was already near its limit and took in less.
        paid = std::max(0LL, claim());
        Store().SetInt64("Coin", ClampCoins(Coin() + paid));
    }, ProgressSaver::Refusal::Drop);
    OnChangeCoin.Invoke(Coin());
    if (!saved) return std::nullopt;
    return paid;
}

bool GameData::SaveTogether(const std::string& what, const std::function<void()>& writes) {
    // A refused save is kept and run again later, so the writes must not hold references to the
    // caller's locals.
    return saver_.Save(what, writes, ProgressSaver::Refusal::Retry);
}

// Retries waiting saves about once a second. The clock runs only while something is pending.
void GameData::Update() {
    if (saver_.pending() == 0) return;
    // Unscaled: a paused game still gets its progress saved once the store lets it.
    retryClock_ += engine::Time::unscaledDeltaTime();
    if (retryClock_ < 1.0f) return;
    retryClock_ = 0;
    // Coins from a waiting Earn land here, so listeners are told the new balance once nothing is
    // left waiting.
    if (saver_.RetryPending() == 0) OnChangeCoin.Invoke(Coin());
}

void GameData::OnDestroy() {
    if (saver_.pending() == 0) return;
    // The last chance for waiting saves: they live only in memory, so what the store still refuses
    // is gone and gets logged.
    if (size_t left = saver_.RetryPending(); left > 0)
        engine::Log::Error(left, " changes to the progress could not be saved: ", saver_.lastFailure());
}

// A slot outside 0..3 is moved to the nearest one, so 9 reads slot 3 instead of running past the
// key table. A stock never written reads as 1.
int GameData::Booster(int slot) const { return ClampCount(Store().GetInt(kBoosterKeys[std::clamp(slot, 0, 3)], 1)); }
void GameData::SetBooster(int slot, int value) { Store().SetInt(kBoosterKeys[std::clamp(slot, 0, 3)], ClampCount(value)); }
// Adds in 64 bits before clamping: 999,999 plus 5 stops at 1,000,000, and a negative amount stops
// at 0.
void GameData::AddBooster(int slot, int amount) { SetBooster(slot, ClampCount(static_cast<long long>(Booster(slot)) + amount)); }

int GameData::HealBooster() const { return Booster(0); }
void GameData::SetHealBooster(int value) { SetBooster(0, value); }
int GameData::ShieldBooster() const { return Booster(1); }
void GameData::SetShieldBooster(int value) { SetBooster(1, value); }
int GameData::BuffBooster() const { return Booster(2); }
void GameData::SetBuffBooster(int value) { SetBooster(2, value); }
int GameData::WeaponBooster() const { return Booster(3); }
void GameData::SetWeaponBooster(int value) { SetBooster(3, value); }

std::vector<HeroData> GameData::HeroUnlocks() const {
    std::vector<HeroData> heroes;
    for (const auto& f : SavedList::Parse("HeroUnlocks", Store().GetString("HeroUnlocks", ""), 3, true))
        heroes.emplace_back(f[0], f[1], f[2]);
    return heroes;
}

void GameData::SetHeroUnlocks(const std::vector<HeroData>& heroes) {
    std::vector<std::string> items;
    for (const HeroData& h : heroes) items.push_back(h.ToString());
    Store().SetString("HeroUnlocks", SavedList::Join(items));
}

std::vector<UnlockWorldData> GameData::WorldUnlocks() const {
    std::vector<UnlockWorldData> worlds;
    // A new save reads as world 0 open up to level 0, which gives the player a first level to
    // enter.
    for (const auto& f : SavedList::Parse("WorldUnlocks", Store().GetString("WorldUnlocks", "0:0"), 2, false))
        worlds.push_back({f[0], f[1]});
    return worlds;
}

void GameData::SetWorldUnlocks(const std::vector<UnlockWorldData>& worlds) {
    std::vector<std::string> items;
    for (const UnlockWorldData& w : worlds) items.push_back(w.ToString());
    Store().SetString("WorldUnlocks", SavedList::Join(items));
}

std::vector<int> GameData::PrefabUnlocks() const {
    std::vector<int> prefabs;
    // A save without the key already counts prefab 0 as unlocked.
    for (const auto& f : SavedList::Parse("PrefabUnlocks", Store().GetString("PrefabUnlocks", "0"), 1, false))
        prefabs.push_back(f[0]);
    return prefabs;
}

void GameData::SetPrefabUnlocks(const std::vector<int>& prefabs) {
    std::vector<std::string> items;
    for (int p : prefabs) items.push_back(std::to_string(p));
    Store().SetString("PrefabUnlocks", SavedList::Join(items));
}

std::vector<LevelStar> GameData::LevelStars() const {
    std::vector<LevelStar> stars;
    for (const auto& f : SavedList::Parse("LevelStars", Store().GetString("LevelStars", "0:0:0"), 3, false))
        stars.push_back({f[0], f[1], f[2]});
    return stars;
}

void GameData::SetLevelStars(const std::vector<LevelStar>& stars) {
    std::vector<std::string> items;
    for (const LevelStar& s : stars) items.push_back(s.ToString());
    Store().SetString("LevelStars", SavedList::Join(items));
}

int GameData::EndlessBest() const { return Store().GetInt("EndlessBest", 0); }
void GameData::SetEndlessBest(int value) { Store().SetInt("EndlessBest", value); }

int GameData::Tutorial() const { return Store().GetInt("GameTutorial", 0); }

void GameData::SetTutorial(int value) {
    Store().SetInt("GameTutorial", value);
    // A negative step is the sign that the tutorial has stopped; it is stored first, so listeners
    // read the new value.
    if (value < 0) OnTutorialStopped.Invoke();
}

float GameData::LastTimeFreeSpin() const { return Store().GetFloat("LastTimeFreeSpin", 0); }
void GameData::SetLastTimeFreeSpin(float value) { Store().SetFloat("LastTimeFreeSpin", value); }

// unlockAll only decides what an absent key reads as; once the marker is written, the stored value
// wins.
bool GameData::DoneTutorialFirstTime() const { return Store().GetInt("TutorialFirstTime", unlockAll ? 1 : 0) == 1; }
void GameData::SetDoneTutorialFirstTime(bool done) { Store().SetInt("TutorialFirstTime", done ? 1 : 0); }

std::string GameData::CurrentDailyBonus() const { return Store().GetString("DailyBonus", kDailyBonusDefault); }
void GameData::SetCurrentDailyBonus(const std::string& value) { Store().SetString("DailyBonus", value); }

DateTime GameData::DailyMissionDay() const {
    std::string text = Store().GetString("DailyGoalDay", kDailyGoalDayDefault);
    if (auto day = DateTime::ParseDayMonthYear(text)) return *day;
    engine::Log::Warning("saved \"DailyGoalDay\" is not a day:month:year date: \"", text, "\"; reading the default");
    return *DateTime::ParseDayMonthYear(kDailyGoalDayDefault);
}

void GameData::SetDailyMissionDay(const DateTime& day) { Store().SetString("DailyGoalDay", day.ToDayMonthYear()); }

// --- worlds, levels, stars, layouts ---

bool GameData::CheckHasWorld(int id) const {
    // unlockAll answers here without touching the save, so switching it off brings back the real
    // unlocks.
    if (unlockAll) return true;
    for (const UnlockWorldData& w : WorldUnlocks())
        if (w.world == id) return true;
    return false;
}

bool GameData::CheckHasLevel(int world, int level) const {
    if (unlockAll) return true;
    // One entry per world holds its highest open level, and lower ones are open with it: an entry
    // of 4 opens levels 0 to 4.
    for (const UnlockWorldData& w : WorldUnlocks())
        if (w.world == world) return w.level >= level;
    return false;
}

// Levels count from 0. If world 0 has 10 levels, level 3 leads to level 4 and level 9 leads to
// level 0 of world 1. The last level of the last world leads to itself, so callers get a level
// that exists.
UnlockWorldData GameData::GetNextLevelInfo(int world, int level) const {
    int next = level + 1;
    if (next < GetLevelCount(world)) return {world, next};
    if (world < GetWorldCount() - 1) return {world + 1, 0};
    return {world, level};
}

void GameData::SaveNewWorldUnlock(int world, int level) {
    std::vector<UnlockWorldData> worlds = WorldUnlocks();
    for (UnlockWorldData& w : worlds) {
        if (w.world != world) continue;
        // Progress only rises: replaying level 2 of a world open up to 6 leaves the 6.
        if (w.level < level) w.level = level;
        SetWorldUnlocks(worlds);
        return;
    }
    worlds.push_back({world, level});
    SetWorldUnlocks(worlds);
}

void GameData::UnlockNextLevel(int world, int level) {
    UnlockWorldData next = GetNextLevelInfo(world, level);
    SaveNewWorldUnlock(next.world, next.level);
    int highWorld = Store().GetInt("CurrentHighestWorld", 0);
    int highLevel = Store().GetInt("CurrentHighestLevel", 0);
    // Compares the world first and the level only within the same world, so world 1 level 0 beats
    // world 0 level 9, and replaying an early level does not move the marker back.
    if (highWorld < next.world || (highWorld == next.world && highLevel < next.level)) {
        Store().SetInt("CurrentHighestWorld", next.world);
        Store().SetInt("CurrentHighestLevel", next.level);
    }
}

bool GameData::CheckNextLevelUnlocked(int world, int level) const {
    if (unlockAll) return true;
    // After the very last level the next one is that level itself, so the answer is whether it is
    // open.
    UnlockWorldData next = GetNextLevelInfo(world, level);
    return CheckHasLevel(next.world, next.level);
}

void GameData::AddPrefabUnlock(int prefabID) {
    std::vector<int> prefabs = PrefabUnlocks();
    for (int p : prefabs)
        if (p == prefabID) return;
    prefabs.push_back(prefabID);
    SetPrefabUnlocks(prefabs);
}

int GameData::GetLevelStar(int world, int level) const {
    for (const LevelStar& s : LevelStars())
        if (s.world == world && s.level == level) return s.star;
    return 0;
}

int GameData::GetWorldStar(int world) const {
    int sum = 0;
    // Each level parses the saved star list again, so this is better kept out of per-frame code.
    for (int l = 0; l < GetLevelCount(world); ++l) sum += GetLevelStar(world, l);
    return sum;
}

void GameData::SaveStar(int world, int level, int star) {
    std::vector<LevelStar> stars = LevelStars();
    bool matched = false;
    for (LevelStar& s : stars) {
        if (s.world != world || s.level != level) continue;
        matched = true;
        // Keeps the best result: finishing with 1 star after earning 3 leaves the 3.
        if (s.star < star) s.star = star;
    }
    if (!matched) stars.push_back({world, level, star});
    SetLevelStars(stars);
}

// --- heroes ---

bool GameData::HasHero(int id) const {
    for (const HeroData& h : HeroUnlocks())
        if (h.id == id) return true;
    return false;
}

int GameData::GetHeroLevel(int id, bool health) const {
    for (const HeroData& h : HeroUnlocks())
        if (h.id == id) return health ? h.healthLevel : h.damageLevel;
    return 0;
}

void GameData::UnlockHero(int id) {
    // Adding an owned hero again would leave a second entry, with both levels at 0, in the list.
    if (HasHero(id)) return;
    std::vector<HeroData> heroes = HeroUnlocks();
    heroes.emplace_back(id, 0, 0);
    SetHeroUnlocks(heroes);
}

// Raises one of the two levels by one and saves the list. A hero that is not unlocked has no
// entry, so nothing is written.
void GameData::UpgradedHero(int id, bool upHealth) {
    std::vector<HeroData> heroes = HeroUnlocks();
    for (HeroData& h : heroes) {
        if (h.id != id) continue;
        if (upHealth) ++h.healthLevel;
        else ++h.damageLevel;
        SetHeroUnlocks(heroes);
        return;
    }
}

bool GameData::CountHeroVideo(const HeroData& hero) {
    bool unlocked = false;
    // The count and the unlock share one transaction, so a video cannot reach the price without
    // the hero being unlocked. With a price of 3 and 2 videos watched, this call brings the count
    // to 3 and unlocks.
    saver_.Save("a video toward a hero", [&] {
        hero.SetVideoWatched(hero.videoWatched() + 1);
        unlocked = hero.videoWatched() >= hero.videoPrice;
        if (unlocked) UnlockHero(hero.id);
    }, ProgressSaver::Refusal::Drop);
    // The flag is set inside the callback, before the save is known to have landed, so the store
    // is asked whether the hero is really there.
    return unlocked && HasHero(hero.id);
}

// --- level table ---

int GameData::GetWorldCount() const { return mapData.is_array() ? static_cast<int>(mapData.size()) : 0; }

int GameData::GetLevelCount(int world) const { return GetWorldMapCount(world); }

int GameData::GetWorldMapCount(int world) const {
    // A world outside the table has 0 levels, so loops over its levels do nothing and
    // GetNextLevelInfo does not look for another level in it.
    if (world < 0 || world >= static_cast<int>(worldmapcount.size())) return 0;
    return worldmapcount[world];
}

std::optional<MapData> GameData::GetMap(int world, int map) const { return LevelTable::GetMap(mapData, world, map); }

// --- shop table ---

int GameData::GetWorldPrice(int id) const { return ShopTable::Price(worldShopData, id, "worlds"); }

int GameData::GetBoosterPrice(int id) const { return ShopTable::Price(shopBoosterData, id, "boosters"); }

std::optional<HeroData> GameData::GetHeroData(int id) const { return ShopTable::Hero(shopHeroData, id); }

engine::Color GameData::HexToColor(const std::string& hex) {
    return TryHexToColor(hex).value_or(engine::Color::black());
}

std::optional<engine::Color> GameData::TryHexToColor(const std::string& hex) {
    // Only the first six characters count; the alpha is always whole.
    std::optional<engine::Color> c = engine::ParseHexDigits(std::string_view(hex).substr(0, 6));
    if (c) c->a = 1;
    return c;
}

// --- daily missions ---

void GameData::AddDailyMission(DAILY_MISSION goalType, int amount) {
    for (DailyMissionItemData& m : dailymissions) {
        if (m.id != goalType) continue;
        // The stage is noted before the amount moves, so the event marks a stage change and not
        // every bit of progress.
        int before = m.getStage();
        m.SetAmount(m.amount() + amount);
        if (m.getStage() != before) {
            OnDailyGoalDone.Invoke(m);
            return;
        }
    }
}

void GameData::ResetDailyGoals() {
    for (const DailyMissionItemData& m : dailymissions) m.ResetData();
}

// The pointer leads into dailymissions and stays valid only until that vector is resized or
// replaced; null when no mission has the id.
DailyMissionItemData* GameData::GetDailyGoalData(DAILY_MISSION id) {
    for (DailyMissionItemData& m : dailymissions)
        if (m.id == id) return &m;
    return nullptr;
}

bool GameData::CheckHasGoalDone() const {
    for (const DailyMissionItemData& m : dailymissions)
        if (m.CanCollect()) return true;
    return false;
}

// --- language ---

int GameData::Language() { return Store().GetInt("Language", -1); }

void GameData::SetLanguage(int langid) {
    Store().SetInt("Language", langid);
    // The pack is loaded before the event, so screens that fetch their texts in the handler get
    // the new language.
    LoadNewLangPack(langid);
    if (GameData* gd = instance()) gd->OnChangeLanguage.Invoke(langid);
}

// Tries the device's language first, then 0 (English) if that still leaves -1 stored. The last
// load serves the usual start, where a number is already saved and SetLanguage was not called.
void GameData::SettleLanguage() {
    if (Language() == -1) SetLanguage(SystemLanguage::Get());
    if (Language() == -1) SetLanguage(0);
    LoadNewLangPack(Language());
}

// The reference points at the shared pack, or at a static empty object when none could be loaded.
// Don't keep it across a language change: loading replaces the contents.
const nlohmann::json& GameData::usingLanguage() {
    static const nlohmann::json empty = nlohmann::json::object();
    if (!mUsingLanguage) SettleLanguage();
    return mUsingLanguage ? *mUsingLanguage : empty;
}

bool GameData::LoadNewLangPack(int langid) {
    auto pack = LanguagePack::Load(langid);
    // English steps in only when no pack is loaded. If one is, a failed load leaves it in place
    // and returns false.
    if (!pack && langid != 0 && !mUsingLanguage) {
        // Texts must never all go empty: without a pack the game speaks English.
        pack = LanguagePack::Load(0);
        // Remembers the languages already reported, so each one is warned about once per run.
        static std::set<int> told;
        if (pack && told.insert(langid).second)
            engine::Log::Warning("language ", langid, " has no usable texts; showing English");
    }
    if (!pack) return false;
    mUsingLanguage = std::move(*pack);
    // Also true when English stood in for the requested language.
    return true;
}

std::string GameData::GetText(const std::string& key) {
    const nlohmann::json& pack = usingLanguage();
    auto it = pack.find(key);
    // An entry that is not a string is treated like a missing key, because converting it to text
    // would throw.
    if (it == pack.end() || !it->is_string()) return {};
    return it->get<std::string>();
}

std::string GameData::TextOr(const std::string& key) {
    std::string text = GetText(key);
    return text.empty() ? key : text;
}

int GameData::StepLanguage(int step) {
    int count = static_cast<int>(LanguageList.size());
    // Without a language list there is nothing to step through, so the stored number comes back
    // unchanged.
    if (count == 0) return Language();
    int next = WrapIndex(Language(), step, count);
    SetLanguage(next);
    return next;
}

// The stored language number stays, so the next text request loads its pack again.
void GameData::UnloadLanguagePack() { mUsingLanguage.reset(); }

}  // namespace data
