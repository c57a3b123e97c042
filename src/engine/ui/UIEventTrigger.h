#pragma once
// Pointer events as callbacks a scene wires up: the touch pad's attack, the movement buttons
// (press to move, release to stop), anything that is not a plain click.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/UIEventHandler.h"

namespace engine {

class UIEventTrigger : public Component, public UIEventHandler {
public:
    Event<const PointerEvent&> onPress;
    Event<const PointerEvent&> onRelease;
    Event<const PointerEvent&> onClick;
    Event<const PointerEvent&> onDrag;
    Event<const PointerEvent&> onBeginDrag;
    Event<const PointerEvent&> onEndDrag;

    void Awake() override;
    void OnPointerDown(const PointerEvent& e) override { onPress.Invoke(e); }
    void OnPointerUp(const PointerEvent& e) override { onRelease.Invoke(e); }
    void OnPointerClick(const PointerEvent& e) override { onClick.Invoke(e); }
    void OnDrag(const PointerEvent& e) override { onDrag.Invoke(e); }
    void OnBeginDrag(const PointerEvent& e) override { onBeginDrag.Invoke(e); }
    void OnEndDrag(const PointerEvent& e) override { onEndDrag.Invoke(e); }
};

}  // namespace engine
