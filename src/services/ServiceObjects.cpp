/*
 * Registers the console commands and builds the one game object that carries the service
 * components.
 */
#include "services/ServiceObjects.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "services/AdsController.h"
#include "services/BridgeController.h"
#include "services/CommunityController.h"
#include "services/HouseAdProvider.h"
#include "services/RateController.h"
#include "services/ServiceCommands.h"
#include "services/ServiceController.h"
#include "services/ServiceOptions.h"
#include "services/ServiceSettings.h"

namespace services {

void CreateServiceObjects() {
    RegisterServiceCommands();
    // Built inactive and switched on last, so the components come to life with their siblings
    // attached and the ads provider in place. A new component belongs before the SetActive call.
    engine::GameObject* obj = engine::GameObject::CreateInactive("BridgeController");
    obj->AddComponent<BridgeController>();
    obj->AddComponent<ServiceController>();
    auto* ads = obj->AddComponent<AdsController>();
    ads->provider = std::make_unique<HouseAdProvider>(ServiceSettings::Shared(), ServiceOptions::headless);
    obj->AddComponent<CommunityController>();
    obj->AddComponent<RateController>();
    obj->SetActive(true);
}

}  // namespace services
