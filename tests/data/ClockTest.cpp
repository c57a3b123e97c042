// Calendar rules: date texts, the new-day test, the login markers and retention, on a settable
// clock.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "data/DataFixture.h"
#include "data/GameClock.h"
#include "data/MyTime.h"
#include "engine/core/GameObject.h"
#include "services/BridgeController.h"

namespace {
using data::DateTime;
using data::GameClock;
using data::MyTime;

// Gives each test a bridge that writes its analytics into the test's own directory. The store and
// that file outlive the clocks, so several StartAt calls in one test act like several starts of
// the same installation.
class ClockTest : public testsupport::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        // Created inactive so that the analytics path is in place before the component wakes up.
        auto* obj = engine::GameObject::CreateInactive("BridgeController");
        bridge = obj->AddComponent<services::BridgeController>();
        bridge->analyticsFile = dir_ / "analytics.jsonl";
        obj->SetActive(true);
    }
    // One app start: a fresh clock service runs its day check at the given local time.
    MyTime* StartAt(const DateTime& now) {
        // The time must be set before the day check, which compares it with the stored markers.
        GameClock::Set(now);
        // The old clock has to go at once: a second one beside a living first one asks for its own
        // removal, as the last test shows.
        if (clock) eng().DestroyImmediate(clock->gameObject());
        clock = engine::GameObject::Create("MyTime")->AddComponent<MyTime>();
        clock->CheckLoginDay();
        return clock;
    }
    // Returns the events in the order they were written, or an empty list when there is no file.
    // Keys come out sorted by name, so the expected texts must have "event" before "params" and
    // "name" before "value".
    std::vector<std::string> Analytics() {
        std::ifstream in(dir_ / "analytics.jsonl");
        std::vector<std::string> lines;
        // Each line without its time, session and id, which change from run to run.
        for (std::string l; std::getline(in, l);) {
            nlohmann::json j = nlohmann::json::parse(l);
            j.erase("time");
            j.erase("session");
            j.erase("id");
            lines.push_back(j.dump());
        }
        return lines;
    }
    services::BridgeController* bridge = nullptr;
    MyTime* clock = nullptr;
};

// Digits must be padded, separators must match, and nothing may be missing or left over, not even
// a trailing space. The date must also exist: 29/02 passes in 2024, a leap year, and fails in
// 2023.
TEST_F(ClockTest, TimeTextsUseTheFormatExactly) {
    struct Case {
        const char* text;
        bool valid;
        DateTime t;
    } cases[] = {
        {"05/10/2021 09:03:07", true, {2021, 10, 5, 9, 3, 7}},
        {"29/02/2024 23:59:59", true, {2024, 2, 29, 23, 59, 59}},
        {"29/02/2023 10:00:00", false, {}},
        {"5/10/2021 09:03:07", false, {}},
        {"05/10/2021 09:03", false, {}},
        {"05/10/2021 09:03:07 ", false, {}},
        {"05-10-2021 09:03:07", false, {}},
        {"05/13/2021 09:03:07", false, {}},
        {"05/10/2021 24:00:00", false, {}},
        {"", false, {}},
    };
    const std::string format = "dd/MM/yyyy HH:mm:ss";
    for (const Case& c : cases) {
        auto t = MyTime::GetTime(c.text, format);
        ASSERT_EQ(t.has_value(), c.valid) << c.text;
        if (t) {
            EXPECT_EQ(*t, c.t) << c.text;
            // A text that was accepted must come back unchanged, so reading and writing agree on
            // the format.
            EXPECT_EQ(t->ToString(format), c.text);
        }
    }
}

TEST_F(ClockTest, NowAsTextWithAndWithoutTheTimeOfDay) {
    GameClock::Set({2026, 1, 2, 13, 4, 5});
    MyTime t;
    EXPECT_EQ(t.GetCurrentTimeStr(false), "02/01/2026 13:04:05");
    // True sets the time of day to zero but keeps it in the text, so the result still has the full
    // format.
    EXPECT_EQ(t.GetCurrentTimeStr(true), "02/01/2026 00:00:00");
}

