#pragma once
// Groups widgets: its alpha multiplies every widget below it (panels nest), and with clipping
// on nothing below it shows or takes pointers outside its clip rectangle. A panel's widgets draw
// above the widgets of the panel it sits in; panels side by side (under the same panel) draw by
// depth, then by hierarchy order. A scroll view moves its panel and shifts
// clipOffset the other way, so the clip stays put while the content slides.
#include "engine/core/Component.h"
#include "engine/core/Tintable.h"
#include "engine/render/DrawList.h"

namespace engine {

enum class UIClipping : uint8_t { None, Clip };

class UIPanel : public Component, public Tintable {
public:
    float alpha = 1;
    int depth = 0;
    UIClipping clipping = UIClipping::None;
    Vector2 clipCenter;               // local, before clipOffset
    Vector2 clipSize{1280, 720};
    Vector2 clipOffset;

    // Tweens drive the alpha (TweenAlpha on a panel fades everything under it).
    Color tint() const override { return {1, 1, 1, alpha}; }
    void SetTint(Color c) override { alpha = c.a; }

    bool clipped() const { return clipping != UIClipping::None; }
    // The clip rectangle in the panel's local space, offset included.
    engine::Rect LocalClipRect() const;
    // Alpha times the alpha of every enabled panel above.
    float finalAlpha() const;
};

}  // namespace engine
