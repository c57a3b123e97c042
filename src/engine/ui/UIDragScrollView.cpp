/*
 * Passes presses, drags and releases on to a scroll view, which target() looks up among the
 * parents and then remembers. A failed lookup is repeated at the next event, and a disabled or
 * inactive view receives nothing.
 */
#include "engine/ui/UIDragScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UIScrollView.h"

namespace engine {

void UIDragScrollView::Awake() { UICollider::Ensure(gameObject()); }

UIScrollView* UIDragScrollView::target() {
    if (!scrollView) scrollView = gameObject()->GetComponentInParent<UIScrollView>();
    UIScrollView* sv = scrollView.get();
    return sv && sv->isActiveAndEnabled() ? sv : nullptr;
}

void UIDragScrollView::OnPointerDown(const PointerEvent& e) {
    // When both components share an object, the UI already sends the event to the view directly,
    // and forwarding would deliver it twice.
    if (auto* sv = target(); sv && sv->gameObject() != gameObject()) sv->OnPointerDown(e);
}

void UIDragScrollView::OnBeginDrag(const PointerEvent& e) {
    if (auto* sv = target(); sv && sv->gameObject() != gameObject()) sv->OnBeginDrag(e);
}

void UIDragScrollView::OnDrag(const PointerEvent& e) {
    if (auto* sv = target(); sv && sv->gameObject() != gameObject()) sv->OnDrag(e);
}

void UIDragScrollView::OnPointerUp(const PointerEvent& e) {
    if (auto* sv = target(); sv && sv->gameObject() != gameObject()) sv->OnPointerUp(e);
}

}  // namespace engine
