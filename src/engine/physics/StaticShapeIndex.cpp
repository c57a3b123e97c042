#include "engine/physics/StaticShapeIndex.h"

#include <box2d/b2_fixture.h>
#include <box2d/b2_shape.h>

namespace engine {

namespace {
// One box around all of a fixture's pieces (scenery shapes are single pieces, but a chain would not be).
b2AABB BoxOf(const b2Fixture* fixture) {
    b2AABB box = fixture->GetAABB(0);
    for (int32 i = 1; i < fixture->GetShape()->GetChildCount(); ++i) box.Combine(fixture->GetAABB(i));
    return box;
}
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
