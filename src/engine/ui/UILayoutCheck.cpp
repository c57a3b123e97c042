#include "engine/ui/UILayoutCheck.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIPath.h"
#include "engine/ui/UIPivot.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISpace.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
// Rectangles here are in widget space: (x, y) bottom-left, y up.
bool Inside(const Rect& inner, const Rect& outer, float slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.x + inner.w <= outer.x + outer.w + slack &&
           inner.y + inner.h <= outer.y + outer.h + slack;
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool IsAncestor(Transform* ancestor, Transform* t) {
    for (Transform* p = t ? t->parent() : nullptr; p; p = p->parent())
        if (p == ancestor) return true;
    return false;
}

// Turned off the axes, a widget's box is no longer its shape: overlaps would be guesses.
bool Turned(Transform* t) {
    float deg = 0;
    for (; t; t = t->parent()) deg += t->localRotation;
    float rest = std::fmod(std::fabs(deg), 90.0f);
    return rest > 0.5f && rest < 89.5f;
}

bool InClippingPanel(UIWidget* w) {
    for (Transform* p = w->transform(); p; p = p->parent())
        if (auto* panel = p->gameObject()->GetComponent<UIPanel>(); panel && panel->clipped()) return true;
    return false;
}

TextStyle StyleOf(UILabel& l) {
    TextStyle style;
    style.fontSize = l.drawnFontSize();
    style.bold = l.bold;
    style.markup = l.markup;
    style.lineSpacing = l.lineSpacing;
    style.wrapWidth = l.overflow == UILabelOverflow::ResizeFreely ? 0 : std::max(1.0f, l.width);
    return style;
}

// Where the label's text is drawn, placed in its box as UILabel::Draw places it. Glyphs leave
// some of each line's height empty, so the box is trimmed by a little of the font size.
Rect TextRect(UILabel& l, const Rect& bounds, float pixelScale) {
    TextStyle style = StyleOf(l);
    Vector2 size = TextLayout::Measure(l.text, style, pixelScale);
    Rect r = l.LocalRect();
    if (r.w <= 0 || r.h <= 0) return bounds;
    float sx = bounds.w / r.w, sy = bounds.h / r.h;
    float w = std::min(size.x, std::max(r.w, size.x)) * sx, h = size.y * sy;
    Vector2 pivot = PivotOffset(l.pivot);
    float align = l.alignment == UILabelAlignment::Left     ? 0
                  : l.alignment == UILabelAlignment::Right  ? 1
                  : l.alignment == UILabelAlignment::Center ? 0.5f
                  : pivot.x < 0.25f                         ? 0
                  : pivot.x > 0.75f                         ? 1
                                                            : 0.5f;
    float valign = pivot.y > 0.75f ? 1 : pivot.y < 0.25f ? 0 : 0.5f;
    float x = bounds.x + (bounds.w - w) * align;
    float y = bounds.y + (bounds.h - h) * valign;
    float trim = std::min(h * 0.25f, style.fontSize * sy * 0.12f);
    return {x, y + trim, w, std::max(0.0f, h - 2 * trim)};
}

bool Overflows(UILabel& l, float pixelScale) {
    TextStyle style = StyleOf(l);
    Vector2 measured = TextLayout::Measure(l.text, style, pixelScale);
    // A single word wider than the box cannot wrap; too many lines cannot fit; a font shrunk
    // under half its size is no longer readable.
    TextStyle word = style;
    word.wrapWidth = 0;
    word.markup = false;
    // Measured without its markup, a caption written "[b]..." is still drawn bold.
    if (l.markup && l.text.rfind("[b]", 0) == 0) word.bold = true;
    std::string plain = l.processedText();
    size_t start = 0;
    while (start < plain.size()) {
        size_t end = plain.find_first_of(" \n", start);
        if (end == std::string::npos) end = plain.size();
        if (end > start && TextLayout::Measure(plain.substr(start, end - start), word, pixelScale).x > l.width + 1)
            return true;
        start = end + 1;
    }
    return measured.y > l.height + 1 || style.fontSize < l.fontSize * 0.5f;
}

struct Item {
    UIWidget* widget;
    UILabel* label;  // null for other widgets
    Rect box;        // widget space
    Rect text;       // a label's drawn text
    std::string path;
    int layer = 0;            // modal dims drawn before it (itself included)
    Transform* modal = nullptr;  // the panel of the nearest modal dim below it
    bool dim = false;
    bool clipped = false;
    bool turned = false;
    // Text on a strip laid flush against the window's edge (an ad banner) is placed by the strip.
    bool onEdgeStrip = false;
    // A root drawn above the modal's root is an overlay meant to stay on top (coins, ads).
    int rootOrder = 0, modalRootOrder = 0;
};

int RootOrder(Transform* t) {
    for (; t; t = t->parent())
        if (auto* root = t->gameObject()->GetComponent<UIRoot>()) return root->sortingOrder;
    return 0;
}

bool OnEdge(const Rect& box, const Rect& area) {
    const float e = 1;
    return box.x <= area.x + e || box.y <= area.y + e || box.x + box.w >= area.x + area.w - e ||
           box.y + box.h >= area.y + area.h - e;
}
}  // namespace

