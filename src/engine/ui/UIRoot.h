#pragma once
// The origin of a UI tree: every widget below it is in its local space (widget space, see
// UISpace.h); keep the root object at the origin with scale 1. Several roots may live at
// once (a scene's screens, a container kept across scenes): higher sortingOrder draws above
// and takes pointers first.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform;

class UIRoot : public Component {
public:
    int sortingOrder = 0;
    // Whether keys and pads move a focus among its widgets when no panel covers them; a HUD
    // whose keys steer a fighter turns it off (its panels with a dimmer still take the focus).
    bool keyNavigation = true;

    // Enabled roots on active objects, in the order they were enabled.
    static std::vector<UIRoot*> roots();
    // The root above (or on) an object, or null.
    static UIRoot* Of(const Transform* t);
    // Local space of t -> widget space of its root (world space when it has none).
    static Affine2D ToUi(const Transform* t);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
