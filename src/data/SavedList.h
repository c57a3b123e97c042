#pragma once
// The text form of the saved lists: items joined with "-", the fields of an item with ":",
// integers in plain decimal. A list with no items is the empty text.
#include <string>
#include <vector>

namespace data {

class SavedList {
public:
    // The items of a stored text, each with exactly `fields` whole numbers. Items that do not
    // parse are skipped and named in one log line with the key; empty items are skipped
    // silently when `skipEmptyItems`, else they count as items that do not parse.
    static std::vector<std::vector<int>> Parse(const std::string& key, const std::string& text, size_t fields,
                                               bool skipEmptyItems);
    static std::string Join(const std::vector<std::string>& items);
    // A whole number in decimal, nothing else (no sign, no spaces).
    static bool ParseInt(const std::string& text, int& out);
};

}  // namespace data
