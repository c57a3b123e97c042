#include "app/Scenes.h"

#include "app/GalleryScene.h"
#include "app/SandboxScene.h"
#include "engine/core/SceneManager.h"
#include "screens/LoadingScene.h"
#include "screens/MenuCommands.h"
#include "screens/MenuScene.h"

namespace app {

void RegisterGameScenes(engine::SceneManager& scenes) {
    scenes.Register("loading", 0, screens::BuildLoadingScene);
    scenes.Register("menu", 1, screens::BuildMenuScene);
    static bool commands = false;
    if (!commands) {
        screens::RegisterMenuCommands();
        commands = true;
    }
    // Developer scenes.
    scenes.Register("gallery", 100, BuildGalleryScene);
    RegisterSandboxScene(scenes);
}

}  // namespace app
