/*
 * Answers "now" from one shared optional reading: while it holds a value Now returns that
 * unchanged, otherwise the device's local time.
 */
#include "data/GameClock.h"

#include <ctime>

namespace data {

std::optional<DateTime>& GameClock::Override() {
    static std::optional<DateTime> value;
    return value;
}

DateTime GameClock::Now() {
    if (Override()) return *Override();
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // A leap second is cut to 59, because DateTime::IsValid rejects 60.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
            local.tm_sec > 59 ? 59 : local.tm_sec};
}

void GameClock::Set(const DateTime& now) { Override() = now; }

// Also stops a running device clock, since the result is held.
void GameClock::Advance(long long seconds) { Override() = Now().AddSeconds(seconds); }

void GameClock::UseDeviceClock() { Override().reset(); }

bool GameClock::isSet() { return Override().has_value(); }

}  // namespace data
