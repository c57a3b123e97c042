#include "gameplay/GameplayScene.h"

#include <nlohmann/json.hpp>

#include "data/DataObjects.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/Camera.h"
#include "gameplay/AutoPlay.h"
#include "gameplay/CameraFollow.h"
#include "gameplay/CameraShake.h"
#include "gameplay/GameMusicPlayer.h"
#include "gameplay/GameParticlesManager.h"
#include "gameplay/GameTimeManager.h"
#include "gameplay/GameplayController.h"
#include "gameplay/Map.h"
#include "gameplay/WorldBackdrop.h"
#include "gameplay/TutorialController.h"
#include "screens/HeroHelpUI.h"
#include "screens/IngameUIController.h"
#include "gameplay/hazards/HazardBuilder.h"
#include "engine/core/Log.h"
#include "screens/IngameHudBuilder.h"
#include "services/ServiceObjects.h"

namespace gameplay {
using namespace engine;

namespace {
constexpr int kSupplyBoxLayer = 13;

void EnsureMusicPlayer() {
    if (GameMusicPlayer::instance) return;
    GameObject* music = GameObject::CreateInactive("GameMusicPlayer");
    auto* player = music->AddComponent<GameMusicPlayer>();
    player->soundSource = music->AddComponent<AudioSource>();
    player->LoadDefaultClips();
    music->SetActive(true);
}
}  // namespace

void BuildGameplayHud(GameplayController* gc) {
    screens::IngameUIController* hud = screens::BuildIngameHud(gc);
    if (!hud || dynamic_cast<TutorialController*>(gc)) return;
    // After the third loss in a row the player is offered a hero for the next try; a watched
    // video lends it and plays the level again.
    screens::HeroHelpUI* help = screens::HeroHelpUI::Build(hud->transform());
    gc->helpUI = help;
    Ref<GameplayController> controller = gc;
    help->helpMeNow = [controller](int heroId) {
        if (!controller) return;
        controller->ineedhelp = true;
        controller->helpHeroID = heroId;
        controller->Restart();
    };
    Ref<screens::HeroHelpUI> offer = help;
    gc->OnHelpHeroOffer.Add([offer] {
        if (offer) offer->ShowHeroHelp();
    }, help);
}

void BuildGameplayScene(Scene&) {
    // Started straight into a level (a developer run): the progress objects come first.
    if (!data::GameData::instance()) {
        services::CreateServiceObjects();
        data::CreateDataObjects();
    }
    if (!data::GameConfig::instance()) GameObject::Create("GameConfig")->AddComponent<data::GameConfig>();
    if (Layers::NameToLayer("SupplyBox") < 0) Layers::Define(kSupplyBoxLayer, "SupplyBox");

    GameObject* managers = GameObject::Create("Managers");
    managers->AddComponent<GameTimeManager>();
    managers->AddComponent<GameParticlesManager>();
    EnsureMusicPlayer();

    GameObject* rig = GameObject::Create("CameraRig");
    rig->AddComponent<CameraShake>()->tweenTime = 0.15f;
    GameObject* cam = GameObject::Create("Main Camera", rig->transform());
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 15;
    cam->transform()->localPosition = {0, 6, -10};
    auto* follow = cam->AddComponent<CameraFollow>();
    GameObject::Create("Backdrop")->AddComponent<WorldBackdrop>();

    // The controller is made inactive so that every scene value is in place when it wakes.
    GameObject* root = GameObject::CreateInactive("GameplayController");
    auto* gc = root->AddComponent<GameplayController>();
    gc->camFollow = follow;
    gc->mapController = root->AddComponent<Map>();
    gc->supplyBoxMask = Layers::GetMask("SupplyBox");
    BuildGameplayHud(gc);
    root->AddComponent<AutoPlay>();
    // Whoever falls off an arena dies at once; it only works while a run is in play.
    std::string error;
    nlohmann::json killZone = {{"kind", "killzone"}, {"x", 0}, {"y", -45}, {"width", 1000}, {"height", 10}};
    if (GameObject* zone = hazards::HazardBuilder::Build(killZone, nullptr, error)) {
        zone->name = "KillZone";
        zone->SetActive(false);
        gc->instantKillObject = zone;
    } else {
        Log::Error("gameplay: the kill zone cannot be built: ", error);
    }
    root->SetActive(true);
}

}  // namespace gameplay
