#pragma once
// A clipped panel whose content follows drags: put it on the object that has the UIPanel (with
// clipping) and the content below. A drag moves the panel and shifts its clipOffset back, so the
// clip stays put and the content slides. Released, the content coasts on its momentum and slows
// down; with restrictWithinPanel it springs back when it overshoots its bounds. Items inside
// pass their drags here through UIDragScrollView. Motion runs on unscaled time (works paused).
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UIEventHandler.h"

namespace engine {

class UIPanel;

enum class UIScrollMovement : uint8_t { Horizontal, Vertical, Unrestricted };
enum class UIDragEffect : uint8_t { None, Momentum, MomentumAndSpring };

class UIScrollView : public Component, public UIEventHandler {
public:
    UIScrollMovement movement = UIScrollMovement::Horizontal;
    UIDragEffect dragEffect = UIDragEffect::MomentumAndSpring;
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;
    float momentumAmount = 1;      // share of the release speed that carries on
    float dampening = 6;           // how quickly coasting slows down, per second
    float springStrength = 8;      // of the spring back and of SpringTo
    float scrollWheelFactor = 60;  // units per wheel notch
    Event<> onDragStarted;
    Event<> onDragFinished;        // released after a drag (centring listens here)
    Event<> onStoppedMoving;

    UIPanel* panel() const;
    bool canMoveHorizontally() const { return movement != UIScrollMovement::Vertical; }
    bool canMoveVertically() const { return movement != UIScrollMovement::Horizontal; }
    bool isDragging() const { return dragging_; }
    bool isPressed() const { return activePointer_ != kNoPointer; }
    bool springing() const { return spring_.active; }
    // Dragging, coasting or springing.
    bool isMoving() const;
    // Units per second, in the parent's space.
    Vector2 currentMomentum() const { return momentum_; }
    void SetMomentum(Vector2 m) { momentum_ = m; }
    // Movement of the last drag from press to release, parent space.
    Vector2 lastDragDistance() const { return dragTotal_; }

    // The content's bounds in the panel's local space (widgets below this object).
    engine::Rect bounds() const;
    // True when the content is larger than the clip along a movable axis.
    bool shouldMove() const;
    // The move (parent space) that would bring the content inside the clip: zero when it is.
    Vector2 ConstrainOffset() const;

    // Moves the content by a parent-space delta, keeping the clip where it is.
    void MoveRelative(Vector2 delta);
    // Content's left (horizontal) or top (vertical) edge to the clip's.
    void ResetPosition();
    // Springs back inside (or jumps when instant); false when already inside.
    bool RestrictWithinBounds(bool instant);
    // Moves the panel's localPosition smoothly to a target (at once when the view is disabled
    // before it arrives).
    void SpringTo(Vector2 localPosition, float strength, std::function<void()> onFinished = {});
    void CancelMotion();

    // Pointer input, from this object's collider or forwarded by UIDragScrollView.
    void OnPointerDown(const PointerEvent& e) override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    // The mouse wheel: notches up are positive.
    void Scroll(float notches);

    void LateUpdate() override;
    void OnDisable() override;

private:
    static constexpr int kNoPointer = -1000;
    void Drag(Vector2 uiDelta);
    void Stopped();
    struct Spring {
        bool active = false;
        Vector2 target;
        float strength = 8;
        std::function<void()> onFinished;
    };
    int activePointer_ = kNoPointer;
    bool dragging_ = false;
    bool interrupted_ = false;  // the press stopped a coast or spring
    bool coasting_ = false;
    Vector2 momentum_;
    Vector2 frameDrag_;
    float stillTime_ = 0;  // seconds the drag has not moved
    Vector2 dragTotal_;
    Spring spring_;
};

}  // namespace engine
