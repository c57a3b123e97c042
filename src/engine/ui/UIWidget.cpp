/*
 * Works out a widget's rectangle, corners and effective alpha from its own fields, its transform
 * and the panels above it.
 */
#include "engine/ui/UIWidget.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"

namespace engine {

engine::Rect UIWidget::LocalRect() const {
    Vector2 po = PivotOffset(pivot);
    return {-po.x * width, -po.y * height, width, height};
}

UIPanel* UIWidget::panel() const { return gameObject()->GetComponentInParent<UIPanel>(); }

// Counts a panel on the widget's own object too; disabled panels leave the alpha alone.
float UIWidget::finalAlpha() const {
    float a = color.a;
    for (const Transform* t = transform(); t; t = t->parent())
        if (auto* p = t->gameObject()->GetComponent<UIPanel>(); p && p->enabled()) a *= p->alpha;
    return a;
}

std::array<Vector2, 4> UIWidget::UiCorners() const {
    Affine2D m = UIRoot::ToUi(transform());
    engine::Rect r = LocalRect();
    return {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.h}), m.Apply({r.x + r.w, r.y + r.h}),
            m.Apply({r.x + r.w, r.y})};
}

bool UIWidget::UiToLocal(Vector2 ui, Vector2* local) const {
    Affine2D m = UIRoot::ToUi(transform());
    // An object scaled flat has no inverse, so the conversion fails and leaves local unwritten.
    if (std::fabs(m.Determinant()) < 1e-9f) return false;
    *local = m.Inverse().Apply(ui);
    return true;
}

}  // namespace engine
