#include "gameplay/hazards/HazardBuilder.h"

namespace gameplay::hazards {

// Stands in until the traps land: layouts still build, without their hazards.
engine::GameObject* HazardBuilder::Build(const nlohmann::json&, engine::Transform*, std::string& error) {
    error = "hazards are not built yet";
    return nullptr;
}

std::vector<std::string> HazardBuilder::Validate(const nlohmann::json&, const std::string&) { return {}; }

}  // namespace gameplay::hazards
