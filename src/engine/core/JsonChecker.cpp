/*
 * Looks up keys in parsed JSON and tests the value's type, then its range, size or content, and
 * records a mismatch as a line of text instead of throwing. The typed checks fetch through Find
 * and return a pointer into the caller's JSON, so the result is good only while that document
 * lives unchanged. A null result alone does not tell an absent optional key from a wrong value;
 * the problem list does. Since a mismatch does not end the run, one pass over a definition can
 * report several.
 */
#include "engine/core/JsonChecker.h"

#include <cmath>
#include <sstream>

#include "engine/core/JsonValues.h"

namespace engine {
using nlohmann::json;

namespace {
std::string TypeName(const json& j) {
    // Integers are asked about first because is_number is true for them as well.
    if (j.is_number_integer()) return "an integer";
    if (j.is_number()) return "a number";
    if (j.is_string()) return "a text";
    if (j.is_boolean()) return "true/false";
    if (j.is_array()) return "a list";
    if (j.is_object()) return "an object";
    return "null";
}

// Default stream format keeps six significant digits: 0.5 prints as 0.5, but 1234567 prints as
// 1.23457e+06, so a value just past a limit can look equal to it.
std::string Show(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}
}  // namespace

// An empty `at` is the root, so a top-level key gets no leading dot: "speed" at the root,
// "enemy.speed" below "enemy".
std::string JsonChecker::Path(const std::string& at, const std::string& key) { return at.empty() ? key : at + "." + key; }
std::string JsonChecker::Path(const std::string& at, size_t index) { return at + "[" + std::to_string(index) + "]"; }

void JsonChecker::Problem(const std::string& at, const std::string& message) {
    problems_.push_back(file_ + ": " + (at.empty() ? "" : at + ": ") + message);
}

// Goes depth first through objects and lists, extending the path on the way down; texts, booleans
// and nulls are passed over.
void JsonChecker::NumbersWithin(const json& root, double limit, const std::string& at) {
    if (root.is_object()) {
        for (auto it = root.begin(); it != root.end(); ++it) NumbersWithin(it.value(), limit, Path(at, it.key()));
    } else if (root.is_array()) {
        for (size_t i = 0; i < root.size(); ++i) NumbersWithin(root[i], limit, Path(at, i));
    } else if (root.is_number()) {
        double v = root.get<double>();
        // A NaN compares false with everything, so the limit test alone would let it through.
        if (!std::isfinite(v) || std::fabs(v) > limit)
            Problem(at, Show(v) + " is out of range (-" + Show(limit) + ".." + Show(limit) + ")");
    }
}

// A key holding JSON null counts as present: it is returned here and then fails the caller's type
// test, even when the key is optional.
const json* JsonChecker::Find(const json& obj, const std::string& at, const char* key, Need need) {
    // A parent of the wrong type is reported even for an optional key, under the parent's own
    // path.
    if (!obj.is_object()) {
        Problem(at, "expected an object, found " + TypeName(obj));
        return nullptr;
    }
    auto it = obj.find(key);
    if (it == obj.end()) {
        if (need == Need::Required) Problem(Path(at, key), "required but missing");
        return nullptr;
    }
    return &*it;
}

// Both bounds are included, and an integer is accepted as a number.
const json* JsonChecker::Number(const json& obj, const std::string& at, const char* key, double min, double max,
                                Need need) {
    const json* v = Find(obj, at, key, need);
    if (!v) return nullptr;
    if (!v->is_number()) {
        Problem(Path(at, key), "expected a number, found " + TypeName(*v));
        return nullptr;
    }
    double d = v->get<double>();
    if (!std::isfinite(d) || d < min || d > max) {
        Problem(Path(at, key), Show(d) + " is out of range (" + Show(min) + ".." + Show(max) + ")");
        return nullptr;
    }
    return v;
}

const json* JsonChecker::Integer(const json& obj, const std::string& at, const char* key, long long min,
                                 long long max, Need need) {
    const json* v = Find(obj, at, key, need);
    if (!v) return nullptr;
    // The parser stores 3.0 as a floating value, so it is refused here although it is whole.
    if (!v->is_number_integer()) {
        Problem(Path(at, key), "expected an integer, found " + TypeName(*v));
        return nullptr;
    }
    // Unsigned values above the signed range are out of range too.
    bool big = v->is_number_unsigned() && v->get<unsigned long long>() > static_cast<unsigned long long>(max);
    // A value above the signed range must not be converted: 18446744073709551615 would turn into
    // -1 and pass a range of -1..10. Here `i` gets max instead, and `big` still forces the
    // refusal.
    long long i = big ? max : v->get<long long>();
    if (big || i < min || i > max) {
        // The message dumps the stored value, since `i` may hold max rather than what was written.
        Problem(Path(at, key), v->dump() + " is out of range (" + std::to_string(min) + ".." + std::to_string(max) + ")");
        return nullptr;
    }
    return v;
}

const json* JsonChecker::Text(const json& obj, const std::string& at, const char* key, Need need, bool nonEmpty) {
    const json* v = Find(obj, at, key, need);
    if (!v) return nullptr;
    if (!v->is_string()) {
        Problem(Path(at, key), "expected a text, found " + TypeName(*v));
        return nullptr;
    }
    if (nonEmpty && v->get_ref<const std::string&>().empty()) {
        Problem(Path(at, key), "must not be empty");
        return nullptr;
    }
    return v;
}

const json* JsonChecker::Bool(const json& obj, const std::string& at, const char* key, Need need) {
    const json* v = Find(obj, at, key, need);
    // A null from Find falls through to the return, its problem already recorded if there was one.
    if (v && !v->is_boolean()) {
        Problem(Path(at, key), "expected true/false, found " + TypeName(*v));
        return nullptr;
    }
    return v;
}

const json* JsonChecker::Object(const json& obj, const std::string& at, const char* key, Need need) {
    const json* v = Find(obj, at, key, need);
    if (v && !v->is_object()) {
        Problem(Path(at, key), "expected an object, found " + TypeName(*v));
        return nullptr;
    }
    return v;
}

const json* JsonChecker::Array(const json& obj, const std::string& at, const char* key, size_t minSize,
                               size_t maxSize, Need need) {
    const json* v = Find(obj, at, key, need);
    if (!v) return nullptr;
    if (!v->is_array()) {
        Problem(Path(at, key), "expected a list, found " + TypeName(*v));
        return nullptr;
    }
    // Only the count is tested here; Points and Texts look at the entries themselves.
    if (v->size() < minSize || v->size() > maxSize) {
        Problem(Path(at, key), "has " + std::to_string(v->size()) + " entries (" + std::to_string(minSize) + ".." +
                                   std::to_string(maxSize) + " allowed)");
        return nullptr;
    }
    return v;
}

const json* JsonChecker::Vector(const json& obj, const std::string& at, const char* key, double min, double max,
                                Need need) {
    const json* v = Find(obj, at, key, need);
    // The && keeps a null from Find from being dereferenced.
    return v && VectorValue(*v, Path(at, key), min, max) ? v : nullptr;
}

bool JsonChecker::VectorValue(const json& v, const std::string& path, double min, double max) {
    // The order matters: indexing a const list past its end is undefined, so type and size come
    // before v[0] and v[1].
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
        Problem(path, "expected [x, y], found " + v.dump().substr(0, 40));
        return false;
    }
    for (const json& c : v) {
        double d = c.get<double>();
        // The first bad component ends the check, so one vector adds at most one problem.
        if (!std::isfinite(d) || d < min || d > max) {
            Problem(path, Show(d) + " is out of range (" + Show(min) + ".." + Show(max) + ")");
            return false;
        }
    }
    return true;
}

