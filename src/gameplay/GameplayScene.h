#pragma once
// The gameplay scene "gameplay": camera, managers, the level controller and the HUD. The level
// itself is built by the controller from what the configuration selects.
namespace engine { class Scene; }

namespace gameplay {

class GameplayController;

void BuildGameplayScene(engine::Scene& scene);
// The HUD and the player's controls for a level controller (the gameplay and tutorial scenes).
void BuildGameplayHud(GameplayController* gc);

}  // namespace gameplay
