/*
 * Logs each distinct table fault once and reads JSON without passing parse exceptions on. Parse
 * and Int send their faults to Report, then return a value the caller can test or use. The set of
 * logged lines is shared by all callers until Forget empties it.
 */
#include "data/TableErrors.h"

#include <cmath>
#include <limits>
#include <set>

#include "engine/core/Log.h"

namespace data {
namespace {
std::set<std::string>& Reported() {
    static std::set<std::string> reported;
    return reported;
}
}  // namespace

void TableErrors::Report(const std::string& resource, const std::string& what) {
    std::string line = "\"" + resource + "\": " + what;
    // The whole line is the key, so the same fault in two different entries is logged for both.
    if (Reported().insert(line).second) engine::Log::Error(line);
}

void TableErrors::Forget() { Reported().clear(); }

nlohmann::json TableErrors::Parse(const std::string& resource, const std::string& text) {
    if (text.empty()) {
        Report(resource, "missing or empty");
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        Report(resource, std::string("not valid JSON: ") + e.what());
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
}

int TableErrors::Int(const nlohmann::json& object, const char* key, int absent, const std::string& resource,
                     const std::string& where) {
    if (!object.is_object()) return absent;
    auto it = object.find(key);
    if (it == object.end()) return absent;
    if (it->is_number()) {
        double v = it->get<double>();
        // The range is tested while the value is a double, because casting one outside int's range
        // is undefined.
        if (std::isfinite(v) && v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            return static_cast<int>(v);
    }
    Report(resource, where + ": \"" + key + "\" is not a whole number");
    return absent;
}

}  // namespace data