const json* JsonChecker::Choice(const json& obj, const std::string& at, const char* key,
                                const std::vector<std::string>& choices, Need need) {
    // An empty text gets past this call and is then refused unless it is among the choices; the
    // comparison is exact, including case.
    const json* v = Text(obj, at, key, need);
    if (!v) return nullptr;
    const std::string& s = v->get_ref<const std::string&>();
    for (const std::string& c : choices)
        if (c == s) return v;
    std::string list;
    for (const std::string& c : choices) list += (list.empty() ? "" : ", ") + c;
    Problem(Path(at, key), "\"" + s + "\" is not one of " + list);
    return nullptr;
}

const json* JsonChecker::Points(const json& obj, const std::string& at, const char* key, size_t minCount,
                                size_t maxCount, double min, double max, Need need) {
    const json* list = Array(obj, at, key, minCount, maxCount, need);
    if (!list) return nullptr;
    bool ok = true;
    // VectorValue stands left of && so it runs for later points even after one has failed; the
    // other way round only the first bad point would be reported.
    for (size_t i = 0; i < list->size(); ++i) ok = VectorValue((*list)[i], Path(Path(at, key), i), min, max) && ok;
    return ok ? list : nullptr;
}

const json* JsonChecker::Color(const json& obj, const std::string& at, const char* key, Need need) {
    const json* v = Find(obj, at, key, need);
    if (!v) return nullptr;
    // ColorFromJson answers an unreadable value with its fallback, so a colour of all -1, outside
    // the 0..1 channels, marks failure. The type needs its namespace because the method Color
    // hides it here.
    const engine::Color none(-1, -1, -1, -1);
    if (ColorFromJson(*v, none) == none) {
        Problem(Path(at, key), "expected a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]), found " +
                                   v->dump().substr(0, 40));
        return nullptr;
    }
    return v;
}

// The minimum is 0, so an empty list is right.
const json* JsonChecker::Texts(const json& obj, const std::string& at, const char* key, size_t maxCount, Need need) {
    const json* list = Array(obj, at, key, 0, maxCount, need);
    if (!list) return nullptr;
    bool ok = true;
    for (size_t i = 0; i < list->size(); ++i)
        if (!(*list)[i].is_string()) {
            Problem(Path(Path(at, key), i), "expected a text, found " + TypeName((*list)[i]));
            ok = false;
        }
    return ok ? list : nullptr;
}

}  // namespace engine
