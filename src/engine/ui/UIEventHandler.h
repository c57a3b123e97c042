#pragma once
// Components that want pointer events implement this. The UI sends each event to every enabled
// handler on the object that was hit (the pointer "captures" that object from down to up);
// nothing bubbles to parents. Events of different pointers (two thumbs on two joysticks) arrive
// independently, each with its own pointerId.
#include "engine/ui/PointerEvent.h"

namespace engine {

class UIEventHandler {
public:
    virtual ~UIEventHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    // Every move while held, from the first pixel (joysticks, sliders).
    virtual void OnDrag(const PointerEvent&) {}
    // Once, when the pointer has moved past the drag threshold.
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    // The pointer that went down here let go, wherever it is now.
    virtual void OnPointerUp(const PointerEvent&) {}
    // It let go over this object and no scroll view took the drag.
    virtual void OnPointerClick(const PointerEvent&) {}
    // The mouse (not fingers) moved onto or off this object.
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

}  // namespace engine
