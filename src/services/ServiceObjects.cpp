#include "services/ServiceObjects.h"

#include "engine/core/GameObject.h"
#include "services/BridgeController.h"

namespace services {

void CreateServiceObjects() {
    engine::GameObject* obj = engine::GameObject::Create("BridgeController");
    obj->AddComponent<BridgeController>();
}

}  // namespace services
