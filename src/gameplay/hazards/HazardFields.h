#pragma once
// Reads the fields of one hazard definition and collects every problem as a message naming
// the field, so a broken layout says exactly what to fix. Optional fields take their default
// when absent; a present field of the wrong type or out of range is an error either way.
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace gameplay::hazards {

class HazardFields {
public:
    // No hazard number comes near these; anything beyond is a typo that would stall the physics.
    static constexpr double kMaxMagnitude = 1e5;
    static constexpr int kMaxWhole = 10000;

    // `where` starts every message ("hazards[2] (laser)").
    HazardFields(const nlohmann::json& def, std::string where);

    float Number(const char* name);  // required
    float Number(const char* name, float fallback);
    // Above zero.
    float Positive(const char* name);
    float Positive(const char* name, float fallback);
    float NotNegative(const char* name, float fallback);
    int Whole(const char* name, int fallback, int min, int max = kMaxWhole);
    // A value already read must not be above `max` (sizes, times and forces a fight can take).
    float AtMost(const char* name, float value, float max);
    bool Flag(const char* name, bool fallback);
    // [a, b], both above zero.
    engine::Vector2 Size(const char* name, engine::Vector2 fallback);
    void Fail(const std::string& message) { errors_.push_back(where_ + ": " + message); }
    // Names every field that no reader asked for (a typo would otherwise be a silent default).
    void RejectUnknown();

    const std::vector<std::string>& errors() const { return errors_; }

private:
    const nlohmann::json* Find(const char* name, bool required);
    bool IsNumber(const char* name, const nlohmann::json& v);
    static std::string TypeName(const nlohmann::json& v);

    const nlohmann::json& def_;
    std::string where_;
    std::set<std::string> known_;
    std::vector<std::string> errors_;
};

}  // namespace gameplay::hazards
