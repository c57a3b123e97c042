/*
 * Fills the first scene with what the program needs before the menu: service and data objects, the
 * music player, the frame-time display, a camera and the loading screen. The shared objects come
 * first and the LoadingDemo that starts the menu load comes last, once its bar exists.
 */
#include "screens/LoadingScene.h"

#include <string>

#include "data/DataObjects.h"
#include "data/GameData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "gameplay/GameMusicPlayer.h"
#include "screens/FPSDisplay.h"
#include "screens/LoadingDemo.h"
#include "screens/MenuWidgets.h"
#include "services/ServiceObjects.h"

namespace screens {
using namespace engine;
namespace mw = menuwidgets;

void BuildLoadingScene(Scene&) {
    services::CreateServiceObjects();
    data::CreateDataObjects();
    // The instance tests keep a second build of this scene from adding another music player or
    // frame-time display.
    if (!gameplay::GameMusicPlayer::instance) {
        // Made inactive so that the sound source and clips are in place before the player is
        // switched on.
        GameObject* music = GameObject::CreateInactive("GameMusicPlayer");
        auto* player = music->AddComponent<gameplay::GameMusicPlayer>();
        player->soundSource = music->AddComponent<AudioSource>();
        player->LoadDefaultClips();
        music->SetActive(true);
    }
    if (!FPSDisplay::instance) {
        GameObject* fps = GameObject::Create("FPSDisplay");
        fps->AddComponent<FPSDisplay>();
        DontDestroyOnLoad(fps);
    }

    GameObject::Create("Main Camera")->AddComponent<Camera>()->backgroundColor = Color::FromBytes(30, 34, 48);
    GameObject* root = GameObject::Create("Loading");
    root->AddComponent<UIRoot>();
    Transform* t = root->transform();
    mw::Label(t, "Title", "[b]RAGBRAWL[/b]", {0, 120}, {900, 130}, 110, Color::FromBytes(255, 214, 90));
    mw::Sprite(t, "BarBack", "bar bg", {0, -120}, {700, 34}, 1);
    UISprite* fill = mw::Sprite(t, "Bar", "bar fill", {0, -120}, {690, 26}, 2);
    fill->type = UISpriteType::Filled;
    fill->fillAmount = 0;
    mw::Caption(t, "Caption", "loading", {0, -70}, {500, 40}, 28, Color::FromBytes(200, 206, 230), "");
    // The upper bound is not drawn, so the keys run from tip0 to tip11.
    std::string tip = "tip" + std::to_string(Random::Range(0, 12));
    mw::Caption(t, "Tip", tip, {0, -220}, {1000, 70}, 24, Color::FromBytes(150, 160, 190), "");
    root->AddComponent<LoadingDemo>()->_Loading = fill;
}

}  // namespace screens
