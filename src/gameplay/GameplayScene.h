#pragma once
// The gameplay scene "gameplay": camera, managers, the level controller and the HUD. The level
// itself is built by the controller from what the configuration selects.
namespace engine { class Scene; }

namespace gameplay {

void BuildGameplayScene(engine::Scene& scene);

}  // namespace gameplay
