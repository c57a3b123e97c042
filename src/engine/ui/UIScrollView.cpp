/*
 * Moves a panel's content by drag, wheel, momentum and spring. Pointer events move it through
 * Drag, while LateUpdate turns each frame's drag into a momentum; on release that momentum starts
 * a coast or gives way to a spring, which LateUpdate then advances. These moves go through
 * MoveRelative, which shifts position and clip offset together. Positions and momentum are in the
 * parent's space but bounds and clip are in the panel's own, so values must be converted between
 * the two.
 */
#include "engine/ui/UIScrollView.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace engine {

namespace {
constexpr float kStopSpeed = 4;  // units per second below which coasting ends

// Linear part of the panel's local matrix: local deltas to parent deltas.
Vector2 LocalToParent(const Transform* t, Vector2 v) { return t->LocalMatrix().ApplyVector(v); }
Vector2 ParentToLocal(const Transform* t, Vector2 v) { return t->LocalMatrix().Inverse().ApplyVector(v); }
}  // namespace

UIPanel* UIScrollView::panel() const { return gameObject()->GetComponent<UIPanel>(); }

bool UIScrollView::isMoving() const { return dragging_ || coasting_ || spring_.active; }

engine::Rect UIScrollView::bounds() const {
    Affine2D toPanel = UIRoot::ToUi(transform()).Inverse();
    // The limits start inside out, so the first corner sets all four edges.
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    bool any = false;
    for (UIWidget* w : gameObject()->GetComponentsInChildren<UIWidget>()) {
        // A widget on the scroll view's own object is not content and must not widen the bounds.
        if (w->gameObject() == gameObject() || !w->enabled() || w->gameObject()->destroyRequested()) continue;
        // Widgets such as labels can resize to their content, so geometry is brought up to date
        // before the corners are read.
        w->UpdateGeometry();
        for (Vector2 c : w->UiCorners()) {
            Vector2 p = toPanel.Apply(c);
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
            any = true;
        }
    }
    if (!any) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

bool UIScrollView::shouldMove() const {
    UIPanel* p = panel();
    if (!p || !p->clipped()) return true;
    engine::Rect clip = p->LocalClipRect(), b = bounds();
    // Half a unit of slack keeps rounding from making content that just fits count as too large.
    return (canMoveHorizontally() && b.w > clip.w + 0.5f) || (canMoveVertically() && b.h > clip.h + 0.5f);
}

Vector2 UIScrollView::ConstrainOffset() const {
    UIPanel* p = panel();
    if (!p || !p->clipped()) return {};
    engine::Rect clip = p->LocalClipRect(), b = bounds();
    if (b.w <= 0 && b.h <= 0) return {};
    // How far the clip must shift (panel-local) to sit on the content.
    auto shift = [](float c0, float c1, float b0, float b1, bool alignMax) {
        // For content from 20 to 300, a clip at 0 to 100 shifts by 20, one at 250 to 350 shifts by
        // 300 - 350 = -50, and one at 50 to 150 stays.
        if (b1 - b0 >= c1 - c0) {
            if (c0 < b0) return b0 - c0;
            if (c1 > b1) return b1 - c1;
            return 0.0f;
        }
        return alignMax ? b1 - c1 : b0 - c0;  // short content sits at the start edge
    };
    Vector2 s;
    if (canMoveHorizontally()) s.x = shift(clip.x, clip.x + clip.w, b.x, b.x + b.w, false);
    // Widget space has y up, so the start edge of a vertical list is its maximum y.
    if (canMoveVertically()) s.y = shift(clip.y, clip.y + clip.h, b.y, b.y + b.h, true);
    // Rounding leftovers become exact zeros because callers compare the result with a zero vector.
    if (std::fabs(s.x) < 0.01f) s.x = 0;
    if (std::fabs(s.y) < 0.01f) s.y = 0;
    // Moving the panel by d shifts the clip by -d in its own space.
    return LocalToParent(transform(), -s);
}

void UIScrollView::MoveRelative(Vector2 delta) {
    if (delta == Vector2{}) return;
    transform()->localPosition.x += delta.x;
    transform()->localPosition.y += delta.y;
    // The delta is converted to local space first: on an unrotated panel with scale 2, a move of
    // 10 takes 5 off clipOffset.
    if (UIPanel* p = panel()) p->clipOffset -= ParentToLocal(transform(), delta);
}

void UIScrollView::ResetPosition() {
    // A spring left running would pull the content away from the start again.
    CancelMotion();
    UIPanel* p = panel();
    if (!p) return;
    engine::Rect clip = p->LocalClipRect(), b = bounds();
    if (b.w <= 0 && b.h <= 0) return;
    Vector2 s;
    if (canMoveHorizontally()) s.x = b.x - clip.x;
    if (canMoveVertically()) s.y = (b.y + b.h) - (clip.y + clip.h);
    MoveRelative(LocalToParent(transform(), -s));
}

bool UIScrollView::RestrictWithinBounds(bool instant) {
    Vector2 off = ConstrainOffset();
    // Offsets under half a unit count as inside, so no spring starts for a distance nobody sees.
    if (off.magnitude() < 0.5f) return false;
    if (instant) {
        MoveRelative(off);
        momentum_ = {};
        return true;
    }
    Vector2 target = Vector2{transform()->localPosition.x, transform()->localPosition.y} + off;
    SpringTo(target, springStrength);
    return true;
}

void UIScrollView::SpringTo(Vector2 localPosition, float strength, std::function<void()> onFinished) {
    coasting_ = false;
    spring_.active = true;
    spring_.target = localPosition;
    spring_.strength = strength > 0 ? strength : springStrength;
    // Replaces the callback of a spring still under way, which is then not called.
    spring_.onFinished = std::move(onFinished);
}

void UIScrollView::CancelMotion() {
    momentum_ = {};
    coasting_ = false;
    // Clearing the spring also drops its callback without calling it.
    spring_ = {};
}

void UIScrollView::OnPointerDown(const PointerEvent& e) {
    if (activePointer_ != kNoPointer) return;  // one finger drives a scroll view
    activePointer_ = e.pointerId;
    // Must be read before CancelMotion clears the state it looks at; OnPointerUp uses it for taps
    // that stopped a motion.
    interrupted_ = isMoving();
    CancelMotion();
    dragging_ = false;
    dragTotal_ = {};
    frameDrag_ = {};
    stillTime_ = 0;
}

void UIScrollView::OnBeginDrag(const PointerEvent& e) {
    if (e.pointerId != activePointer_ || dragging_) return;
    // Since dragging_ stays false here, OnDrag tries again on each later event and the drag can
    // still start if the content grows.
    if (disableDragIfFits && !shouldMove()) return;
    dragging_ = true;
    e.CancelClick();
    onDragStarted.Invoke();
}

void UIScrollView::OnDrag(const PointerEvent& e) {
    if (e.pointerId != activePointer_ || !e.dragging) return;
    // OnBeginDrag may refuse, so the flag is checked again before anything moves.
    if (!dragging_) OnBeginDrag(e);
    if (!dragging_) return;
    e.CancelClick();
    Drag(e.delta);
}

void UIScrollView::Drag(Vector2 uiDelta) {
    Affine2D parent = transform()->parent() ? UIRoot::ToUi(transform()->parent()) : Affine2D{};
    Vector2 d = parent.Inverse().ApplyVector(uiDelta);
    if (!canMoveHorizontally()) d.x = 0;
    if (!canMoveVertically()) d.y = 0;
    if (restrictWithinPanel && dragEffect == UIDragEffect::MomentumAndSpring) {
        // Past the edge the content follows at half speed, so it feels held back.
        Vector2 off = ConstrainOffset();
        // The offset points back inside: with off.x = -30, a drag of 10 leads further out and
        // becomes 5, while -10 keeps its full length.
        if (off.x != 0 && (d.x > 0) != (off.x > 0)) d.x *= 0.5f;
        if (off.y != 0 && (d.y > 0) != (off.y > 0)) d.y *= 0.5f;
    }
    MoveRelative(d);
    frameDrag_ += d;
    dragTotal_ += d;
}

void UIScrollView::OnPointerUp(const PointerEvent& e) {
    if (e.pointerId != activePointer_) return;
    activePointer_ = kNoPointer;
    bool dragged = dragging_;
    // Press and drag state is cleared before the listeners run, so they see a released view and
    // may start a spring.
    dragging_ = false;
    if (!dragged) {
        momentum_ = {};
        // A tap that stopped a coast or a spring lets listeners settle the content again.
        if (interrupted_) onDragFinished.Invoke();
    } else {
        // A finger that stopped before letting go throws nothing.
        bool thrown = dragEffect != UIDragEffect::None && stillTime_ < 0.06f;
        momentum_ = thrown ? momentum_ * momentumAmount : Vector2{};
        // Past an edge the content goes straight back instead of coasting further out.
        if (restrictWithinPanel && dragEffect == UIDragEffect::MomentumAndSpring && ConstrainOffset() != Vector2{})
            momentum_ = {};
        onDragFinished.Invoke();
    }
    interrupted_ = false;
    if (spring_.active) return;  // a listener took over (centring)
    if (momentum_.magnitude() > kStopSpeed) {
        coasting_ = true;
        return;
    }
    momentum_ = {};
    // When a spring back starts, onStoppedMoving waits until it lands; otherwise the content is
    // already at rest and the event is raised now.
    if (!(restrictWithinPanel && RestrictWithinBounds(false))) Stopped();
}

void UIScrollView::Scroll(float notches) {
    if (notches == 0 || (disableDragIfFits && !shouldMove())) return;
    CancelMotion();
    // Wheel up lowers a vertical panel to show what is above: 2 notches at 60 units move it by
    // -120. A view free on both axes scrolls vertically.
    Vector2 d = canMoveVertically() ? Vector2{0, -notches * scrollWheelFactor} : Vector2{notches * scrollWheelFactor, 0};
    MoveRelative(d);
    if (restrictWithinPanel) RestrictWithinBounds(true);
}

void UIScrollView::Stopped() { onStoppedMoving.Invoke(); }

void UIScrollView::LateUpdate() {
    float dt = Time::unscaledDeltaTime();
    // A zero time step would divide by zero in the drag speed below.
    if (dt <= 0) return;
    if (dragging_) {
        // Release speed: a smoothed average of the last frames' drags.
        Vector2 speed = frameDrag_ / dt;
        // Each frame counts half: a steady 600 units per second, starting from rest, reads 300,
        // then 450, then 525.
        momentum_ = momentum_ * 0.5f + speed * 0.5f;
        stillTime_ = frameDrag_ == Vector2{} ? stillTime_ + dt : 0;
        frameDrag_ = {};
        return;
    }
    if (spring_.active) {
        Vector2 cur{transform()->localPosition.x, transform()->localPosition.y};
        // The exponential makes the motion independent of frame rate: strength 8 over 0.1 seconds
        // covers 1 - exp(-0.8), about 55% of the remaining distance.
        float k = 1 - std::exp(-spring_.strength * dt);
        Vector2 next = cur + (spring_.target - cur) * k;
        bool done = (spring_.target - next).magnitude() < 0.5f;
        // The approach would never quite arrive by itself, so the last half unit is jumped.
        if (done) next = spring_.target;
        MoveRelative(next - cur);
        if (done) {
            // The spring is cleared before its callback runs, so the callback can start another
            // one; onStoppedMoving is then held back.
            auto cb = std::move(spring_.onFinished);
            spring_ = {};
            if (cb) cb();
            if (!isMoving()) Stopped();
        }
        return;
    }
    if (coasting_) {
        MoveRelative(momentum_ * dt);
        float damp = dampening;
        if (restrictWithinPanel && ConstrainOffset() != Vector2{}) damp *= 4;  // overshooting: brake hard
        momentum_ *= std::exp(-damp * dt);
        if (momentum_.magnitude() < kStopSpeed) {
            momentum_ = {};
            coasting_ = false;
            // Only MomentumAndSpring springs back after a coast; with Momentum the content rests
            // where it stopped.
            if (!(restrictWithinPanel && dragEffect == UIDragEffect::MomentumAndSpring && RestrictWithinBounds(false)))
                Stopped();
        }
    }
}

void UIScrollView::OnDisable() {
    // A centring asked for while hiding (or just before) still lands: finish it at once.
    if (spring_.active) {
        Vector2 cur{transform()->localPosition.x, transform()->localPosition.y};
        MoveRelative(spring_.target - cur);
        auto cb = std::move(spring_.onFinished);
        spring_ = {};
        if (cb) cb();
    }
    // Also drops any spring the callback has just started, since nothing may keep moving while
    // disabled.
    CancelMotion();
    // If the held pointer's release never arrived, OnPointerDown would ignore later presses.
    activePointer_ = kNoPointer;
    dragging_ = false;
}

}  // namespace engine
