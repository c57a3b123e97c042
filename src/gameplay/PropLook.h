#pragma once
// Draws a decoration made of plain shapes (a prop recipe of the scenery styles) on its object.
#include <vector>

#include "engine/render/RenderComponent.h"
#include "gameplay/SceneryStyles.h"

namespace gameplay {

class PropLook : public engine::RenderComponent {
public:
    std::vector<PropShape> shapes;

protected:
    void AddRequests(engine::DrawList& list) override;
};

}  // namespace gameplay
