/*
 * Tests a ray against each piece of the grown outline, the shifted edges and the corner circles,
 * and keeps the smallest fraction along the ray. The work happens in the polygon's own frame, and
 * just the winning normal is turned back to the world. On a miss the output stays untouched.
 */
#include "engine/physics/RoundedRayCast.h"

#include <cmath>

namespace engine {

bool IsRounded(const b2PolygonShape& polygon) { return polygon.m_radius > 2.0f * b2_polygonRadius; }

bool RayCastRounded(const b2PolygonShape& polygon, const b2Transform& xf, const b2RayCastInput& input,
                    b2RayCastOutput* output) {
    // In the polygon's frame.
    const b2Vec2 p = b2MulT(xf.q, input.p1 - xf.p);
    const b2Vec2 d = b2MulT(xf.q, input.p2 - input.p1);
    const float r = polygon.m_radius;
    const int n = polygon.m_count;
    const b2Vec2* v = polygon.m_vertices;
    const b2Vec2* normals = polygon.m_normals;

    float best = input.maxFraction;
    b2Vec2 bestNormal;
    bool found = false;
    auto take = [&](float t, b2Vec2 normal) {
        // t is a fraction of the way from p1 to p2; best starts at maxFraction and shrinks with
        // each hit, so farther ones drop out.
        if (t >= 0 && t <= best) {
            best = t;
            bestNormal = normal;
            found = true;
        }
    };
    for (int i = 0; i < n; ++i) {
        // The edge from v[i] to v[i+1], moved out by r, entered from its outer side.
        const b2Vec2 nrm = normals[i];
        float denominator = b2Dot(nrm, d);
        if (denominator < 0) {
            // With a top edge at y = 1, r = 0.5, p.y = 3 and d.y = -3, t = (1 - 3 + 0.5) / -3 =
            // 0.5, so q.y = 1.5.
            float t = (b2Dot(nrm, v[i] - p) + r) / denominator;
            b2Vec2 q = p + t * d;
            b2Vec2 edge = v[(i + 1) % n] - v[i];
            float s = b2Dot(q - v[i], edge);
            if (s >= 0 && s <= b2Dot(edge, edge)) take(t, nrm);
        }
        // The corner at v[i]: its circle, where it bulges past both edges that meet there.
        b2Vec2 m = p - v[i];
        float a = b2Dot(d, d), b = b2Dot(m, d), c = b2Dot(m, m) - r * r;
        float disc = b * b - a * c;
        if (c > 0 && b < 0 && disc >= 0 && a > 0) {
            float t = (-b - std::sqrt(disc)) / a;
            b2Vec2 out = m + t * d;
            const b2Vec2 before = normals[(i + n - 1) % n];
            // out runs from the corner to the hit and has length r, so 1 / r makes it a unit
            // normal.
            if (b2Dot(out, before) >= 0 && b2Dot(out, nrm) >= 0) take(t, (1.0f / r) * out);
        }
    }
    if (!found) return false;
    output->fraction = best;
    output->normal = b2Mul(xf.q, bestNormal);
    return true;
}

}  // namespace engine
