/*
 * Turns a JSON text resource into rows of three strings. Parsing runs without exceptions, so
 * malformed text arrives as a discarded value and is logged like a missing "rows" array.
 */
#include "screens/ControlMappingTable.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace screens {

ControlMappingTable ControlMappingTable::Load() {
    ControlMappingTable t;
    nlohmann::json j = nlohmann::json::parse(engine::Resources::LoadText(kResource), nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("rows") || !j["rows"].is_array()) {
        engine::Log::Error(kResource, ": \"rows\" must be an array");
        return t;
    }
    for (const auto& r : j["rows"]) {
        // A missing key falls back to null, which is not a string, so absent and wrongly typed
        // fields are both caught. Only that row is dropped.
        if (!r.is_object() || !r.value("action", nlohmann::json()).is_string() ||
            !r.value("keyboard", nlohmann::json()).is_string() || !r.value("gamepad", nlohmann::json()).is_string()) {
            engine::Log::Error(kResource, ": a row needs the texts \"action\", \"keyboard\" and \"gamepad\"");
            continue;
        }
        t.rows.push_back({r["action"], r["keyboard"], r["gamepad"]});
    }
    return t;
}

}  // namespace screens
