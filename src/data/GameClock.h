#pragma once
// Where "now" comes from for every calendar rule: the device's local clock, unless a test or
// the console has set the clock to a given reading.
#include <optional>

#include "data/DateTime.h"

namespace data {

class GameClock {
public:
    static DateTime Now();
    // Midnight of today.
    static DateTime Today() { return Now().Date(); }
    // Holds "now" at the given reading until Advance, another Set or UseDeviceClock.
    static void Set(const DateTime& now);
    static void Advance(long long seconds);
    static void UseDeviceClock();
    static bool isSet();

private:
    static std::optional<DateTime>& Override();
};

}  // namespace data
