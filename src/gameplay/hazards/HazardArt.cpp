/*
 * Builds hazard pictures out of simple shapes, each on its own child object. Rect, Circle and
 * Polygon go through Piece for the object and then fill in a ShapeRenderer, which they return so
 * the caller can adjust it, for example with Outline. SpikeRow and SpikeRing compose whole sets of
 * teeth from Polygon.
 */
#include "gameplay/hazards/HazardArt.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/HexColor.h"
#include "engine/core/Transform.h"
#include "engine/render/ShapeRenderer.h"

namespace gameplay::hazards::art {
using namespace engine;

namespace {
const Color kSteel = Color::FromBytes(200, 206, 216);
const Color kSteelDark = Color::FromBytes(112, 118, 130);
const Color kInk = Color::FromBytes(28, 30, 36);
}  // namespace

// Text that can't be parsed gives white.
Color Hex(const char* rgba) {
    return ParseHexColor(rgba).value_or(Color::white());
}

// The piece takes its parent's layer, so a picture stays on the layer of the hazard it belongs to.
GameObject* Piece(Transform* parent, const std::string& name, Vector2 at) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform()->localPosition = {at.x, at.y, 0};
    if (parent) o->layer = parent->gameObject()->layer;
    return o;
}

ShapeRenderer* Rect(Transform* parent, Vector2 at, Vector2 size, Color c, int order, float corner) {
    auto* r = Piece(parent, "rect", at)->AddComponent<ShapeRenderer>();
    r->shape = ShapeRenderer::Shape::Rect;
    r->size = size;
    r->cornerRadius = corner;
    r->color = c;
    r->sortingOrder = order;
    return r;
}

ShapeRenderer* Circle(Transform* parent, Vector2 at, float radius, Color c, int order) {
    auto* r = Piece(parent, "circle", at)->AddComponent<ShapeRenderer>();
    r->shape = ShapeRenderer::Shape::Circle;
    r->radius = radius;
    r->color = c;
    r->sortingOrder = order;
    return r;
}

ShapeRenderer* Polygon(Transform* parent, std::vector<Vector2> points, Color c, int order) {
    auto* r = Piece(parent, "polygon")->AddComponent<ShapeRenderer>();
    r->shape = ShapeRenderer::Shape::Polygon;
    r->points = std::move(points);
    r->color = c;
    r->sortingOrder = order;
    return r;
}

void Outline(ShapeRenderer* r, Color c, float width) {
    r->outlineColor = c;
    r->outlineWidth = width;
}

void SpikeRow(Transform* parent, float width, float base, float height, int order) {
    // Spikes are about 0.55 wide, then stretched or squeezed to fill the width exactly. A width of
    // 2 gives 4 spikes of 0.5, the first from -1 to -0.5 with its tip at -0.75. Even a very narrow
    // row gets one.
    int count = std::max(1, static_cast<int>(std::round(width / 0.55f)));
    float step = width / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        float x0 = -width * 0.5f + step * static_cast<float>(i);
        float mid = x0 + step * 0.5f;
        auto* spike = Polygon(parent, {{x0, base}, {x0 + step, base}, {mid, base + height}}, kSteel, order);
        Outline(spike, kInk, 0.05f);
        // The shaded half, so each spike reads as a cone.
        Polygon(parent, {{mid, base}, {x0 + step, base}, {mid, base + height}}, kSteelDark, order);
    }
}

void SpikeRing(Transform* parent, float radius, float length, int count, int order) {
    for (int i = 0; i < count; ++i) {
        float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        // Half a tooth's angle, cut to 0.8 to leave gaps: with 8 teeth it is 18 degrees, so each
        // base covers 36 of its 45. A count of 0 never gets here, so nothing is divided by zero.
        float half = 3.14159265f / static_cast<float>(count) * 0.8f;
        // The base corners sit inside the rim, so a body of the same radius drawn over them hides
        // the joint. For radius 1 and length 0.4 they lie at 0.9 and the tip at 1.4.
        Vector2 left{std::cos(a - half) * radius * 0.9f, std::sin(a - half) * radius * 0.9f};
        Vector2 right{std::cos(a + half) * radius * 0.9f, std::sin(a + half) * radius * 0.9f};
        Vector2 tip{std::cos(a) * (radius + length), std::sin(a) * (radius + length)};
        // Shades alternate around the ring; an odd count puts two light teeth side by side where
        // it closes.
        auto* spike = Polygon(parent, {left, right, tip}, i % 2 ? kSteelDark : kSteel, order);
        Outline(spike, kInk, 0.04f);
    }
}

}  // namespace gameplay::hazards::art
