#pragma once
// Draws one scenery piece: its body tiled with the world's surface picture, the strip along its
// walking edge and an outline. A box is centred on its object; a polygon is in local points.
#include <string>
#include <vector>

#include "engine/render/RenderComponent.h"
#include "gameplay/SceneryStyles.h"

namespace gameplay {

class SceneryLook : public engine::RenderComponent {
public:
    std::string sprite;               // body tile ("scenery ..."); the strip is sprite + " top"
    engine::Vector2 size{1, 1};       // box
    std::vector<engine::Vector2> points;  // polygon when not empty
    float tile = 4;
    bool topStrip = true;
    engine::Color base = engine::Color::white(), topColor = engine::Color::white();
    engine::Color outline = engine::Color::black();

protected:
    void AddRequests(engine::DrawList& list) override;

private:
    void Box(engine::DrawList& list, const engine::Affine2D& m);
    void Polygon(engine::DrawList& list, const engine::Affine2D& m);
};

}  // namespace gameplay
