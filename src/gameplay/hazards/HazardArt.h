#pragma once
// Small drawing helpers the hazard builders share: pieces of flat procedural art on child
// objects, in the hazard's own local space.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class ShapeRenderer;
class Transform;
}  // namespace engine

namespace gameplay::hazards::art {

// Sorting orders. The arena's floors draw at 120 over the fighters (9..23), so traps that sit on
// or in a floor draw just over it; chains and grooves stay behind everything.
inline constexpr int kBack = 4;
inline constexpr int kMid = 121;
inline constexpr int kFront = 127;

engine::Color Hex(const char* rgba);
engine::GameObject* Piece(engine::Transform* parent, const std::string& name, engine::Vector2 at = {});
engine::ShapeRenderer* Rect(engine::Transform* parent, engine::Vector2 at, engine::Vector2 size, engine::Color c,
                            int order, float corner = 0);
engine::ShapeRenderer* Circle(engine::Transform* parent, engine::Vector2 at, float radius, engine::Color c, int order);
engine::ShapeRenderer* Polygon(engine::Transform* parent, std::vector<engine::Vector2> points, engine::Color c,
                               int order);
void Outline(engine::ShapeRenderer* r, engine::Color c, float width);
// Triangles along the top edge of a strip `width` wide, tips `height` above y = base.
void SpikeRow(engine::Transform* parent, float width, float base, float height, int order);
// Spikes all round a disc, pointing outward.
void SpikeRing(engine::Transform* parent, float radius, float length, int count, int order);

}  // namespace gameplay::hazards::art
