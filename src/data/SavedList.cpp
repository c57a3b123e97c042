/*
 * Turns the dash-and-colon text of a saved list into rows of integers, and joins items back into
 * text. Parse cuts the text into items and each item into fields, then passes the fields to
 * ParseInt; one bad field drops the whole item. Join adds only the dashes, so its items must
 * already have their fields joined.
 */
#include "data/SavedList.h"

#include <charconv>

#include "engine/core/Log.h"

namespace data {
namespace {
// Gives at least one part, and keeps empty ones: "a--b" gives "a", "" and "b".
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}
}  // namespace

bool SavedList::ParseInt(const std::string& text, int& out) {
    // from_chars accepts a leading minus, so the first character has to be checked here.
    if (text.empty() || text[0] < '0' || text[0] > '9') return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // "12x" fails because parsing stops before the end, though out already holds 12 by then.
    return ec == std::errc() && ptr == text.data() + text.size();
}

std::vector<std::vector<int>> SavedList::Parse(const std::string& key, const std::string& text, size_t fields,
                                               bool skipEmptyItems) {
    std::vector<std::vector<int>> items;
    // Split would return one empty item here, which would be logged as a fault when skipEmptyItems
    // is false.
    if (text.empty()) return items;
    std::string skipped;
    int skippedCount = 0;
    for (const std::string& item : Split(text, '-')) {
        if (item.empty() && skipEmptyItems) continue;
        std::vector<std::string> parts = Split(item, ':');
        std::vector<int> values(parts.size());
        // With fields at 2, "3:12" gives {3, 12}, while "3" fails before any number is read.
        bool ok = parts.size() == fields;
        for (size_t i = 0; ok && i < parts.size(); ++i) ok = ParseInt(parts[i], values[i]);
        if (ok) {
            items.push_back(std::move(values));
        } else {
            skipped += (skippedCount++ ? ", \"" : "\"") + item + "\"";
        }
    }
    if (skippedCount)
        engine::Log::Warning("saved list \"", key, "\": skipped ", skippedCount, " item(s) that do not parse: ", skipped);
    return items;
}

std::string SavedList::Join(const std::vector<std::string>& items) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i) out += '-';
        out += items[i];
    }
    return out;
}

}  // namespace data
