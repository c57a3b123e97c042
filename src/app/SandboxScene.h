#pragma once
// The developer scene "sandbox": a floor, two walls and a platform, the player's fighter at
// x = 0 and a camera that follows every fighter. Console: `spawn dummy X`, `damage INDEX
// AMOUNT`, and the `fighters` part of `dump`.
#include "engine/core/Math.h"

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

namespace fighters {
class Stickman;
}

namespace app {

void BuildSandboxScene(engine::Scene& scene);
// The scene and its console commands.
void RegisterSandboxScene(engine::SceneManager& scenes);

// A fighter made the way the level's fighter factory makes one: player (team 0) or a bot
// without a brain (team 1), feet on the ground under x.
// A bot's look follows `look` (its difficulty) and its team, so different bots look apart.
fighters::Stickman* SpawnSandboxFighter(float x, bool bot, int team = 1, int look = 0);
// The same with the feet at a given point (a layout's spawn point).
fighters::Stickman* SpawnSandboxFighter(engine::Vector3 feet, bool bot, int team = 1, int look = 0);

}  // namespace app
