/*
 * Computes a panel's clip rectangle and its alpha through nested panels.
 */
#include "engine/ui/UIPanel.h"

#include "engine/core/GameObject.h"

namespace engine {

engine::Rect UIPanel::LocalClipRect() const {
    return engine::Rect::FromCenter(clipCenter + clipOffset, clipSize);
}

float UIPanel::finalAlpha() const {
    float a = 1;
    // The walk starts at this object, so a disabled panel leaves out its own alpha too.
    for (const Transform* t = transform(); t; t = t->parent())
        if (auto* p = t->gameObject()->GetComponent<UIPanel>(); p && p->enabled()) a *= p->alpha;
    return a;
}

}  // namespace engine
