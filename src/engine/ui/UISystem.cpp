/*
 * Flattens the active UI tree into sorted lists of widgets and tap areas, then draws from them and
 * uses them to route pointers, the wheel and key focus. Collect builds the lists, and Raycast,
 * FocusLayer, TapCenter and EmitDraw run it first, so they see the tree as it stands at that
 * moment. Both lists run back to front: drawing reads them forwards, hit tests backwards.
 * BeginFrame feeds queued input to PointerDown, PointerMove and PointerUp, which keep one capture
 * per pointer id, so drags and the release stay with the object that was pressed. Press queues its
 * events through the same path.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIFocusFrame.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIStepper.h"
#include "engine/ui/UIWidget.h"

namespace engine {

namespace {
UISystem* g_current = nullptr;

// The upright box around a transformed rectangle. All four corners are needed because a rotation
// can make any of them the extreme: {0, 0, 2, 1} turned 90 degrees counter-clockwise gives {-1, 0,
// 1, 2}.
engine::Rect BoundsOf(const Affine2D& m, const engine::Rect& r) {
    Vector2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y + r.h}),
                    m.Apply({r.x + r.w, r.y + r.h})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Inclusive of the far edges, so a tap area's corner points count as inside.
bool Holds(const engine::Rect& r, Vector2 p) {
    return p.x >= r.x && p.y >= r.y && p.x <= r.x + r.w && p.y <= r.y + r.h;
}
// An active button decides alone: when it is disabled or has keyFocus off, a slider or stepper on
// the same object is not looked at.
bool KeyFocusable(GameObject* go) {
    if (auto* b = go->GetComponent<UIButton>(); b && b->isActiveAndEnabled()) return b->isEnabled() && b->keyFocus;
    if (auto* s = go->GetComponent<UISlider>(); s && s->isActiveAndEnabled()) return true;
    if (auto* st = go->GetComponent<UIStepper>(); st && st->isActiveAndEnabled()) return true;
    return false;
}

// FocusLayer uses this to tell a plain screen-wide blocker from a screen-wide area that reacts to
// presses itself.
bool HandlesPointers(GameObject* go) {
    for (auto& c : go->components())
        if (dynamic_cast<UIEventHandler*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

// An entry of a list that centres its entries, or of a vertical list, scrolls into view when
// focused, so it counts even while clipped away. (Side-by-side pages have their own tabs.)
bool ScrollsIntoView(GameObject* go) {
    Transform* parent = go->transform()->parent();
    auto* c = parent ? parent->gameObject()->GetComponent<UICenterOnChild>() : nullptr;
    if (c && c->isActiveAndEnabled()) return true;
    auto* sv = go->GetComponentInParent<UIScrollView>();
    return sv && sv->isActiveAndEnabled() && sv->movement == UIScrollMovement::Vertical;
}

engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

// Systems nest: the newest becomes the current one and remembers its predecessor, so destroying
// them in reverse order hands instance() back step by step.
UISystem::UISystem() : previous_(g_current) { g_current = this; }

UISystem::~UISystem() {
    if (g_current == this) g_current = previous_;
}

UISystem* UISystem::instance() { return g_current; }

// Marks the live capture, not this event, which is a snapshot: its own clickCancelled stays as it
// was.
void PointerEvent::CancelClick() const {
    if (system) system->CancelClick(pointerId);
}

// --- collecting ------------------------------------------------------------------------------

void UISystem::Collect() {
    contexts_.clear();
    draws_.clear();
    hits_.clear();
    looks_.clear();
    for (UIButton* b : UIButton::active()) {
        GameObject* t = b->target();
        if (!t) continue;
        // Several buttons may share one target, so their looks multiply: scales of 0.9 and 0.5
        // give 0.45.
        Look& l = looks_[t];
        l.tint = MultiplyColors(l.tint, b->lookTint());
        l.scale *= b->lookScale();
    }
    std::vector<UIRoot*> roots = UIRoot::roots();
    // Stable, so roots of equal sortingOrder keep their listed order; the position after sorting
    // becomes rootIndex, the second part of the sort keys.
    std::stable_sort(roots.begin(), roots.end(),
                     [](UIRoot* a, UIRoot* b) { return a->sortingOrder < b->sortingOrder; });
    for (size_t i = 0; i < roots.size(); ++i) {
        PanelContext ctx;
        ctx.index = static_cast<int>(contexts_.size());
        ctx.rootOrder = roots[i]->sortingOrder;
        ctx.rootIndex = static_cast<int>(i);
        ctx.root = roots[i];
        contexts_.push_back(ctx);
        Visit(roots[i]->transform(), {}, {}, Color::white(), ctx.index, true);
    }

    RankPanels();
    // Visit leaves the rank at 0 because a panel's place is known only after its siblings have
    // been found too. It has to be filled in before the tap areas copy these keys.
    for (DrawItem& d : draws_) std::get<2>(d.key) = contexts_[d.context].rank;
    for (HitItem& h : hits_) {
        const PanelContext& ctx = contexts_[h.context];
        if (h.ownWidget) {
            const DrawItem& d = draws_[h.firstWidget];
            h.key = d.key;
            // The tint already carries the alpha of the panels and of the objects' looks; the
            // widget's own colour is the last factor. Hit tests skip an area that ends up below
            // 0.001.
            h.alpha = d.tint.a * h.ownWidget->color.a;
            if (h.collider->autoSize) h.rect = h.ownWidget->LocalRect();
        } else {
            // Without a widget of its own a tap area sits with the lowest widget below it.
            h.key = {ctx.rootOrder, ctx.rootIndex, ctx.rank, std::numeric_limits<int>::min(), h.firstWidget};
            h.alpha = ctx.alpha;
            bool any = false;
            float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            // Takes widget-space positions back into the tap area's own space, so inv * hitMatrix
            // maps a child widget's rectangle to where the tap area sees it.
            Affine2D inv = h.matrix.Inverse();
            for (int i = h.firstWidget; i < h.endWidget; ++i) {
                const DrawItem& d = draws_[i];
                if (!any || d.key < h.key) h.key = d.key;
                if (!h.collider->autoSize) continue;
                engine::Rect r = BoundsOf(inv * d.hitMatrix, d.widget->LocalRect());
                if (!any) {
                    x0 = r.x, y0 = r.y, x1 = r.x + r.w, y1 = r.y + r.h;
                } else {
                    x0 = std::min(x0, r.x), y0 = std::min(y0, r.y);
                    x1 = std::max(x1, r.x + r.w), y1 = std::max(y1, r.y + r.h);
                }
                any = true;
            }
            // A self-sizing area with no widgets below it falls back to its explicit rectangle.
            h.rect = h.collider->autoSize && any ? engine::Rect{x0, y0, x1 - x0, y1 - y0} : h.collider->ExplicitRect();
        }
        if (!h.collider->autoSize) h.rect = h.collider->ExplicitRect();
    }
    // Sorting has to come last: firstWidget and endWidget are positions in visiting order and mean
    // nothing once draws_ is reordered.
    std::stable_sort(draws_.begin(), draws_.end(), [](const DrawItem& a, const DrawItem& b) { return a.key < b.key; });
    std::stable_sort(hits_.begin(), hits_.end(), [](const HitItem& a, const HitItem& b) { return a.key < b.key; });
}

void UISystem::RankPanels() {
    // A panel draws above its parent's widgets; sibling panels draw by depth, then hierarchy.
    std::vector<std::vector<int>> children(contexts_.size());
    std::vector<int> tops;
    for (const PanelContext& c : contexts_) (c.parent < 0 ? tops : children[c.parent]).push_back(c.index);
    auto byDepth = [this](int a, int b) {
        return std::pair(contexts_[a].depth, a) < std::pair(contexts_[b].depth, b);
    };
    int next = 0;
    // Depth-first numbering with a stack, pushed in reverse so the lowest depth pops first. A root
    // with panels A (depth 5, holding C) and B (depth 2) ranks root 0, B 1, A 2, C 3: C stays
    // directly above A, whatever its own depth.
    std::vector<int> stack(tops.rbegin(), tops.rend());
    while (!stack.empty()) {
        int i = stack.back();
        stack.pop_back();
        contexts_[i].rank = next++;
        std::vector<int>& kids = children[i];
        std::sort(kids.begin(), kids.end(), byDepth);
        stack.insert(stack.end(), kids.rbegin(), kids.rend());
    }
}

// Adds one object and its subtree to the lists. Two matrices go down: hit for tap areas and
// bounds, draw for pictures. A root starts both at identity, so its own transform plays no part in
// widget space.
void UISystem::Visit(Transform* t, const Affine2D& parentHit, const Affine2D& parentDraw, Color tint, int context,
                     bool isRoot) {
    GameObject* go = t->gameObject();
    // Returning cuts off the whole branch, so below the root activeSelf is enough and no ancestor
    // needs checking.
    if (!go->activeSelf() || go->destroyRequested()) return;
    if (!isRoot && go->GetComponent<UIRoot>()) return;  // another root draws itself
    Affine2D hit = isRoot ? Affine2D{} : parentHit * t->LocalMatrix();
    Affine2D draw = isRoot ? Affine2D{} : parentDraw * t->LocalMatrix();
    // A look's scale goes into the draw matrix alone. A button that shrinks while pressed keeps
    // its full tap area, so a finger near its edge does not slip off it.
    if (auto it = looks_.find(go); it != looks_.end()) {
        draw = draw * Affine2D::TRS({0, 0}, 0, {it->second.scale, it->second.scale});
        tint = MultiplyColors(tint, it->second.tint);
    }
    for (auto& c : go->components()) {
        auto* p = dynamic_cast<UIPanel*>(c.get());
        if (!p || !p->enabled() || p->destroyRequested()) continue;
        // Copied before contexts_ grows, so the new entry can inherit root, alpha and clip from
        // it. Alpha multiplies down the chain: a 0.5 panel inside a 0.5 panel has 0.25.
        PanelContext parent = contexts_[context];
        PanelContext ctx = parent;
        ctx.alpha = parent.alpha * p->alpha;
        ctx.depth = p->depth;
        ctx.index = static_cast<int>(contexts_.size());
        ctx.parent = context;
        if (p->clipped()) {
            engine::Rect r = BoundsOf(hit, p->LocalClipRect());
            // Each clip is already cut to its ancestors' clips, so drawing and hit tests need just
            // the one of the item's own context. It is an upright box even when the panel is
            // rotated.
            ctx.clip = parent.clipped ? engine::Rect::Intersect(parent.clip, r) : r;
            ctx.clipped = true;
        }
        contexts_.push_back(ctx);
        context = ctx.index;
        // The first enabled panel counts; a second one on the same object is ignored.
        break;
    }
    const PanelContext& ctx = contexts_[context];
    int first = static_cast<int>(draws_.size());
    UIWidget* own = nullptr;
    for (auto& c : go->components()) {
        auto* w = dynamic_cast<UIWidget*>(c.get());
        if (!w || !w->enabled() || w->destroyRequested()) continue;
        w->UpdateGeometry();
        int index = static_cast<int>(draws_.size());
        Color wt = tint;
        // Panel alpha goes into this copy, while the children get the plain tint. They take the
        // panel's alpha from their own context, and passing wt down would count it twice.
        wt.a *= ctx.alpha;
        // The 0 holds the place of the panel rank. The index at the end settles equal depths: the
        // widget visited later lies on top.
        draws_.push_back({w, draw, hit, wt, context, {ctx.rootOrder, ctx.rootIndex, 0, w->depth, index}});
        if (!own) own = w;
    }
    int tapArea = -1;
    for (auto& c : go->components()) {
        auto* col = dynamic_cast<UICollider*>(c.get());
        if (!col || !col->enabled() || col->destroyRequested()) continue;
        tapArea = static_cast<int>(hits_.size());
        // The widget range starts empty, and endWidget is set after the children have been
        // visited. The entry is found again by index because the children append to hits_ as well.
        hits_.push_back({go, col, hit, {}, 1, context, first, first, own, {}});
        break;
    }
    for (Transform* child : t->children()) Visit(child, hit, draw, tint, context, false);
    // The widgets below it, for a tap area that sizes itself to them.
    if (tapArea >= 0) hits_[tapArea].endWidget = static_cast<int>(draws_.size());
}

// --- hit tests -----------------------------------------------------------------------------

const UISystem::HitItem* UISystem::HitAt(Vector2 ui) const {
    // From the front: the first area that passes is the one on top. The result points into hits_
    // and holds until the next Collect.
    for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
        const HitItem& h = *it;
        if (!h.object || h.alpha < 0.001f) continue;
        const PanelContext& ctx = contexts_[h.context];
        if (ctx.clipped && !Holds(ctx.clip, ui)) continue;
        // A scale of zero has no inverse, and such an area has no surface to press.
        if (std::fabs(h.matrix.Determinant()) < 1e-9f) continue;
        // The point is taken into the area's own space, so rotated and scaled areas are tested
        // exactly. At (100, 0) with scale 2, the point (115, 0) becomes (7.5, 0), inside {-10,
        // -10, 20, 20}.
        if (Holds(h.rect, h.matrix.Inverse().Apply(ui))) return &h;
    }
    return nullptr;
}

GameObject* UISystem::Raycast(Vector2 ui) {
    Collect();
    const HitItem* h = HitAt(ui);
    return h ? h->object.get() : nullptr;
}

// Applies the same tests as HitAt, so the first entry is what Raycast would return; the others
// follow from front to back. A change to one set of tests belongs in both.
std::vector<GameObject*> UISystem::RaycastAll(Vector2 ui) {
    Collect();
    std::vector<GameObject*> out;
    for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
        const HitItem& h = *it;
        if (!h.object || h.alpha < 0.001f) continue;
        const PanelContext& ctx = contexts_[h.context];
        if (ctx.clipped && !Holds(ctx.clip, ui)) continue;
        if (std::fabs(h.matrix.Determinant()) < 1e-9f) continue;
        if (Holds(h.rect, h.matrix.Inverse().Apply(ui))) out.push_back(h.object.get());
    }
    return out;
}

// Walks the tap areas from the front and gathers key targets until something covers the screen;
// what lies behind that is out of reach. A key target that fills the screen itself is listed and
// does not end the walk.
UIFocusLayer UISystem::FocusLayer() {
    Collect();
    // The design screen in widget space; a tap area over nine tenths of it covers what is below.
    const engine::Rect screen = engine::Rect::FromCenter({0, 0}, {DesignSpace::kWidth, DesignSpace::kHeight});
    // On 1280x720 this is 829440: an area of full width covers at 660 high (844800) but not at 640
    // (819200).
    const float coverArea = 0.9f * screen.w * screen.h;
    UIFocusLayer layer;
    std::map<const GameObject*, engine::Rect> bounds;
    std::map<const GameObject*, UIRoot*> roots;
    // A dimmer whose tap area is off for a moment (a popup letting early taps through to what
    // is below) still covers it for keys: the keys belong to what is on show.
    const DrawItem* resting = nullptr;
    // draws_ runs back to front and later matches replace earlier ones, so the topmost such dimmer
    // is kept.
    for (const DrawItem& d : draws_) {
        auto* col = d.widget->gameObject()->GetComponent<UICollider>();
        if (!col || col->enabled() || d.tint.a * d.widget->color.a < 0.001f) continue;
        engine::Rect over = engine::Rect::Intersect(screen, BoundsOf(d.hitMatrix, d.widget->LocalRect()));
        if (over.w * over.h >= coverArea && !HandlesPointers(d.widget->gameObject())) resting = &d;
    }
    for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
        const HitItem& h = *it;
        GameObject* go = h.object.get();
        if (!go || h.alpha < 0.001f || std::fabs(h.matrix.Determinant()) < 1e-9f) continue;
        if (resting && h.key < resting->key) {
            layer.cover = resting->widget->gameObject();
            break;
        }
        engine::Rect b = BoundsOf(h.matrix, h.rect);
        // Recorded before the focus test, because stepper arrows have keyFocus off and still need
        // their bounds for the union below.
        bounds[go] = b;
        const PanelContext& ctx = contexts_[h.context];
        roots[go] = ctx.root;
        if (KeyFocusable(go)) {
            engine::Rect seen = ctx.clipped ? engine::Rect::Intersect(ctx.clip, b) : b;
            bool out = seen.w <= 0 || seen.h <= 0;
            if (out && !ScrollsIntoView(go)) continue;
            // Targets outside their clip that can scroll into view are kept but flagged.
            layer.targets.push_back({go, b, out});
            continue;
        }
        engine::Rect over = engine::Rect::Intersect(screen, b);
        if (!HandlesPointers(go) && over.w * over.h >= coverArea) {
            layer.cover = go;
            break;
        }
    }
    // The bottom layer leaves out the widgets of roots without key navigation (the bare playing
    // HUD, whose keys steer the fighter).
    if (!layer.cover)
        std::erase_if(layer.targets, [&roots](const UIFocusTarget& t) {
            UIRoot* r = roots[t.object];
            return r && !r->keyNavigation;
        });
    layer.navigable = !layer.targets.empty();
    // A stepper is one focus stop, so its bounds grow to take in both arrows, as far as the walk
    // came across them.
    for (UIFocusTarget& t : layer.targets)
        if (auto* st = t.object->GetComponent<UIStepper>())
            for (UIButton* arrow : {st->previous.get(), st->next.get()})
                if (arrow)
                    if (auto b = bounds.find(arrow->gameObject()); b != bounds.end()) t.uiBounds = Union(t.uiBounds, b->second);
    return layer;
}

GameObject* UISystem::pressedObject(int id) const {
    auto it = captures_.find(id);
    return it == captures_.end() ? nullptr : it->second.target.get();
}

// Says nothing about whether the point is visible: the area may be clipped, transparent or covered
// there. Press can rely on it because it names the target in the event. *ui is written only when
// the result is true.
bool UISystem::TapCenter(GameObject* go, Vector2* ui) {
    Collect();
    for (const HitItem& h : hits_)
        if (h.object.get() == go) {
            *ui = h.matrix.Apply(h.rect.center());
            return true;
        }
    // Not under a root: its own transform is the best guess.
    auto* c = go->GetComponent<UICollider>();
    if (!c || !c->enabled()) return false;
    Affine2D m = UIRoot::ToUi(go->transform());
    engine::Rect r = c->ExplicitRect();
    if (c->autoSize)
        if (auto* w = go->GetComponent<UIWidget>()) r = w->LocalRect();
    *ui = m.Apply(r.center());
    return true;
}

// --- routing -------------------------------------------------------------------------------

PointerEvent UISystem::MakeEvent(int id, const Capture& c, Vector2 ui, Vector2 delta) {
    PointerEvent e;
    e.pointerId = id;
    e.position = ui;
    e.delta = delta;
    e.pressPosition = c.press;
    e.designPosition = UISpace::ToDesign(ui);
    e.pressed = c.target.get();
    e.dragging = c.dragging;
    e.clickCancelled = c.clickCancelled;
    e.system = this;
    return e;
}

void UISystem::Send(GameObject* go, void (UIEventHandler::*fn)(const PointerEvent&), const PointerEvent& e) {
    if (!go) return;
    // Collected as Refs first, because a handler may destroy components or change the object's
    // list while the event goes round. Each is checked again just before its call, so one disabled
    // by an earlier handler is skipped.
    std::vector<Ref<Component>> handlers;
    for (auto& c : go->components())
        if (dynamic_cast<UIEventHandler*>(c.get())) handlers.emplace_back(c.get());
    for (auto& ref : handlers) {
        Component* c = ref.get();
        if (!c || c->destroyRequested() || !c->isActiveAndEnabled()) continue;
        (dynamic_cast<UIEventHandler*>(c)->*fn)(e);
    }
}

// Takes effect while the capture exists, that is from the press until PointerUp removes it, so
// handlers have to cancel in OnPointerDown, OnBeginDrag or OnDrag.
void UISystem::CancelClick(int id) {
    if (auto it = captures_.find(id); it != captures_.end()) it->second.clickCancelled = true;
}

void UISystem::PointerDown(int id, Vector2 ui, GameObject* forcedTarget) {
    // Finishing the old press first gives its target a release before the id is used again.
    if (captures_.count(id)) PointerUp(id, ui);  // its release never came
    GameObject* target = forcedTarget ? forcedTarget : Raycast(ui);
    Capture c;
    c.target = target;
    c.press = c.last = ui;
    c.forced = forcedTarget != nullptr;
    // Stored before the event goes out, so OnPointerDown can already cancel the click. A press on
    // nothing is stored too: its moves reach no object, and a held mouse leaves the hover alone.
    captures_[id] = c;
    if (target) Send(target, &UIEventHandler::OnPointerDown, MakeEvent(id, c, ui, {}));
}

void UISystem::PointerMove(int id, Vector2 ui) {
    auto it = captures_.find(id);
    if (it == captures_.end()) return;
    Capture& c = it->second;
    Vector2 delta = ui - c.last;
    c.last = ui;
    GameObject* t = c.target.get();
    if (!t) return;
    bool begin = false;
    // Measured from the press point, not from the last move, so a slow drag adds up. With a
    // threshold of 10, moves to 6 and then 12 units away begin the drag on the second. Once begun
    // it stays a drag, even back at the start.
    if (!c.dragging && Vector2::Distance(ui, c.press) > dragThreshold) {
        c.dragging = true;
        begin = true;
    }
    if (!t->activeInHierarchy()) return;
    if (begin) Send(t, &UIEventHandler::OnBeginDrag, MakeEvent(id, c, ui, delta));
    // A handler of the begin may have cancelled the click: build the event again.
    auto again = captures_.find(id);
    // OnDrag also goes out for moves below the threshold; handlers that care read e.dragging. The
    // capture is looked up again because the begin handler may have ended it.
    if (again != captures_.end()) Send(t, &UIEventHandler::OnDrag, MakeEvent(id, again->second, ui, delta));
}

void UISystem::PointerUp(int id, Vector2 ui) {
    auto it = captures_.find(id);
    if (it == captures_.end()) return;
    Capture c = it->second;
    // Removed before any handler runs, so pressedObject is already empty and a new press with this
    // id from a handler starts cleanly. The copy in c carries the rest of the release.
    captures_.erase(it);
    GameObject* t = c.target.get();
    if (!t) return;
    PointerEvent e = MakeEvent(id, c, ui, ui - c.last);
    Send(t, &UIEventHandler::OnPointerUp, e);
    if (c.dragging) Send(t, &UIEventHandler::OnEndDrag, e);
    // A drag does not rule out a click by itself; a handler has to cancel it. The target is
    // checked again because the release handlers may have destroyed or hidden it.
    if (c.clickCancelled || !c.target || !t->activeInHierarchy()) return;
    bool over;
    if (c.forced) {
        auto* col = t->GetComponent<UICollider>();
        // A forced press names its object, so whatever lies over it does not matter; its tap area
        // just has to be still enabled.
        over = col && col->enabled();
    } else {
        // Raycast collects afresh, so changes made by the release handlers count: if something now
        // covers the object, there is no click.
        over = Raycast(ui) == t;
    }
    if (over) Send(t, &UIEventHandler::OnPointerClick, e);
}

void UISystem::Hover(Vector2 ui) {
    GameObject* h = Raycast(ui);
    if (h == hovered_.get()) return;
    PointerEvent e;
    e.pointerId = kMousePointerId;
    e.position = e.pressPosition = ui;
    e.designPosition = UISpace::ToDesign(ui);
    e.system = this;
    // The exit goes out before the enter, and hovered_ changes in between, so two objects are not
    // hovered at once.
    if (GameObject* old = hovered_.get()) Send(old, &UIEventHandler::OnPointerExit, e);
    hovered_ = h;
    if (h) Send(h, &UIEventHandler::OnPointerEnter, e);
}

void UISystem::Wheel(Vector2 ui, Vector2 notches) {
    GameObject* h = Raycast(ui);
    if (!h) return;
    UIScrollView* sv = nullptr;
    // An explicit forwarder on the object wins over the nearest scroll view among its parents.
    if (auto* d = h->GetComponent<UIDragScrollView>(); d && d->enabled()) sv = d->target();
    if (!sv) sv = h->GetComponentInParent<UIScrollView>();
    if (sv && sv->isActiveAndEnabled()) sv->Scroll(notches.y != 0 ? notches.y : notches.x);
}

// True means the press is queued, not that the click has happened: that follows when BeginFrame
// handles the events. The reason for a refusal goes to error, which may be null.
bool UISystem::Press(GameObject* target, std::string* error) {
    InputSystem* input = InputSystem::instance();
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (!input) return fail("no input system is running");
    if (!target || target->destroyRequested()) return fail("it is gone");
    if (!target->activeInHierarchy()) return fail("it is inactive");
    auto* col = target->GetComponent<UICollider>();
    if (!col) return fail("it has no tap area");
    if (!col->enabled()) return fail("it is disabled");
    if (auto* b = target->GetComponent<UIButton>(); b && !b->isEnabled()) return fail("it is disabled");
    Vector2 ui;
    if (!TapCenter(target, &ui)) return fail("it has no tap area");
    InputEvent down = InputEvent::Pointer(InputEventType::PointerDown, kScriptPressPointerId, UISpace::ToDesign(ui));
    // Carries the target along, so PointerDown skips the raycast and an overlapping widget cannot
    // take the press.
    down.target = target;
    input->Enqueue(down);
    // Held for one frame: the once-per-frame rule moves the release to the next frame.
    input->Enqueue(InputEvent::Pointer(InputEventType::PointerUp, kScriptPressPointerId, UISpace::ToDesign(ui)));
    return true;
}

void UISystem::BeginFrame() {
    InputSystem* input = InputSystem::instance();
    if (!input) return;
    bool mouseSeen = false;
    for (const InputEvent& e : input->framePointerEvents()) {
        Vector2 ui = UISpace::FromDesign(e.position);
        if (e.pointerId == kMousePointerId) mouseSeen = true;
        switch (e.type) {
            case InputEventType::PointerDown: {
                // A press aimed at an object that has gone since is dropped, not sent elsewhere.
                auto* aimed = dynamic_cast<GameObject*>(e.target.get());
                // The handle tells an event that never had a target, which is raycast as usual,
                // from one whose target no longer exists.
                if (e.target.lifeHandle() && !aimed) break;
                PointerDown(e.pointerId, ui, aimed);
                break;
            }
            case InputEventType::PointerMove: PointerMove(e.pointerId, ui); break;
            case InputEventType::PointerUp: PointerUp(e.pointerId, ui); break;
            default: break;
        }
    }
    // Hover follows the real mouse only; while it holds something the hover stays.
    if (mouseSeen && input->mousePresent() && !captures_.count(kMousePointerId))
        Hover(UISpace::FromDesign(input->mousePosition()));
    if (input->mouseScrollDelta() != Vector2{}) Wheel(UISpace::FromDesign(input->mousePosition()), input->mouseScrollDelta());
    // Comes last, so focus works with whatever the presses of this frame opened, closed or moved.
    focus_.Update();
}

// --- drawing -------------------------------------------------------------------------------

void UISystem::EmitDraw(DrawList& list) {
    Collect();
    DrawSpace space = list.space();
    int order = list.order();
    list.SetSpace(DrawSpace::Screen);
    int current = -1;
    bool pushed = false, hidden = false;
    for (const DrawItem& d : draws_) {
        // Ranks are unique, so sorting keeps the widgets of one panel together and each context
        // needs a single clip push, matched by a pop when the context changes.
        if (d.context != current) {
            if (pushed) list.PopClip();
            pushed = hidden = false;
            current = d.context;
            const PanelContext& ctx = contexts_[current];
            list.SetOrder(kDrawOrderBase + ctx.rootOrder);
            if (ctx.clipped) {
                // An empty clip is not pushed; the widgets of that panel are skipped instead.
                hidden = ctx.clip.w <= 0 || ctx.clip.h <= 0;
                if (!hidden) {
                    list.PushClip(UISpace::RectToDesign(ctx.clip));
                    pushed = true;
                }
            }
        }
        if (hidden || d.tint.a < 0.001f || d.widget->color.a < 0.001f) continue;
        d.widget->Draw(list, UIDrawState{d.drawMatrix, d.tint});
    }
    if (pushed) list.PopClip();
    DrawFocusFrame(list);
    list.SetSpace(space);
    list.SetOrder(order);
}

// Despite the name, transparent and clipped widgets are listed too, in drawing order; callers
// filter by alpha and clippedOut.
std::vector<UIWidgetInfo> UISystem::VisibleWidgets() {
    Collect();
    std::vector<UIWidgetInfo> out;
    for (const DrawItem& d : draws_) {
        UIWidgetInfo info;
        info.widget = d.widget;
        info.alpha = d.tint.a * d.widget->color.a;
        // Built from the hit matrix, so a button's pressed scale does not change the reported
        // bounds.
        info.uiBounds = BoundsOf(d.hitMatrix, d.widget->LocalRect());
        const PanelContext& ctx = contexts_[d.context];
        if (ctx.clipped) {
            engine::Rect o = engine::Rect::Intersect(ctx.clip, info.uiBounds);
            info.clippedOut = o.w <= 0 || o.h <= 0;
        }
        out.push_back(info);
    }
    return out;
}

// Relies on the hits_ that EmitDraw has just collected. A focused object without a tap area in
// that list gets no frame.
void UISystem::DrawFocusFrame(DrawList& list) {
    GameObject* go = focus_.highlightShown() ? focus_.focused() : nullptr;
    if (!go) return;
    for (const HitItem& h : hits_) {
        if (h.object.get() != go) continue;
        const PanelContext& ctx = contexts_[h.context];
        engine::Rect b = BoundsOf(h.matrix, h.rect);
        if (auto* st = go->GetComponent<UIStepper>())
            for (UIButton* arrow : {st->previous.get(), st->next.get()})
                for (const HitItem& a : hits_)
                    if (arrow && a.object.get() == arrow->gameObject()) b = Union(b, BoundsOf(a.matrix, a.rect));
        // Above everything of its root, inside the clip of its panel.
        list.SetOrder(kDrawOrderBase + ctx.rootOrder);
        if (ctx.clipped) list.PushClip(UISpace::RectToDesign(ctx.clip));
        UIFocusFrame::Draw(list, UISpace::RectToDesign(b), static_cast<float>(Time::unscaledTime()));
        if (ctx.clipped) list.PopClip();
        return;
    }
}

// Does nothing unless a renderer exists and is collecting draw commands at the moment.
void UISystem::Draw() {
    Renderer* r = Renderer::instance();
    if (r && Renderer::collecting()) EmitDraw(r->drawList());
}

}  // namespace engine
