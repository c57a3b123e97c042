#pragma once
// The shapes of scenery (colliders with no body above them) in a tree of their own. Probes for
// ground and walls would otherwise cross every limb near them in the world's tree; when none of
// the layers a probe looks for holds anything that moves, this smaller tree gives the same answer.
#include <box2d/b2_dynamic_tree.h>

#include <cstddef>
#include <unordered_map>

class b2Fixture;

namespace engine {

class StaticShapeIndex {
public:
    void Add(b2Fixture* fixture);
    void Remove(b2Fixture* fixture);
    // After the fixture's body was moved or its shape changed in place.
    void Move(b2Fixture* fixture);
    // Proxies carry their b2Fixture* as user data (a collider's fixture is a single piece).
    const b2DynamicTree& tree() const { return tree_; }
    std::size_t size() const { return proxies_.size(); }

private:
    b2DynamicTree tree_;
    std::unordered_map<b2Fixture*, int> proxies_;
};

}  // namespace engine