// Unlike the time texts, these accept a day or month without its leading zero, but still need
// exactly three numeric parts and a real date, so 31:2:2021 fails.
TEST_F(ClockTest, DayMarkersReadPaddedAndPlainDates) {
    struct Case {
        const char* text;
        bool valid;
        DateTime day;
    } cases[] = {
        {"05:10:2021", true, {2021, 10, 5}}, {"5:10:2021", true, {2021, 10, 5}}, {"18:12:1995", true, {1995, 12, 18}},
        {"31:2:2021", false, {}},            {"5:10", false, {}},               {"5:10:2021:0", false, {}},
        {"a:b:c", false, {}},                {"-5:10:2021", false, {}},
    };
    for (const Case& c : cases) {
        auto d = DateTime::ParseDayMonthYear(c.text);
        ASSERT_EQ(d.has_value(), c.valid) << c.text;
        if (d) {
            EXPECT_EQ(*d, c.day) << c.text;
        }
    }
    // Writing does not pad, and the hour is dropped.
    EXPECT_EQ((DateTime{2024, 3, 7, 10}).ToDayMonthYear(), "7:3:2024");
}

// The calendar date decides, not the hours passed: ten minutes across midnight make a new day,
// almost sixteen hours within one date do not. The date is compared as a whole, so 1 June follows
// 31 May although its day number is lower. An earlier date is not a new day.
TEST_F(ClockTest, ANewDayIsALaterCalendarDate) {
    struct Case {
        const char* what;
        DateTime old, now;
        bool newDay;
    } cases[] = {
        {"same day, later", {2026, 5, 10, 8}, {2026, 5, 10, 23, 59}, false},
        {"00:05 after 23:55", {2026, 5, 10, 23, 55}, {2026, 5, 11, 0, 5}, true},
        {"next month, lower day", {2026, 5, 31}, {2026, 6, 1}, true},
        {"next year", {2026, 12, 31, 23}, {2027, 1, 1}, true},
        {"clock set back a day", {2026, 5, 10}, {2026, 5, 9, 12}, false},
        {"clock set back a year", {2027, 1, 1}, {2026, 12, 31}, false},
    };
    for (const Case& c : cases) {
        // Only the old time is passed in; the present one comes from the settable clock.
        GameClock::Set(c.now);
        EXPECT_EQ(MyTime::CheckNewDay(c.old), c.newDay) << c.what;
    }
}

