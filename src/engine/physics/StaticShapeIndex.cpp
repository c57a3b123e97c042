#include "engine/physics/StaticShapeIndex.h"

#include <box2d/b2_fixture.h>

namespace engine {

namespace {
// Colliders build boxes, circles and polygons only: a fixture is a single piece, child 0.
b2AABB BoxOf(const b2Fixture* fixture) { return fixture->GetAABB(0); }
}  // namespace

void StaticShapeIndex::Add(b2Fixture* fixture) {
    if (!fixture || proxies_.contains(fixture)) return;
    proxies_.emplace(fixture, tree_.CreateProxy(BoxOf(fixture), fixture));
}

void StaticShapeIndex::Remove(b2Fixture* fixture) {
    auto it = proxies_.find(fixture);
    if (it == proxies_.end()) return;
    tree_.DestroyProxy(it->second);
    proxies_.erase(it);
}

void StaticShapeIndex::Move(b2Fixture* fixture) {
    auto it = proxies_.find(fixture);
    if (it == proxies_.end()) return;
    // Scenery jumps where code puts it; there is no velocity to look ahead with.
    tree_.MoveProxy(it->second, BoxOf(fixture), b2Vec2_zero);
}

}  // namespace engine
