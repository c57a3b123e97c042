/*
 * Builds the arena under a root that stays inactive until the end: back props, scenery pieces,
 * front props, spawn points and hazards become its children, then a MapPrefab is added and filled.
 * Piece looks come from the world's style and prop shapes from the shared recipes. Switching the
 * root on comes last because MapPrefab::Awake goes through the children and needs the spawn lists
 * and the curve already set.
 */
#include "gameplay/LayoutBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PolygonCollider.h"
#include "gameplay/PropLook.h"
#include "gameplay/SceneryLook.h"
#include "gameplay/ScenerySprites.h"
#include "gameplay/SceneryStyles.h"
#include "gameplay/hazards/HazardBuilder.h"

namespace gameplay {
using namespace engine;

namespace {

constexpr float kGroundFriction = 0.6f;

// A role without a case of its own, "ground" included, gets the ground order.
int OrderOf(const std::string& role) {
    if (role == "platform") return LayoutBuilder::kPlatformOrder;
    if (role == "wall") return LayoutBuilder::kWallOrder;
    if (role == "deco") return LayoutBuilder::kDecoOrder;
    return MapPrefab::kGroundOrder;
}

void BuildPiece(const LayoutPiece& p, const WorldStyle& world, Transform* root) {
    GameObject* o = GameObject::Create(p.name, root);
    o->transform()->localPosition = {p.pos.x, p.pos.y, 0};
    o->transform()->localRotation = p.rotation;
    if (p.solid) {
        o->tag = "Ground";
        o->layer = Layers::NameToLayer("Ground");
        if (p.shape == LayoutPiece::Shape::BOX) {
            auto* c = o->AddComponent<BoxCollider>();
            c->size = {p.size.x, p.size.y, 1};
            c->friction = kGroundFriction;
        } else {
            auto* c = o->AddComponent<PolygonCollider>();
            c->points = p.points;
            c->friction = kGroundFriction;
        }
    }
    const SurfaceStyle& style = world.Role(p.role);
    auto* look = o->AddComponent<SceneryLook>();
    // The sprite name joins world and role, so pieces of one role in one world ask for the same
    // sprite.
    look->sprite = ScenerySprites::Ensure(world.name + " " + p.role, style);
    look->size = p.size;
    look->points = p.points;
    look->tile = style.tile;
    // Walls go without the strip even when the role's style defines one.
    look->topStrip = style.top != "none" && p.role != "wall";
    look->base = style.base;
    look->topColor = style.topColor;
    look->outline = world.outline;
    look->sortingOrder = OrderOf(p.role);
}

void BuildProp(const LayoutProp& p, Transform* root) {
    const std::vector<PropShape>* shapes = SceneryStyles::Shared().Prop(p.prop);
    if (!shapes) {
        Log::Warning("layout prop \"", p.prop, "\" has no recipe; left out");
        return;
    }
    GameObject* o = GameObject::Create("prop " + p.prop, root);
    o->transform()->localPosition = {p.pos.x, p.pos.y, 0};
    // A negative x scale mirrors the prop: flip with scale 2 gives (-2, 2, 1).
    o->transform()->localScale = {p.flip ? -p.scale : p.scale, p.scale, 1};
    auto* look = o->AddComponent<PropLook>();
    look->shapes = *shapes;
    look->sortingOrder = p.front ? LayoutBuilder::kPropFrontOrder : LayoutBuilder::kPropBackOrder;
}

}  // namespace

MapPrefab* LayoutBuilder::Build(const LayoutDef& def, Vector3 origin) {
    GameObject* root = GameObject::CreateInactive("layout " + std::to_string(def.prefabID));
    root->transform()->localPosition = origin;
    Transform* rt = root->transform();
    const WorldStyle& world = SceneryStyles::Shared().World(def.prefabWorld);
    for (const LayoutProp& p : def.props)
        if (!p.front) BuildProp(p, rt);
    for (const LayoutPiece& p : def.pieces) BuildPiece(p, world, rt);
    for (const LayoutProp& p : def.props)
        if (p.front) BuildProp(p, rt);
    for (auto* list : {&def.players, &def.bots, &def.weapons})
        for (const LayoutSpawn& s : *list) GameObject::Create(s.name, rt)->transform()->localPosition = {s.pos.x, s.pos.y, 0};
    // A hazard that cannot be built costs only itself: it is logged with its index and the loop
    // goes on.
    for (size_t i = 0; i < def.hazards.size(); ++i) {
        std::string error;
        if (!hazards::HazardBuilder::Build(def.hazards[i], rt, error))
            Log::Warning(def.file, ": hazards[", i, "]: ", error.empty() ? "not built" : error);
    }

    auto* prefab = root->AddComponent<MapPrefab>();
    prefab->prefabID = def.prefabID;
    prefab->prefabWorld = def.prefabWorld;
    prefab->curve = def.curve;
    // The file's bounds are relative to the layout, so the origin is added: minX -30 with origin.x
    // 100 gives 70.
    prefab->boundsMinX = def.boundsMinX + origin.x;
    prefab->boundsMaxX = def.boundsMaxX + origin.x;
    prefab->boundsMinY = def.boundsMinY + origin.y;
    prefab->boundsMaxY = def.boundsMaxY + origin.y;
    // Must come before activation: Awake moves every child that is not in these lists under the
    // slide tweener.
    prefab->GetSpawnPositions();
    root->SetActive(true);
    return prefab;
}

}  // namespace gameplay
