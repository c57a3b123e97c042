/*
 * Parses a JSON table and copies five numbers from it into the focus system, checking each against
 * its own range. Text that does not parse to an object changes nothing, while one bad entry costs
 * only that entry.
 */
#include "screens/MenuNavigationTable.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/UIFocus.h"

namespace screens::MenuNavigationTable {

void Apply(engine::UIFocus& focus) {
    nlohmann::json j = nlohmann::json::parse(engine::Resources::LoadText(kResource), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        engine::Log::Error(kResource, ": must be an object");
        return;
    }
    // A missing key reads as null, which is not a number, so it takes the same error path as a
    // value out of range. Both bounds are accepted.
    auto set = [&j](const char* key, float* value, float low, float high) {
        const nlohmann::json& v = j.value(key, nlohmann::json());
        if (v.is_number() && v.get<float>() >= low && v.get<float>() <= high) *value = v.get<float>();
        else engine::Log::Error(kResource, ": \"", key, "\" must be a number from ", low, " to ", high);
    };
    set("repeatDelay", &focus.repeatDelay, 0.05f, 2);
    set("repeatInterval", &focus.repeatInterval, 0.02f, 1);
    set("stickDeadZone", &focus.stickDeadZone, 0.1f, 0.95f);
    set("sliderStep", &focus.sliderStep, 0.01f, 0.5f);
    set("activateGrace", &focus.activateGrace, 0, 1);
}

}  // namespace screens::MenuNavigationTable
