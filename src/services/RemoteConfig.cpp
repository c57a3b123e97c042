/*
 * Unwraps a JSON document in steps, from the outer object to the value under kKey to the object
 * inside it, then has Member check and copy each setting. The first problem ends the parse with an
 * error text and no data, so a caller never receives a partly filled result.
 */
#include "services/RemoteConfig.h"

#include <cstdint>

#include <nlohmann/json.hpp>

namespace services {
namespace {
using nlohmann::json;

// An absent key is a success that leaves out untouched, so the caller can tell "not set" from a
// value.
bool Member(const json& config, const char* key, int min, int max, std::optional<int>& out, std::string& error) {
    auto it = config.find(key);
    if (it == config.end()) return true;
    if (!it->is_number_integer()) {
        error = std::string("\"") + key + "\" is not a whole number";
        return false;
    }
    auto outside = [&](const std::string& written) {
        error = std::string("\"") + key + "\" is " + written + ", outside " + std::to_string(min) + ".." +
                std::to_string(max);
        return false;
    };
    // The parser keeps every non-negative whole number unsigned, up to 2^64-1: read as signed, one
    // above 2^63 would wrap to a negative (and be reported as one).
    long long v = 0;
    if (it->is_number_unsigned()) {
        uint64_t u = it->get<uint64_t>();
        // A negative max would become huge when cast to unsigned and let everything through, hence
        // the first test. With max 86400, 86401 is refused here.
        if (max < 0 || u > static_cast<uint64_t>(max)) return outside(std::to_string(u));
        v = static_cast<long long>(u);
    } else {
        v = it->get<long long>();
    }
    if (v < min || v > max) return outside(std::to_string(v));
    out = static_cast<int>(v);
    return true;
}
}  // namespace

std::optional<RemoteConfigData> RemoteConfigData::Parse(const std::string& text, std::string& error, bool& empty) {
    empty = false;
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = "the configuration is not valid JSON";
        return std::nullopt;
    }
    if (!doc.is_object()) {
        error = "the configuration is not a JSON object";
        return std::nullopt;
    }
    auto value = doc.find(kKey);
    // A missing key, null and "" all set the empty flag, which separates "nothing configured" from
    // a broken configuration.
    if (value == doc.end() || value->is_null() || (value->is_string() && value->get<std::string>().empty())) {
        empty = true;
        error = std::string("the configuration has no value for \"") + kKey + "\"";
        return std::nullopt;
    }
    json config = *value;
    if (config.is_string()) {
        // The value may be JSON written inside a string, which needs a second parse; it reads from
        // value because config is being overwritten.
        config = json::parse(value->get<std::string>(), nullptr, false);
        if (config.is_discarded()) {
            error = std::string("the value of \"") + kKey + "\" is not valid JSON";
            return std::nullopt;
        }
    }
    if (!config.is_object()) {
        error = std::string("the value of \"") + kKey + "\" is not a JSON object";
        return std::nullopt;
    }
    RemoteConfigData data;
    // A day between ads is plenty; a negative interval would mean no pacing at all.
    if (!Member(config, "timeIntersitialDefault", 0, 86400, data.timeIntersitialDefault, error)) return std::nullopt;
    if (!Member(config, "firstTime", 0, 1, data.firstTime, error)) return std::nullopt;
    return data;
}

}  // namespace services
