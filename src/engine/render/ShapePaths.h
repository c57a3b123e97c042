#pragma once
// Outlines of shapes as point lists, in any 2D space. Segment counts come from the size the
// shape will have on screen (pixels), so curves stay smooth without wasting triangles.
#include <vector>

#include "engine/core/Math.h"

namespace engine::ShapePaths {

// Segments for a full circle of this many pixels radius.
int CircleSegments(float pixelRadius);

// A rounded rectangle centred on `center`, half extents `half`, turned `rotationDeg`
// (mathematical, counter-clockwise in y-up axes). Every corner gets `cornerSegments` + 1 points
// even when the radius is 0, so an inset copy has the same point count.
void RoundedRect(Vector2 center, Vector2 half, float radius, float rotationDeg, int cornerSegments,
                 std::vector<Vector2>& out);
void Circle(Vector2 center, float radius, int segments, std::vector<Vector2>& out);
// An arc from startDeg sweeping sweepDeg (counter-clockwise in y-up axes), segments + 1 points.
void Arc(Vector2 center, float radius, float startDeg, float sweepDeg, int segments, std::vector<Vector2>& out);
// A capsule around segment a..b: half circles at both ends, `segments` per half.
void Capsule(Vector2 a, Vector2 b, float radius, int segments, std::vector<Vector2>& out);
// A convex polygon moved inward by `by` along its edge normals (same point count).
void Inset(const std::vector<Vector2>& pts, float by, std::vector<Vector2>& out);

}  // namespace engine::ShapePaths
