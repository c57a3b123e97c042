/*
 * Turns calendar readings into a count of seconds and back, and into text and back. Arithmetic
 * goes through the count: Serial and FromSerial pair the two day-number helpers with the time of
 * day, and AddSeconds and WholeDaysBetween build on them. Text goes through FieldOf, which
 * ToString and Parse share, so both read a format in the same way. Both parsers return nothing
 * unless the whole text fits and IsValid accepts the result.
 */
#include "data/DateTime.h"

#include <charconv>
#include <cstdio>

namespace data {
namespace {
constexpr long long kSecondsPerDay = 86400;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
long long DaysFromCivil(int y, int m, int d) {
    // The year is taken to start in March, so a leap day falls at its very end and the month
    // formula needs no leap case.
    y -= m <= 2;
    // Subtracting 399 makes the division round down for negative years, which keeps yoe within
    // 0..399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    // Gives the days before the month, counted from March: March 0, April 155 / 5 = 31, May 308 /
    // 5 = 61.
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1 March 2000, era is 5 and doe is 0, so the result is 730485 - 719468 = 11017.
    return era * 146097 + doe - 719468;
}

void CivilFromDays(long long z, int& y, int& m, int& d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    // The corrections take out the leap days before dividing by 365. The last day of an era,
    // 146096, becomes 145999 and so stays in year 399.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// Moves pos and writes out only on success, so a failed read leaves both as they were.
bool ReadDigits(std::string_view text, size_t& pos, size_t count, int& out) {
    if (pos + count > text.size()) return false;
    int v = 0;
    for (size_t i = 0; i < count; ++i) {
        char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    pos += count;
    return true;
}

// The width is a minimum: 5 with width 2 gives "05", while a longer value is written in full.
void WriteDigits(std::string& out, int value, int width) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", width, value);
    out += buf;
}

// The field a format token names, with its digit count; none for a literal.
int* FieldOf(DateTime& t, std::string_view format, size_t pos, size_t& len) {
    auto starts = [&](std::string_view token) { return format.substr(pos, token.size()) == token; };
    // Tokens are case-sensitive, which is what tells MM (month) from mm (minute).
    if (starts("yyyy")) { len = 4; return &t.year; }
    if (starts("dd")) { len = 2; return &t.day; }
    if (starts("MM")) { len = 2; return &t.month; }
    if (starts("HH")) { len = 2; return &t.hour; }
    if (starts("mm")) { len = 2; return &t.minute; }
    if (starts("ss")) { len = 2; return &t.second; }
    len = 1;
    return nullptr;
}
}  // namespace

// A month outside 1..12 gives 0 instead of reading past the table. February has 29 days in 2000
// and 2024, but 28 in 1900.
int DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

bool DateTime::IsValid() const {
    return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 &&
           minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

DateTime DateTime::Date() const { return {year, month, day, 0, 0, 0}; }

long long DateTime::Serial() const {
    return DaysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600LL + minute * 60LL + second;
}

DateTime DateTime::FromSerial(long long seconds) {
    // Rounds down for negative counts too, so rest is never negative: -1 gives day -1 and rest
    // 86399, which is 31 December 1969 23:59:59.
    long long days = seconds >= 0 ? seconds / kSecondsPerDay : -((-seconds + kSecondsPerDay - 1) / kSecondsPerDay);
    long long rest = seconds - days * kSecondsPerDay;
    DateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest % 3600 / 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

DateTime DateTime::AddSeconds(long long seconds) const { return FromSerial(Serial() + seconds); }

std::string DateTime::ToString(std::string_view format) const {
    std::string out;
    // FieldOf hands out a writable pointer, so this const method works on a copy.
    DateTime copy = *this;
    for (size_t pos = 0; pos < format.size();) {
        size_t len = 0;
        if (int* field = FieldOf(copy, format, pos, len)) WriteDigits(out, *field, static_cast<int>(len));
        else out += format[pos];
        pos += len;
    }
    return out;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view format) {
    // Fields the format leaves out keep their defaults: "dd/MM/yyyy" yields midnight.
    DateTime t;
    size_t at = 0;
    for (size_t pos = 0; pos < format.size();) {
        size_t len = 0;
        if (int* field = FieldOf(t, format, pos, len)) {
            if (!ReadDigits(text, at, len, *field)) return std::nullopt;
        } else {
            if (at >= text.size() || text[at] != format[pos]) return std::nullopt;
            ++at;
        }
        pos += len;
    }
    if (at != text.size() || !t.IsValid()) return std::nullopt;
    return t;
}

std::string DateTime::ToDayMonthYear() const {
    return std::to_string(day) + ":" + std::to_string(month) + ":" + std::to_string(year);
}

std::optional<DateTime> DateTime::ParseDayMonthYear(std::string_view text) {
    int fields[3];
    size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        // The last field runs to the end of the text, so a further colon fails the check below:
        // "05:10:2021:0" is rejected.
        size_t end = i < 2 ? text.find(':', start) : text.size();
        if (end == std::string_view::npos) return std::nullopt;
        std::string_view part = text.substr(start, end - start);
        // Nine digits fit an int, whatever they are.
        if (part.empty() || part.size() > 9) return std::nullopt;
        auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), fields[i]);
        if (ec != std::errc() || ptr != part.data() + part.size() || fields[i] < 0) return std::nullopt;
        start = end + 1;
    }
    DateTime t{fields[2], fields[1], fields[0]};
    if (!t.IsValid()) return std::nullopt;
    return t;
}

int WholeDaysBetween(const DateTime& from, const DateTime& to) {
    long long diff = to.Serial() - from.Serial();
    if (diff <= 0) return 0;
    // Adding a day less one second rounds up: 26 hours is 93600 seconds, and 179999 / 86400 gives
    // 2.
    return static_cast<int>((diff + kSecondsPerDay - 1) / kSecondsPerDay);
}

}  // namespace data
