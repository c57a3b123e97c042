#pragma once
// A pointer event as the UI hands it to a widget's handlers.
#include "engine/core/Math.h"

namespace engine {

class GameObject;
class UISystem;

struct PointerEvent {
    int pointerId = 0;          // fingers 0, 1, ...; the mouse -1; scripted presses -2
    Vector2 position;           // widget space (origin at the centre, y up)
    Vector2 delta;              // since this pointer's previous event, widget space
    Vector2 pressPosition;      // where it went down, widget space
    Vector2 designPosition;     // design space (origin top-left, y down), for Camera conversions
    GameObject* pressed = nullptr;  // the object the pointer went down on (it has the capture)
    bool dragging = false;      // moved past the drag threshold since it went down
    bool clickCancelled = false;
    UISystem* system = nullptr;

    // A drag handed to a scroll view: no click when this pointer lets go.
    void CancelClick() const;
};

}  // namespace engine
