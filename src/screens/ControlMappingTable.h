#pragma once
// The read-only page of keys and gamepad buttons, from the table "ControlMapping": per action
// the language key of its name and what to press on the keyboard and the gamepad.
#include <string>
#include <vector>

namespace screens {

struct ControlMappingRow {
    std::string action;  // language key
    std::string keyboard;
    std::string gamepad;
};

struct ControlMappingTable {
    static constexpr const char* kResource = "ControlMapping";
    std::vector<ControlMappingRow> rows;
    // Logged; a broken table gives no rows.
    static ControlMappingTable Load();
};

}  // namespace screens
