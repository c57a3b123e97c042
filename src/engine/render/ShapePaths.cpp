/*
 * Turns shapes into lists of outline points, replacing whatever the caller's vector held. Closed
 * outlines leave the last edge, back to the first point, implied; Arc gives an open line. Inset
 * then shifts a finished outline to get a second one with matching indices.
 */
#include "engine/render/ShapePaths.h"

#include <algorithm>
#include <cmath>

namespace engine::ShapePaths {

int CircleSegments(float pixelRadius) {
    // Growing with the square root keeps the gap between chord and curve near 0.14 pixels: radius
    // 25 gives 30 segments, radius 1 is raised from 6 to 8.
    int n = int(std::ceil(std::sqrt(std::max(pixelRadius, 0.0f)) * 6.0f));
    return std::clamp(n, 8, 160);
}

void RoundedRect(Vector2 center, Vector2 half, float radius, float rotationDeg, int cornerSegments,
                 std::vector<Vector2>& out) {
    out.clear();
    // A half size of 10 by 4 limits the radius to 4, so opposite corners never overlap.
    radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    float r = rotationDeg * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
    Vector2 corners[4] = {{half.x - radius, half.y - radius}, {-half.x + radius, half.y - radius},
                          {-half.x + radius, -half.y + radius}, {half.x - radius, -half.y + radius}};
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i <= cornerSegments; ++i) {
            // Corner 1 with two segments gets 90, 135 and 180 degrees.
            float a = (c * 90.0f + 90.0f * i / std::max(1, cornerSegments)) * kDeg2Rad;
            Vector2 p = corners[c] + Vector2{std::cos(a), std::sin(a)} * radius;
            out.push_back({center.x + p.x * cs - p.y * sn, center.y + p.x * sn + p.y * cs});
        }
    }
}

void Circle(Vector2 center, float radius, int segments, std::vector<Vector2>& out) {
    out.clear();
    // Stops short of the full turn, which would repeat the first point.
    for (int i = 0; i < segments; ++i) {
        float a = 2 * kPi * i / segments;
        out.push_back({center.x + std::cos(a) * radius, center.y + std::sin(a) * radius});
    }
}

void Arc(Vector2 center, float radius, float startDeg, float sweepDeg, int segments, std::vector<Vector2>& out) {
    out.clear();
    // Includes both ends, so segments must be at least 1.
    for (int i = 0; i <= segments; ++i) {
        float a = (startDeg + sweepDeg * i / segments) * kDeg2Rad;
        out.push_back({center.x + std::cos(a) * radius, center.y + std::sin(a) * radius});
    }
}

void Capsule(Vector2 a, Vector2 b, float radius, int segments, std::vector<Vector2>& out) {
    out.clear();
    Vector2 d = b - a;
    // Coincident ends have no direction; any angle then yields a full circle.
    float base = d.sqrMagnitude() > 1e-12f ? std::atan2(d.y, d.x) : 0.0f;
    // Around b from -90 to +90 degrees of the axis, then around a from +90 to +270.
    for (int i = 0; i <= segments; ++i) {
        float t = base - kPi * 0.5f + kPi * i / segments;
        out.push_back(b + Vector2{std::cos(t), std::sin(t)} * radius);
    }
    for (int i = 0; i <= segments; ++i) {
        float t = base + kPi * 0.5f + kPi * i / segments;
        out.push_back(a + Vector2{std::cos(t), std::sin(t)} * radius);
    }
}

void Inset(const std::vector<Vector2>& pts, float by, std::vector<Vector2>& out) {
    size_t n = pts.size();
    out.resize(n);
    float area = 0;
    // Twice the signed area; its sign tells the winding, so normals point inward either way.
    for (size_t i = 0, j = n - 1; i < n; j = i++) area += pts[j].x * pts[i].y - pts[i].x * pts[j].y;
    float sign = area >= 0 ? 1.0f : -1.0f;
    for (size_t i = 0; i < n; ++i) {
        // Neighbours are read from pts after out is written, so the two must be different vectors.
        Vector2 prev = pts[(i + n - 1) % n], cur = pts[i], next = pts[(i + 1) % n];
        Vector2 e0 = (cur - prev).normalized(), e1 = (next - cur).normalized();
        // Inward normals of both edges (left of the edge for counter-clockwise y-up winding).
        Vector2 n0{-e0.y * sign, e0.x * sign}, n1{-e1.y * sign, e1.x * sign};
        Vector2 m = (n0 + n1) * 0.5f;
        float len2 = m.sqrMagnitude();
        // Dividing by the squared length moves both edges by the full distance: a square corner
        // has 0.5, giving factor 2. The cap of 4 limits sharp corners to twice the distance.
        if (len2 > 1e-6f) m = m * std::min(1.0f / len2, 4.0f);
        out[i] = cur + m * by;
    }
}

}  // namespace engine::ShapePaths
