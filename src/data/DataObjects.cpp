#include "data/DataObjects.h"

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/GameDataScene.h"
#include "data/MyTime.h"
#include "engine/core/GameObject.h"

namespace data {

void CreateDataObjects() {
    // The scene values must be in place before the store wakes up and reads them.
    GameDataScene scene = GameDataScene::Load();
    engine::GameObject* store = engine::GameObject::CreateInactive("GameData");
    GameData* gd = store->AddComponent<GameData>();
    gd->unlockAll = scene.unlockAll;
    gd->LanguageList = scene.LanguageList;
    gd->ControlList = scene.ControlList;
    gd->dailymissions = scene.dailymissions;
    store->SetActive(true);

    engine::GameObject::Create("GameConfig")->AddComponent<GameConfig>();

    // The clock's start routine waits for the network as long as it takes, so it outlives the
    // start scene.
    engine::GameObject* clock = engine::GameObject::Create("MyTime");
    MyTime* time = clock->AddComponent<MyTime>();
    if (MyTime::instance() == time) engine::DontDestroyOnLoad(clock);
    else engine::Destroy(clock);
}

}  // namespace data
