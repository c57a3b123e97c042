#include "app/Scenes.h"

#include "app/GalleryScene.h"
#include "app/SandboxScene.h"
#include "app/StartScreen.h"

#include "data/DataObjects.h"
#include "engine/core/SceneManager.h"
#include "gameplay/GameplayCommands.h"
#include "gameplay/GameplayScene.h"
#include "gameplay/TutorialScene.h"
#include "screens/IngameHudCommands.h"
#include "services/ServiceObjects.h"

namespace app {

void RegisterGameScenes(engine::SceneManager& scenes) {
    // Stands in for the loading scene until the menu exists.
    scenes.Register("start", 0, [](engine::Scene&) {
        services::CreateServiceObjects();
        data::CreateDataObjects();
        BuildStartScreen();
    });
    scenes.Register("gameplay", 2, gameplay::BuildGameplayScene);
    scenes.Register("tutorial", 3, gameplay::BuildTutorialScene);
    gameplay::RegisterGameplayCommands();
    screens::RegisterIngameHudCommands();
    // Developer scenes.
    scenes.Register("gallery", 100, BuildGalleryScene);
    RegisterSandboxScene(scenes);
}

}  // namespace app
