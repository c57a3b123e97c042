#pragma once
// Keeps an object at a side or corner of the visible window (which on a wide window lies past
// the 1280x720 design rectangle), plus an offset in design units. Put it on a child of the
// root (or of objects at the root's origin).
#include "engine/core/Component.h"
#include "engine/ui/UIPivot.h"

namespace engine {

class UIAnchor : public Component {
public:
    UIPivot side = UIPivot::Center;
    Vector2 pixelOffset;

    void Apply();
    void Start() override { Apply(); }
    void Update() override { Apply(); }
};

}  // namespace engine
