#pragma once
// Makes a live hazard from one entry of a layout's "hazards" array,
// {"kind": "spikes", "x": 4, "y": 0, "width": 3, ...}: the common fields are "kind", "x", "y"
// (local to the parent) and an optional "rotation" in degrees; the others belong to the kind
// (see HazardDefs.h). A broken entry builds nothing and says which field is wrong.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace gameplay::hazards {

struct HazardDef;

class HazardBuilder {
public:
    // The hazard's root object, or null with `error` naming every bad field.
    static engine::GameObject* Build(const nlohmann::json& def, engine::Transform* parent, std::string& error);
    // Every problem of the entry, each starting with `where`; empty when it builds.
    static std::vector<std::string> Validate(const nlohmann::json& def, const std::string& where);
    // The parsed entry; false with the problems in `errors` when it is broken.
    static bool Read(const nlohmann::json& def, const std::string& where, HazardDef& out,
                     std::vector<std::string>& errors);
};

}  // namespace gameplay::hazards
