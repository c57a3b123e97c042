#pragma once
namespace engine { class SceneManager; }

namespace app {
// Every scene of the game by name and build index, plus the developer scenes.
void RegisterGameScenes(engine::SceneManager& scenes);
}  // namespace app
