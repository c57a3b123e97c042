/*
 * Fills the scene manager with each scene's builder under a name and build index, and registers
 * the commands of the menus, gameplay, HUD, controls and options alongside. Scenes are registered
 * on each call, commands once per process.
 */
#include "app/Scenes.h"

#include "app/GalleryScene.h"
#include "app/SandboxScene.h"
#include "data/OptionCommands.h"
#include "engine/core/SceneManager.h"
#include "gameplay/GameplayCommands.h"
#include "gameplay/GameplayScene.h"
#include "gameplay/TutorialScene.h"
#include "input/ControlCommands.h"
#include "screens/IngameHudCommands.h"
#include "screens/LoadingScene.h"
#include "screens/MenuCommands.h"
#include "screens/MenuScene.h"

namespace app {

void RegisterGameScenes(engine::SceneManager& scenes) {
    scenes.Register("loading", 0, screens::BuildLoadingScene);
    scenes.Register("menu", 1, screens::BuildMenuScene);
    scenes.Register("gameplay", 2, gameplay::BuildGameplayScene);
    scenes.Register("tutorial", 3, gameplay::BuildTutorialScene);
    // The flag is static so that it outlives the call: a second call, even with another manager,
    // registers the scenes again but skips the five command registrations.
    static bool commands = false;
    if (!commands) {
        screens::RegisterMenuCommands();
        gameplay::RegisterGameplayCommands();
        screens::RegisterIngameHudCommands();
        input::RegisterControlCommands();
        data::RegisterOptionCommands();
        commands = true;
    }
    // Developer scenes.
    scenes.Register("gallery", 100, BuildGalleryScene);
    RegisterSandboxScene(scenes);
}

}  // namespace app