std::vector<std::string> CheckUILayout(UISystem& ui, const UILayoutCheckOptions& options) {
    std::vector<std::string> problems;
    Renderer* r = Renderer::instance();
    float pixelScale = r ? r->design().scale : 1.0f;
    Rect area = UISpace::VisibleArea();
    const Rect design{-UISpace::kHalfWidth, -UISpace::kHalfHeight, 2 * UISpace::kHalfWidth, 2 * UISpace::kHalfHeight};
    const float slack = 1;

    std::vector<Item> items;
    int layer = 0, modalRootOrder = 0;
    Transform* modal = nullptr;
    for (const UIWidgetInfo& info : ui.VisibleWidgets()) {
        if (info.alpha < 0.05f || info.clippedOut) continue;
        Item it{info.widget, dynamic_cast<UILabel*>(info.widget), info.uiBounds, {}, UIPath::Of(info.widget->gameObject())};
        // An empty label draws nothing.
        if (it.label && it.label->text.empty()) continue;
        it.clipped = InClippingPanel(info.widget);
        it.turned = Turned(info.widget->transform());
        // A modal dim: covers the design screen (a window of another shape adds bars around it)
        // and takes its presses.
        it.dim = Inside(design, it.box, slack) && info.widget->gameObject()->GetComponent<UICollider>();
        it.rootOrder = RootOrder(info.widget->transform());
        if (it.dim) {
            ++layer;
            modal = info.widget->transform()->parent();
            modalRootOrder = it.rootOrder;
        }
        it.layer = layer;
        it.modal = modal;
        it.modalRootOrder = modalRootOrder;
        if (it.label) it.text = TextRect(*it.label, it.box, pixelScale);
        items.push_back(std::move(it));
    }
    for (Item& it : items) {
        if (!it.label) continue;
        for (const Item& other : items)
            if (!other.label && !other.dim && IsAncestor(other.widget->transform(), it.widget->transform()) &&
                OnEdge(other.box, area) && !Inside(area, other.box, slack))
                it.onEdgeStrip = true;
    }

    for (size_t i = 0; i < items.size(); ++i) {
        Item& a = items[i];
        // Spanning the window's whole width or height, it bleeds past the edges on purpose.
        bool fullBleed = (a.box.x <= area.x + slack && a.box.x + a.box.w >= area.x + area.w - slack) ||
                         (a.box.y <= area.y + slack && a.box.y + a.box.h >= area.y + area.h - slack);
        if (!a.clipped && !fullBleed && !Inside(a.box, area, slack)) problems.push_back("off screen: " + a.path);
        if (!a.label) continue;
        std::string quoted = " \"" + a.label->processedText() + "\"";
        if (a.label->overflow == UILabelOverflow::ShrinkContent && Overflows(*a.label, pixelScale))
            problems.push_back("overflow: " + a.path + quoted);
        Rect safe{area.x + options.safeMargin, area.y + options.safeMargin, area.w - 2 * options.safeMargin,
                  area.h - 2 * options.safeMargin};
        if (!a.clipped && !a.onEdgeStrip && !Inside(a.text, safe, 0))
            problems.push_back("outside safe area: " + a.path + quoted);
        if (a.modal && !IsAncestor(a.modal, a.widget->transform()) && a.rootOrder <= a.modalRootOrder)
            problems.push_back("text over modal: " + a.path + quoted + " over " + UIPath::Of(a.modal->gameObject()));

        for (size_t j = 0; j < items.size(); ++j) {
            const Item& b = items[j];
            if (j == i || b.dim || b.layer != a.layer || a.turned || b.turned) continue;
            Transform* ta = a.widget->transform();
            Transform* tb = b.widget->transform();
            if (IsAncestor(tb, ta) || IsAncestor(ta, tb)) continue;
            // A pair of labels is looked at once, text against text.
            if (b.label && j < i) continue;
            const Rect& other = b.label ? b.text : b.box;
            Rect o = Intersect(a.text, other);
            if (o.w <= 2 || o.h <= 2) continue;
            // Holding the whole text: its background, or a deliberate mask over it (a lock, lights).
            if (!b.label && Inside(a.text, other, slack)) continue;
            problems.push_back("text overlaps: " + a.path + quoted + " with " + b.path);
        }
    }
    return problems;
}

}  // namespace engine
