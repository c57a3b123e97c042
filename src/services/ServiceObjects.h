#pragma once
// The services object of the start scene: it survives scene loads.

namespace services {

void CreateServiceObjects();

}  // namespace services
