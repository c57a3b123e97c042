#pragma once
// A local calendar date and time of day. The day rules compare the device's local dates, so
// there is no time zone here: two readings compare as the wall clock showed them.
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace data {

struct DateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;

    // Member order makes this chronological.
    auto operator<=>(const DateTime&) const = default;

    bool IsValid() const;
    // Midnight of the same day.
    DateTime Date() const;
    // Seconds since 1 January 1970 of the same wall-clock reading; only differences mean anything.
    long long Serial() const;
    static DateTime FromSerial(long long seconds);
    DateTime AddSeconds(long long seconds) const;

    // Formats such as "dd/MM/yyyy HH:mm:ss": dd, MM, yyyy, HH, mm and ss are fields with exactly
    // that many digits, every other character stands for itself.
    std::string ToString(std::string_view format) const;
    // Exact parse: every field has its digit count, every literal matches, nothing is left over,
    // and the result is a real date.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view format);

    // The day markers of the save: day:month:year written without padding (5:10:2021); reading
    // accepts the padded built-in defaults too ("05:10:2021").
    std::string ToDayMonthYear() const;
    static std::optional<DateTime> ParseDayMonthYear(std::string_view text);
};

int DaysInMonth(int year, int month);

// Whole days from `from` to `to`, a part day counting as a whole one (1.1 days gives 2, exactly
// one day gives 1); 0 when `to` is not later.
int WholeDaysBetween(const DateTime& from, const DateTime& to);

}  // namespace data