// Any started day counts in full: 26 hours and 24 minutes are 1.1 days and give 2, a single second
// gives 1, and equal times give 0. An end before the start gives 0, not a negative count.
TEST_F(ClockTest, PartDaysCountAsWholeDays) {
    struct Case {
        DateTime from, to;
        int days;
    } cases[] = {
        {{2026, 1, 1, 10}, {2026, 1, 2, 10}, 1},
        {{2026, 1, 1, 10}, {2026, 1, 2, 12, 24}, 2},  // 1.1 days
        {{2026, 1, 1, 10}, {2026, 1, 1, 10, 0, 1}, 1},
        {{2026, 1, 1, 10}, {2026, 1, 1, 10}, 0},
        {{2026, 2, 27}, {2026, 3, 1}, 2},
        {{2024, 2, 27}, {2024, 3, 1}, 3},
        {{2026, 1, 2}, {2026, 1, 1}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(data::WholeDaysBetween(c.from, c.to), c.days);
}

TEST_F(ClockTest, FirstStartEverReportsRetentionZero) {
    MyTime* t = StartAt({2026, 3, 1, 9, 30});
    EXPECT_TRUE(t->isFirstLoginNewDay);
    EXPECT_EQ(store().GetString("FirstLoginDay", ""), "01/03/2026 09:30:00");
    EXPECT_EQ(store().GetString("FirstLoginGameDay", ""), "01/03/2026 09:30:00");
    // The default of -1 tells a stored 0 from a value that was never written.
    EXPECT_EQ(store().GetInt("retention", -1), 0);
    EXPECT_EQ(Analytics(), (std::vector<std::string>{R"({"event":"user_property","params":{"name":"retent_type","value":"0"}})"}));
}

// The marker keeps the morning's time and the event count stays at one, so the retention is
// reported once per date.
TEST_F(ClockTest, ASecondStartOnTheSameDateWritesNothing) {
    StartAt({2026, 3, 1, 9, 30});
    MyTime* t = StartAt({2026, 3, 1, 23, 59, 59});
    EXPECT_FALSE(t->isFirstLoginNewDay);
    EXPECT_EQ(store().GetString("FirstLoginDay", ""), "01/03/2026 09:30:00");
    EXPECT_EQ(store().GetInt("retention", -1), 0);
    EXPECT_EQ(Analytics().size(), 1u);
}

// Two markers work together. FirstLoginGameDay stays at the very first start and is what the
// retention counts from; FirstLoginDay moves on with each new day and decides whether there is
// one. On 1 April 30 days and 5 minutes have passed, which round up to 31.
TEST_F(ClockTest, RetentionCountsPartDaysSinceTheVeryFirstStart) {
    struct Step {
        DateTime now;
        bool newDay;
        int retention;
    } steps[] = {
        {{2026, 3, 1, 23, 55}, true, 0},
        {{2026, 3, 2, 0, 5}, true, 1},    // ten minutes later, but a new date
        {{2026, 3, 2, 22, 0}, false, 1},  // same date: nothing changes
        {{2026, 3, 3, 1, 55}, true, 2},   // 1 day and 2 hours after the first start
        {{2026, 3, 1, 12, 0}, false, 2},  // clock set back
        {{2026, 4, 1, 0, 0}, true, 31},
    };
    // An event is expected only for steps that open a new day, so the whole list also proves that
    // the other steps sent nothing.
    std::vector<std::string> reported;
    for (const Step& s : steps) {
        MyTime* t = StartAt(s.now);
        EXPECT_EQ(t->isFirstLoginNewDay, s.newDay) << s.now.ToString("dd/MM HH:mm");
        EXPECT_EQ(store().GetInt("retention", -1), s.retention) << s.now.ToString("dd/MM HH:mm");
        if (s.newDay)
            reported.push_back(R"({"event":"user_property","params":{"name":"retent_type","value":")" + std::to_string(s.retention) + "\"}}");
    }
    EXPECT_EQ(Analytics(), reported);
    EXPECT_EQ(store().GetString("FirstLoginGameDay", ""), "01/03/2026 23:55:00");
    EXPECT_EQ(store().GetString("FirstLoginDay", ""), "01/04/2026 00:00:00");
}

// A marker that cannot be read does not stop the check: it is replaced by the present time in the
// proper format, so the next start can compare dates again.
TEST_F(ClockTest, AnUnreadableMarkerCountsAsANewDay) {
    store().SetString("FirstLoginDay", "yesterday");
    store().SetInt("retention", 4);
    store().SetString("FirstLoginGameDay", "01/03/2026 10:00:00");
    MyTime* t = StartAt({2026, 3, 5, 9});
    EXPECT_TRUE(t->isFirstLoginNewDay);
    EXPECT_EQ(store().GetString("FirstLoginDay", ""), "05/03/2026 09:00:00");
    EXPECT_EQ(store().GetInt("retention", -1), 4);  // 3 days and 23 hours
}

TEST_F(ClockTest, WithoutAnalyticsTheRetentionIsStoredButNotSent) {
    // Must come before StartAt, because the report is sent during the day check.
    bridge->isAnalyticsReady = false;
    StartAt({2026, 3, 1});
    EXPECT_EQ(store().GetInt("retention", -1), 0);
    EXPECT_TRUE(Analytics().empty());
}

// The pause is 2 to the power of the failures so far, cut off at 60: the count 5 gives 32, and 6
// would give 64 but gives 60. The count of 1000 must also end at 60, although 2^1000 fits neither
// an int nor a float.
TEST_F(ClockTest, FailedRequestsBackOffUpToAMinute) {
    const float pauses[] = {1, 2, 4, 8, 16, 32, 60, 60, 60};
    for (int i = 0; i < static_cast<int>(std::size(pauses)); ++i) EXPECT_EQ(MyTime::RetryPause(i), pauses[i]) << i;
    EXPECT_EQ(MyTime::RetryPause(1000), 60);
}

// The second clock only marks itself when added and is gone after the next frame. Just the
// component goes: the object that carried it stays, since it may hold other things, and the first
// clock remains the instance.
TEST_F(ClockTest, ASecondClockRemovesItself) {
    auto* first = engine::GameObject::Create("MyTime")->AddComponent<MyTime>();
    auto* other = engine::GameObject::Create("other");
    auto* second = other->AddComponent<MyTime>();
    EXPECT_EQ(MyTime::instance(), first);
    EXPECT_TRUE(second->destroyRequested());
    eng().Frame(1.0f / 60);
    EXPECT_EQ(other->GetComponent<MyTime>(), nullptr);
    EXPECT_FALSE(other->destroyRequested());
}

}  // namespace
