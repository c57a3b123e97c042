/*
 * Gives the console a view of the saved progress and settings, and a few ways to change them. Two
 * functions build JSON snapshots, one of the game's data and one of the state of saving, and the
 * registered handlers print these or act on the live objects. The handlers capture nothing and
 * look up GameData each time they run, so they can be registered before it exists. They share one
 * pattern: check the arguments, report a problem through Fail, then act and print. The code after
 * a failed check uses the checked pointer or value, so it relies on Fail not returning.
 */
#include "data/DataCommands.h"

#include "data/GameClock.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/LanguagePack.h"
#include "data/MyTime.h"
#include "engine/console/Console.h"
#include "engine/store/KeyValueStore.h"

namespace data {
namespace {
using nlohmann::json;
using engine::CommandArgs;
using engine::CommandResult;
using engine::Console;

const char* ModeName(GAME_MODE m) {
    switch (m) {
        case GAME_MODE::NORMAL: return "NORMAL";
        case GAME_MODE::ENDLESS: return "ENDLESS";
        case GAME_MODE::TRYFREE: return "TRYFREE";
    }
    // Reached only by a value outside the enumeration, so a dump still prints something for it.
    return "?";
}
}  // namespace

// The lists are built first and then placed in one object under the property names. Mission
// amounts and claimed stages are read through the mission's own accessors, so the dump shows their
// state at the time of the call.
json DumpData(const GameData& gd, const GameConfig* config) {
    // Starting from an explicit array makes an empty list print as []; a default json value would
    // print as null.
    json heroes = json::array();
    for (const HeroData& h : gd.HeroUnlocks())
        heroes.push_back({{"id", h.id}, {"healthLevel", h.healthLevel}, {"damageLevel", h.damageLevel}});
    json worlds = json::array();
    for (const UnlockWorldData& w : gd.WorldUnlocks()) worlds.push_back({{"world", w.world}, {"level", w.level}});
    json stars = json::array();
    for (const LevelStar& s : gd.LevelStars())
        stars.push_back({{"world", s.world}, {"level", s.level}, {"star", s.star}});
    json missions = json::array();
    for (const DailyMissionItemData& m : gd.dailymissions)
        missions.push_back({{"id", DailyMissionName(m.id)},
                            {"stages", m.stages},
                            {"rewards", m.rewards},
                            {"amount", m.amount()},
                            {"lastStage", m.lastStage()}});

    // nlohmann turns a braced list into an object when each element is a pair that starts with a
    // string, so every entry here must keep that form. One entry of another shape would turn the
    // whole block into an array.
    json data = {
        {"Coin", gd.Coin()},
        {"HealBooster", gd.HealBooster()},
        {"ShieldBooster", gd.ShieldBooster()},
        {"BuffBooster", gd.BuffBooster()},
        {"WeaponBooster", gd.WeaponBooster()},
        {"HeroUnlocks", heroes},
        {"WorldUnlocks", worlds},
        {"PrefabUnlocks", gd.PrefabUnlocks()},
        {"LevelStars", stars},
        {"EndlessBest", gd.EndlessBest()},
        {"Tutorial", gd.Tutorial()},
        {"LastTimeFreeSpin", gd.LastTimeFreeSpin()},
        {"DoneTutorialFirstTime", gd.DoneTutorialFirstTime()},
        {"CurrentDailyBonus", gd.CurrentDailyBonus()},
        {"DailyMissionDay", gd.DailyMissionDay().ToDayMonthYear()},
        {"Language", GameData::Language()},
        {"unlockAll", gd.unlockAll},
        {"LanguageList", gd.LanguageList},
        {"ControlList", gd.ControlList},
        {"worldmapcount", gd.worldmapcount},
        {"dailymissions", missions},
    };
    json out = {{"GameData", data}};
    // Without a GameConfig the key is left out altogether, so a reader of the dump has to test for
    // it.
    if (config) {
        out["GameConfig"] = {
            {"SelectingWorld", config->SelectingWorld},
            {"SelectingLevel", config->SelectingLevel},
            {"fromGameplay", config->fromGameplay},
            {"SelectingMode", ModeName(config->SelectingMode)},
            {"TryFreeHero", config->TryFreeHero},
            {"TryFreeMap", config->TryFreeMap},
            {"UsingHero", config->UsingHero()},
            {"Sound", config->Sound()},
            {"Music", config->Music()},
            {"Particles", config->Particles()},
            {"Control", config->Control()},
            {"TouchControls", config->TouchControls()},
            {"CurrentHighestWorld", config->CurrentHighestWorld()},
            {"CurrentHighestLevel", config->CurrentHighestLevel()},
        };
    }
    return out;
}

// Works without a GameData too, as the store is reached on its own. In that case pending is 0 and
// lastFailure is empty because there is no saver to ask, which doesn't mean that everything has
// been written.
json DumpSave() {
    engine::KeyValueStore& store = engine::KeyValueStore::Shared();
    GameData* gd = GameData::instance();
    return {{"file", store.file().string()},
            {"readOnlyReason", store.readOnlyReason()},
            {"unusableReason", store.unusableReason()},
            {"movedAside", store.movedAside().string()},
            {"pending", gd ? gd->saver().pending() : 0},
            {"lastFailure", gd ? gd->saver().lastFailure() : ""},
            {"lastStoreError", store.lastError()}};
}

void RegisterDataCommands() {
    Console& c = Console::instance();
    // The section calls DumpSave when a dump is made, so it shows the state at that moment and not
    // at registration.
    c.AddDumpSection("save", [] { return DumpSave(); });
    c.Register("save", "save | save retry", "show whether progress is being saved; retry the saves that wait",
               [](const CommandArgs& a) {
                   a.Expect(0, 1, "save | save retry");
                   GameData* gd = GameData::instance();
                   if (a.size() == 1) {
                       if (a.Str(0, "retry") != "retry") a.Fail("unknown operation \"" + a.Str(0, "retry") + "\" (retry)");
                       // Only the retry needs a GameData; plain "save" goes on to DumpSave, which
                       // copes with null.
                       if (!gd) a.Fail("no GameData in the running scenes");
                       // RetryPending returns how many changes still wait. Anything above 0 is
                       // reported as a failure with the saver's last reason, while 0 falls through
                       // to the normal status line.
                       if (size_t left = gd->saver().RetryPending(); left > 0)
                           a.Fail(std::to_string(left) + " changes still wait: " + gd->saver().lastFailure());
                   }
                   // The indent of -1 keeps the output on one line. The replace handler puts a
                   // substitute character where text isn't valid UTF-8, for instance in a file
                   // path; the default handler would throw.
                   Console::instance().Print(DumpSave().dump(-1, ' ', false, json::error_handler_t::replace));
                   return CommandResult::Ok();
               });
    c.Register("data", "data dump", "print the saved progress and settings as one line of JSON",
               [](const CommandArgs& a) {
                   a.Expect(1, 1, "data dump");
                   if (a.Str(0, "dump") != "dump") a.Fail("unknown operation \"" + a.Str(0, "dump") + "\" (dump)");
                   GameData* gd = GameData::instance();
                   if (!gd) a.Fail("no GameData in the running scenes");
                   Console::instance().Print(
                       DumpData(*gd, GameConfig::instance()).dump(-1, ' ', false, json::error_handler_t::replace));
                   return CommandResult::Ok();
               });
    // Uses only static members of GameData, so unlike "data" and "language" it has no check for a
    // live instance.
    c.Register("text", "text KEY", "print the current language's text for KEY", [](const CommandArgs& a) {
        a.Expect(1, 1, "text KEY");
        const std::string& key = a.Str(0, "KEY");
        const json& pack = GameData::usingLanguage();
        auto it = pack.find(key);
        // The end test must come first, since the iterator can't be read there. The type test then
        // keeps get<std::string> from throwing on an entry that is a number or an object.
        if (it == pack.end() || !it->is_string())
            a.Fail("no text \"" + key + "\" in " + LanguagePack::ResourceName(GameData::Language()));
        Console::instance().Print(it->get<std::string>());
        return CommandResult::Ok();
    });
    c.Register("language", "language N", "switch to language pack N (0 English, 1 Russian, 2 Vietnamese) as the options do",
               [](const CommandArgs& a) {
                   a.Expect(1, 1, "language N");
                   int n = a.Int(0, "N");
                   GameData* gd = GameData::instance();
                   // SetLanguage is static, but the valid range comes from the instance's
                   // LanguageList, so a live GameData is required.
                   if (!gd) a.Fail("no GameData in the running scenes");
                   // With three languages 0 to 2 pass, while -1 and 3 are refused before anything
                   // changes.
                   if (n < 0 || n >= static_cast<int>(gd->LanguageList.size()))
                       a.Fail("N must be 0 to " + std::to_string(gd->LanguageList.size() - 1));
                   GameData::SetLanguage(n);
                   return CommandResult::WaitFrames(1);
               });
    c.Register("clock", "clock | clock set DD/MM/YYYY HH:MM:SS | clock device",
               "show or hold the calendar clock of the day rules", [](const CommandArgs& a) {
                   // One format serves both parsing and printing, so a time shown by "clock" can
                   // be typed back after "clock set".
                   const std::string format = "dd/MM/yyyy HH:mm:ss";
                   if (a.size() > 0) {
                       const std::string& op = a.Str(0, "set or device");
                       if (op == "set") {
                           // The count includes the word "set" itself. Date and time arrive as two
                           // arguments and are joined with a space again to match the format.
                           a.Expect(3, 3, "clock set DD/MM/YYYY HH:MM:SS");
                           std::string text = a.Str(1, "date") + " " + a.Str(2, "time");
                           auto t = DateTime::Parse(text, format);
                           // A text that doesn't parse is refused before GameClock::Set, so the
                           // clock keeps its former state.
                           if (!t) a.Fail("\"" + text + "\" is not a time in " + format);
                           GameClock::Set(*t);
                       } else if (op == "device") {
                           a.Expect(1, 1, "clock device");
                           GameClock::UseDeviceClock();
                       } else {
                           a.Fail("unknown operation \"" + op + "\" (set or device)");
                       }
                   }
                   // Shared by all three forms: after "set" or "device" it confirms the time that
                   // MyTime now reports, and with no arguments it is the whole command.
                   Console::instance().Print(MyTime::GetCurrentTime().ToString(format));
                   return CommandResult::Ok();
               });
}

}  // namespace data
