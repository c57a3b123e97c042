#pragma once
// Builds one hazard of a layout's "hazards" array under the layout root.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace gameplay::hazards {

class HazardBuilder {
public:
    // The hazard object, or null with `error` saying why.
    static engine::GameObject* Build(const nlohmann::json& def, engine::Transform* parent, std::string& error);
    // Problems of one entry, each prefixed with `where`.
    static std::vector<std::string> Validate(const nlohmann::json& def, const std::string& where);
};

}  // namespace gameplay::hazards
