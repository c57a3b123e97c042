#pragma once
// The tap area of an object: pointers that land in it go to this object. By default it takes
// the rectangle of the widget on the same object (or, without one, the bounds of the widgets
// below); set autoSize false for an explicit area. Disabling it makes the object let pointers
// through, as the tutorial does with its dimmed widgets.
#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

namespace engine {

class GameObject;

class UICollider : public Component {
public:
    bool autoSize = true;
    Vector2 center;           // local, when not autoSize
    Vector2 size{100, 100};

    // The explicit rectangle (autoSize off), local space.
    engine::Rect ExplicitRect() const { return engine::Rect::FromCenter(center, size); }
    // The object's collider, added when missing.
    static UICollider* Ensure(GameObject* go);
};

}  // namespace engine
