#pragma once
// Faults in the shipped tables and language packs. Each distinct fault is logged once as an
// error naming the resource, so a broken table read on every lookup does not flood the log.
#include <string>

#include <nlohmann/json.hpp>

namespace data {

class TableErrors {
public:
    static void Report(const std::string& resource, const std::string& what);
    // For tests: log every fault again.
    static void Forget();

    // Parses a resource's text. Missing or empty text, or text that is not JSON, is reported and
    // gives a discarded value (is_discarded()).
    static nlohmann::json Parse(const std::string& resource, const std::string& text);

    // A member read as a whole number: absent reads as `absent`; present but not a number is
    // reported under `where` and reads as `absent` too.
    static int Int(const nlohmann::json& object, const char* key, int absent, const std::string& resource,
                   const std::string& where);
};

}  // namespace data
