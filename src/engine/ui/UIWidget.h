#pragma once
// The base of everything drawn in the UI: a rectangle of width x height design units around
// its pivot, a colour (its alpha included) and a depth. Widgets are components on objects under
// a UIRoot; the object's localPosition is in design units of its parent (origin at the centre,
// y up). Draw order: by panel (see UIPanel), then widget depth, then hierarchy order; hit tests
// use the same order from the top. A plain UIWidget draws nothing: it gives a collider a size.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Tintable.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UIDrawState.h"
#include "engine/ui/UIPivot.h"

namespace engine {

class UIPanel;

class UIWidget : public Component, public Tintable {
public:
    float width = 100;
    float height = 100;
    UIPivot pivot = UIPivot::Center;
    int depth = 0;
    Color color = Color::white();

    Color tint() const override { return color; }
    void SetTint(Color c) override { color = c; }
    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    Vector2 size() const { return {width, height}; }
    void SetSize(Vector2 s) { width = s.x; height = s.y; }

    // The rectangle in the object's local space (bottom-left corner, size), placed by the pivot.
    engine::Rect LocalRect() const;
    // The nearest panel above (or on) this object, or null.
    UIPanel* panel() const;
    // Alpha times the alpha of every panel above.
    float finalAlpha() const;
    // The four corners in widget space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> UiCorners() const;
    // A widget-space point in this object's local space; false when it cannot be converted.
    bool UiToLocal(Vector2 ui, Vector2* local) const;

    // Widgets that size themselves (labels to their text) do so here; the UI calls it before
    // every hit test and draw.
    virtual void UpdateGeometry() {}
    virtual void Draw(DrawList& list, const UIDrawState& state) {}
    virtual const char* kind() const { return "widget"; }
};

}  // namespace engine
