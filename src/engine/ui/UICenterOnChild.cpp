/*
 * When a drag on the enclosing scroll view ends, Recenter measures the active children against a
 * point near the clip's centre and passes the best one to CenterOn, which computes where the panel
 * must go and starts the spring. CenterOn can also be called directly. Both use the scroll view's
 * panel and do nothing without one, and centered_ carries the last choice over to the next drag.
 */
#include "engine/ui/UICenterOnChild.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"

namespace engine {

UIScrollView* UICenterOnChild::scrollView() const { return gameObject()->GetComponentInParent<UIScrollView>(); }

void UICenterOnChild::OnEnable() {
    UIScrollView* sv = scrollView();
    if (!sv) return;
    // The view is remembered with the token, so OnDisable unsubscribes from this same view even if
    // the object has since moved to another parent.
    subscribed_ = sv;
    token_ = sv->onDragFinished.Add([this] { Recenter(); }, this);
}

void UICenterOnChild::OnDisable() {
    if (UIScrollView* sv = subscribed_.get()) sv->onDragFinished.Remove(token_);
    subscribed_ = nullptr;
}

void UICenterOnChild::Recenter() {
    UIScrollView* sv = scrollView();
    if (!sv || !sv->panel()) return;
    std::vector<Transform*> entries;
    for (Transform* c : transform()->children())
        if (c->gameObject()->activeSelf() && !c->gameObject()->destroyRequested()) entries.push_back(c);
    if (entries.empty()) return;

    UIPanel* panel = sv->panel();
    Vector2 centre = UIRoot::ToUi(panel->transform()).Apply(panel->LocalClipRect().center());
    Affine2D parent = sv->transform()->parent() ? UIRoot::ToUi(sv->transform()->parent()) : Affine2D{};
    // Momentum is subtracted because content moving left brings in entries from the right: at -400
    // units per second and 0.25 s the pick point lies 100 right of the centre.
    Vector2 pick = centre - parent.ApplyVector(sv->currentMomentum()) * momentumLookAhead;
    auto axisDistance = [&](Transform* t) {
        Vector2 d = UIRoot::ToUi(t).Apply({0, 0}) - pick;
        if (!sv->canMoveHorizontally()) d.x = 0;
        if (!sv->canMoveVertically()) d.y = 0;
        return d.sqrMagnitude();
    };
    size_t best = 0;
    float bestDist = std::numeric_limits<float>::max();
    for (size_t i = 0; i < entries.size(); ++i) {
        float d = axisDistance(entries[i]);
        if (d < bestDist) {
            bestDist = d;
            best = i;
        }
    }
    // This applies only if the nearest entry is still the one centred last; a drag that already
    // reached another entry gets no extra step. With a threshold of 40, a horizontal drag of -60
    // gives dir 60 and moves from entry 2 to 3, while the last entry stays put.
    if (nextPageThreshold > 0 && centered_ && entries[best]->gameObject() == centered_.get()) {
        Vector2 drag = sv->lastDragDistance();
        float along = sv->canMoveHorizontally() ? drag.x : drag.y;
        // Dragging the content left (or up) brings the next entry.
        float dir = sv->canMoveHorizontally() ? -along : along;
        if (std::fabs(along) > nextPageThreshold) {
            if (dir > 0 && best + 1 < entries.size()) ++best;
            else if (dir < 0 && best > 0) --best;
        }
    }
    sv->SetMomentum({});
    CenterOn(entries[best]);
}

void UICenterOnChild::CenterOn(Transform* target) {
    UIScrollView* sv = scrollView();
    if (!sv || !target || !sv->panel()) return;
    UIPanel* panel = sv->panel();
    Affine2D toPanel = UIRoot::ToUi(panel->transform()).Inverse() * UIRoot::ToUi(target);
    Vector2 offset = toPanel.Apply({0, 0}) - panel->LocalClipRect().center();
    if (!sv->canMoveHorizontally()) offset.x = 0;
    if (!sv->canMoveVertically()) offset.y = 0;
    // The offset is in panel space but localPosition is in the parent's, so the panel's own scale
    // and rotation must be applied: 50 units in a panel scaled by 2 become 100.
    Vector2 parentOffset = panel->transform()->LocalMatrix().ApplyVector(offset);
    Vector2 pos{panel->transform()->localPosition.x, panel->transform()->localPosition.y};
    centered_ = target->gameObject();
    sv->SetMomentum({});
    // The spring can finish after this component is gone, so the callback checks a Ref before it
    // touches any member.
    sv->SpringTo(pos - parentOffset, springStrength, [this, self = Ref<UICenterOnChild>(this)] {
        if (self) onFinished.Invoke();
    });
    onCenter.Invoke(target->gameObject());
}

}  // namespace engine
