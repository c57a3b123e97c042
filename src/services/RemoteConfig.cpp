/*
 * Turns the text of a configuration document into pacing values in two JSON passes: the outer
 * document first, then the value under the key, which may itself be a text holding JSON. Both
 * passes parse without exceptions, so bad input comes back as nullopt with a reason. The members
 * are checked in turn into a local result, which is returned only when both pass.
 */
#include "services/RemoteConfig.h"

#include <nlohmann/json.hpp>

namespace services {
namespace {
using nlohmann::json;

// Succeeds and leaves `out` unset when the key is absent. A value such as 1.0 is refused, because
// JSON floats do not count as integers here.
bool Member(const json& config, const char* key, int min, int max, std::optional<int>& out, std::string& error) {
    auto it = config.find(key);
    if (it == config.end()) return true;
    if (!it->is_number_integer()) {
        error = std::string("\"") + key + "\" is not a whole number";
        return false;
    }
    // Tested as long long before narrowing: 4294967297 is refused instead of becoming 1 in an int.
    long long v = it->get<long long>();
    if (v < min || v > max) {
        error = std::string("\"") + key + "\" is " + std::to_string(v) + ", outside " + std::to_string(min) + ".." +
                std::to_string(max);
        return false;
    }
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
    // An empty object is not empty in this sense: it parses to a result with no member set.
    if (value == doc.end() || value->is_null() || (value->is_string() && value->get<std::string>().empty())) {
        empty = true;
        error = std::string("the configuration has no value for \"") + kKey + "\"";
        return std::nullopt;
    }
    json config = *value;
    if (config.is_string()) {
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
