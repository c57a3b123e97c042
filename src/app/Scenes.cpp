#include "app/Scenes.h"

#include "engine/core/SceneManager.h"

namespace app {

void RegisterGameScenes(engine::SceneManager& scenes) {
    // Stands in for the loading scene until the menu exists.
    scenes.Register("start", 0, [](engine::Scene&) {});
}

}  // namespace app
