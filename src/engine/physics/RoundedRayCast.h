#pragma once
// Box2D's polygon ray cast sees only the core of a polygon grown by a radius; this one sees the
// grown shape: the core's edges moved out by the radius, and a circle at every corner. Like
// Box2D's, a ray that starts inside reports nothing.
#include <box2d/box2d.h>

namespace engine {

// True when the polygon carries a rounding of its own, more than Box2D's thin skin.
bool IsRounded(const b2PolygonShape& polygon);

bool RayCastRounded(const b2PolygonShape& polygon, const b2Transform& xf, const b2RayCastInput& input,
                    b2RayCastOutput* output);

}  // namespace engine
