/*
 * Every reader looks its field up through Find, which also notes the name as known, and answers
 * with a usable value even when the field is bad, so one pass over a definition can gather several
 * problems. A problem becomes a line in the error list; the returned number alone does not show
 * that something failed. RejectUnknown compares the definition with the noted names, so it has to
 * run after the last read.
 */
#include "gameplay/hazards/HazardFields.h"

#include <cmath>
#include <cstdio>

namespace gameplay::hazards {
using nlohmann::json;

// Holds a reference to `def`, not a copy: the json must outlive this object. "kind" is noted here
// because no reader in this class asks for it by itself.
HazardFields::HazardFields(const json& def, std::string where) : def_(def), where_(std::move(where)) {
    known_.insert("kind");
}

std::string HazardFields::TypeName(const json& v) {
    if (v.is_null()) return "null";
    if (v.is_boolean()) return "a boolean";
    if (v.is_number()) return "a number";
    if (v.is_string()) return "a string";
    if (v.is_array()) return "an array";
    return "an object";
}

const json* HazardFields::Find(const char* name, bool required) {
    known_.insert(name);
    auto it = def_.find(name);
    if (it == def_.end()) {
        if (required) Fail(std::string("field \"") + name + "\" is missing");
        return nullptr;
    }
    return &*it;
}

// Range and finiteness are tested on the double, before a caller narrows it to float. Adds the
// error itself, so callers only pick a substitute value.
bool HazardFields::IsNumber(const char* name, const json& v) {
    if (v.is_number() && std::isfinite(v.get<double>()) && std::fabs(v.get<double>()) <= kMaxMagnitude) return true;
    if (v.is_number()) Fail(std::string("field \"") + name + "\" must be within -100000 to 100000, not " + v.dump());
    else Fail(std::string("field \"") + name + "\" must be a number, not " + TypeName(v));
    return false;
}

float HazardFields::Number(const char* name) {
    const json* v = Find(name, true);
    return v && IsNumber(name, *v) ? v->get<float>() : 0.0f;
}

float HazardFields::Number(const char* name, float fallback) {
    const json* v = Find(name, false);
    return v && IsNumber(name, *v) ? v->get<float>() : fallback;
}

float HazardFields::Positive(const char* name) {
    const json* v = Find(name, true);
    if (!v || !IsNumber(name, *v)) return 1;
    // Tested after narrowing, so a value such as 1e-60, which becomes 0 as a float, is refused
    // too.
    float f = v->get<float>();
    if (f > 0) return f;
    Fail(std::string("field \"") + name + "\" must be above 0, not " + v->dump());
    return 1;
}

float HazardFields::Positive(const char* name, float fallback) {
    // Absence is settled here because the required overload would report it. A field that is
    // present but bad therefore yields 1, not `fallback`.
    if (!def_.contains(name)) {
        known_.insert(name);
        return fallback;
    }
    return Positive(name);
}

float HazardFields::NotNegative(const char* name, float fallback) {
    const json* v = Find(name, false);
    if (!v || !IsNumber(name, *v)) return fallback;
    float f = v->get<float>();
    if (f >= 0) return f;
    Fail(std::string("field \"") + name + "\" must not be negative, not " + v->dump());
    return fallback;
}

int HazardFields::Whole(const char* name, int fallback, int min, int max) {
    const json* v = Find(name, false);
    if (!v) return fallback;
    // Compared as double before get<int>, so 3000000000 is reported as out of range and never
    // squeezed into an int.
    if (v->is_number_integer() && (v->get<double>() > max || v->get<double>() < min)) {
        Fail(std::string("field \"") + name + "\" must be from " + std::to_string(min) + " to " + std::to_string(max) +
             ", not " + v->dump());
        return fallback;
    }
    // JSON written as 5.0 is a float to the parser and is refused here, though its value is whole.
    if (!v->is_number_integer()) {
        Fail(std::string("field \"") + name + "\" must be a whole number, not " +
             (v->is_number() ? v->dump() : TypeName(*v)));
        return fallback;
    }
    return v->get<int>();
}

float HazardFields::AtMost(const char* name, float value, float max) {
    if (value <= max) return value;
    char shown[32];
    std::snprintf(shown, sizeof shown, "%g", max);
    // Quotes the text of the definition when the field is there, else the value passed in. The
    // contains test matters: a const json must not be indexed with a missing key.
    Fail(std::string("field \"") + name + "\" must be at most " + shown + ", not " +
         (def_.contains(name) ? def_[name].dump() : std::to_string(value)));
    return max;
}

bool HazardFields::Flag(const char* name, bool fallback) {
    const json* v = Find(name, false);
    if (!v) return fallback;
    if (v->is_boolean()) return v->get<bool>();
    Fail(std::string("field \"") + name + "\" must be true or false, not " + TypeName(*v));
    return fallback;
}

engine::Vector2 HazardFields::Size(const char* name, engine::Vector2 fallback) {
    const json* v = Find(name, false);
    if (!v) return fallback;
    if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number()) {
        Fail(std::string("field \"") + name + "\" must be [width, height], not " + v->dump());
        return fallback;
    }
    engine::Vector2 s{(*v)[0].get<float>(), (*v)[1].get<float>()};
    if (s.x > 0 && s.y > 0) return s;
    Fail(std::string("field \"") + name + "\" must have both sizes above 0, not " + v->dump());
    return fallback;
}

void HazardFields::RejectUnknown() {
    for (auto it = def_.begin(); it != def_.end(); ++it)
        if (!known_.count(it.key())) Fail("unknown field \"" + it.key() + "\"");
}

}  // namespace gameplay::hazards
