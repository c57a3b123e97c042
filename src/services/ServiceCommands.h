#pragma once
// Console commands of the services (`ads`, `analytics`, `remoteconfig`, `links`, `rate`) and the
// "services" section of `dump`.
#include <nlohmann/json.hpp>

namespace services {

void RegisterServiceCommands();
nlohmann::json DumpServices();

}  // namespace services
