/*
 * Moves a key and pad focus among the widgets of the top UI layer and turns confirm and back
 * presses into actions on it. Update runs the frame: it refreshes the snapshot of the layer,
 * settles the back press, lets pointer presses and hovering move the focus, then reads the held
 * direction and the confirm press. Every focus change made through Focus is also remembered per
 * layer, so a panel uncovered again gets its old focus back. Lookups and steering work on the
 * snapshot in layer_, so Refresh has to come before them.
 */
#include "engine/ui/UIFocus.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UIBackHandler.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UIFocusStart.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIPath.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIStepper.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
constexpr int kNone = -1;

bool AnyPadDown(const char* button) {
    for (int i = 0; i < Input::gamepadCount(); ++i)
        if (Input::GetGamepadButtonDown(i, button)) return true;
    return false;
}

// Keys first, then the d-pad, then the stick's stronger axis; kNone when nothing points.
int HeldDirection(float deadZone) {
    // The table order settles ties: with left and up both held, Left wins. Each direction has an
    // arrow key and a letter key.
    static constexpr struct {
        UIFocusDirection direction;
        const char* keys[2];
        const char* pad;
    } kWays[] = {
        {UIFocusDirection::Left, {"left", "a"}, "dpleft"},
        {UIFocusDirection::Right, {"right", "d"}, "dpright"},
        {UIFocusDirection::Up, {"up", "w"}, "dpup"},
        {UIFocusDirection::Down, {"down", "s"}, "dpdown"},
    };
    if (Input::anyKey())
        for (const auto& w : kWays)
            for (const char* k : w.keys)
                if (Input::GetKey(k)) return static_cast<int>(w.direction);
    for (int i = 0; i < Input::gamepadCount(); ++i) {
        for (const auto& w : kWays)
            if (Input::GetGamepadButton(i, w.pad)) return static_cast<int>(w.direction);
        float x = Input::GetGamepadAxis(i, "leftx"), y = Input::GetGamepadAxis(i, "lefty");
        // A stick inside the dead zone passes the turn to the next pad. With a dead zone of 0.5, x
        // 0.6 and y -0.7 give Up, because y is the stronger axis and negative.
        if (std::max(std::fabs(x), std::fabs(y)) < deadZone) continue;
        // SDL's stick y points down.
        if (std::fabs(x) >= std::fabs(y)) return static_cast<int>(x < 0 ? UIFocusDirection::Left : UIFocusDirection::Right);
        return static_cast<int>(y < 0 ? UIFocusDirection::Up : UIFocusDirection::Down);
    }
    return kNone;
}

bool ActivateDown() {
    return Input::GetKeyDown("return") || Input::GetKeyDown("keypad enter") || Input::GetKeyDown("space") ||
           AnyPadDown("a");
}
}  // namespace

// This and BackTaken report what the last Update decided. After it at most one of them is true,
// and both are false without a UI system.
bool UIFocus::BackPressed() {
    UISystem* ui = UISystem::instance();
    return ui && ui->focus().backPressed();
}

bool UIFocus::BackTaken() {
    UISystem* ui = UISystem::instance();
    return ui && ui->focus().backTaken();
}

// The result points into layer_.targets, so it is good only until the next Refresh replaces the
// layer. Null in gives null out.
const UIFocusTarget* UIFocus::Find(GameObject* go) const {
    if (!go) return nullptr;
    for (const UIFocusTarget& t : layer_.targets)
        if (t.object == go) return &t;
    return nullptr;
}

UIFocus::Memory* UIFocus::MemoryOf(const Ref<GameObject>& cover, bool bottom) {
    // The bottom layer has no cover to compare, so its flag alone identifies it. The flag also
    // keeps it apart from a panel entry whose cover has become null.
    for (Memory& m : memory_)
        if (m.bottom == bottom && (bottom || m.cover.get() == cover.get())) return &m;
    return nullptr;
}

void UIFocus::Focus(GameObject* go) {
    focused_ = go;
    bool bottom = !layer_.cover;
    if (Memory* m = MemoryOf(layer_.cover, bottom)) m->focus = go;
    else memory_.push_back({layer_.cover, bottom, go});
}

GameObject* UIFocus::DefaultTarget() const {
    // The marked start (UIFocusStart), else the middle entry of a centring list, else its largest widget (its main action), top-most and then
    // left-most among equals.
    GameObject* marked = nullptr;
    // Starting at 0 means a marker with priority 0 or less is ignored. Among equal priorities the
    // first target wins, since only a higher one replaces it.
    int priority = 0;
    for (const UIFocusTarget& t : layer_.targets)
        if (auto* m = t.object->GetComponent<UIFocusStart>(); m && m->enabled() && m->priority > priority) {
            marked = t.object;
            priority = m->priority;
        }
    if (marked) return marked;
    // A centring list starts on the entry in the middle.
    for (const UIFocusTarget& t : layer_.targets) {
        Transform* parent = t.object->transform()->parent();
        auto* centre = parent ? parent->gameObject()->GetComponent<UICenterOnChild>() : nullptr;
        if (centre && centre->isActiveAndEnabled() && centre->centeredObject() == t.object) return t.object;
    }
    const UIFocusTarget* best = nullptr;
    for (const UIFocusTarget& t : layer_.targets) {
        // If every target is clipped out and neither rule above applied, best stays null and the
        // layer starts without a focus.
        if (t.clippedOut) continue;  // the start is on show
        if (!best) {
            best = &t;
            continue;
        }
        float area = t.uiBounds.w * t.uiBounds.h, bestArea = best->uiBounds.w * best->uiBounds.h;
        Vector2 c = t.uiBounds.center(), bc = best->uiBounds.center();
        // Areas within 2 percent count as equal, so rounding does not decide. Against a best of
        // 10000, 10300 wins outright, while 10100 wins only by position: more than 1 unit higher
        // (y points up), or level within 1 unit and further left.
        if (area > bestArea * 1.02f) best = &t;
        else if (area >= bestArea * 0.98f && (c.y > bc.y + 1 || (std::fabs(c.y - bc.y) <= 1 && c.x < bc.x))) best = &t;
    }
    return best ? best->object : nullptr;
}

void UIFocus::EnterLayer() {
    bool bottom = !layer_.cover;
    Memory* m = MemoryOf(layer_.cover, bottom);
    GameObject* back = m ? m->focus.get() : nullptr;
    // A remembered widget is used only if it is still a target of the layer; one that was disabled
    // or hidden since falls through to the default.
    if (Find(back)) {
        Focus(back);
        layerAge_ = activateGrace;  // a layer coming back takes a press at once
        return;
    }
    // Restarts the grace period in which Update ignores confirm presses. This also happens when
    // the focused widget drops out of a layer that stays open.
    layerAge_ = 0;
    Focus(DefaultTarget());
}

bool UIFocus::SetFocus(GameObject* target, std::string* error) {
    // The target is checked against the layer as it is now, not as it was at the last Update.
    Refresh();
    if (!Find(target)) {
        if (error) *error = "\"" + UIPath::Of(target) + "\" is not focusable (not an enabled, visible button, slider or stepper of the top panel)";
        return false;
    }
    Focus(target);
    highlight_ = true;
    BringIntoView(target);
    return true;
}

void UIFocus::BringIntoView(GameObject* go) {
    // Entries of a centring list (the worlds) come to the middle.
    Transform* parent = go->transform()->parent();
    auto* centre = parent ? parent->gameObject()->GetComponent<UICenterOnChild>() : nullptr;
    if (centre && centre->isActiveAndEnabled()) {
        if (centre->centeredObject() != go) centre->CenterOn(go->transform());
        return;
    }
    // A vertical list scrolls just far enough to show the whole entry.
    auto* sv = go->GetComponentInParent<UIScrollView>();
    auto* clip = sv ? sv->gameObject()->GetComponent<UIPanel>() : nullptr;
    const UIFocusTarget* t = Find(go);
    if (!sv || !sv->isActiveAndEnabled() || !sv->canMoveVertically() || !clip || !clip->clipped() || !t) return;
    Transform* view = sv->transform();
    engine::Rect local = clip->LocalClipRect();
    Affine2D toUi = UIRoot::ToUi(view);
    // The larger and smaller of the two converted edges are taken because a flipped transform
    // would swap them.
    float top = std::max(toUi.Apply({0, local.y + local.h}).y, toUi.Apply({0, local.y}).y);
    float bottom = std::min(toUi.Apply({0, local.y + local.h}).y, toUi.Apply({0, local.y}).y);
    const engine::Rect& b = t->uiBounds;
    constexpr float kMargin = 8;
    float dy = 0;
    // With the view's top at 100 and an entry reaching 120, dy is 100 - 120 - 8 = -28, which moves
    // the content down. An entry too tall for the view is aligned by its top, as that test comes
    // first.
    if (b.y + b.h > top) dy = top - (b.y + b.h) - kMargin;
    else if (b.y < bottom) dy = bottom - b.y + kMargin;
    if (dy == 0) return;
    Affine2D parentToUi = view->parent() ? UIRoot::ToUi(view->parent()) : Affine2D{};
    // dy is in widget space, but localPosition is in the parent's space, so the move is converted
    // as a vector before it is added.
    Vector2 move = parentToUi.Inverse().ApplyVector({0, dy});
    sv->SpringTo(Vector2{view->localPosition.x, view->localPosition.y} + move, sv->springStrength);
}

bool UIFocus::Adjust(int direction) {
    GameObject* go = focused_.get();
    if (!go) return false;
    if (auto* s = go->GetComponent<UISlider>(); s && s->isActiveAndEnabled()) {
        // Five steps have four gaps, so one press moves the value by 0.25. A slider without steps
        // moves by sliderStep.
        float step = s->numberOfSteps > 1 ? 1.0f / static_cast<float>(s->numberOfSteps - 1) : sliderStep;
        s->SetValue(s->value() + step * static_cast<float>(direction));
        // True means the press was used, even if the value was already at its end, so left and
        // right do not leave a slider or stepper.
        return true;
    }
    if (auto* st = go->GetComponent<UIStepper>(); st && st->isActiveAndEnabled()) {
        st->Step(direction);
        return true;
    }
    return false;
}

void UIFocus::Steer(UIFocusDirection direction) {
    highlight_ = true;
    // With no valid focus the first press only shows where the focus starts; it does not move on
    // from there.
    if (!Find(focused_.get())) {
        EnterLayer();
        return;
    }
    if (direction == UIFocusDirection::Left && Adjust(-1)) return;
    if (direction == UIFocusDirection::Right && Adjust(1)) return;
    const UIFocusTarget* from = Find(focused_.get());
    std::vector<engine::Rect> rects;
    rects.reserve(layer_.targets.size());
    // rects keeps the order of the targets, so the index Next returns can be used on
    // layer_.targets directly.
    for (const UIFocusTarget& t : layer_.targets) rects.push_back(t.uiBounds);
    int next = UISpatialNavigation::Next(from->uiBounds, direction, rects);
    if (next < 0) return;
    GameObject* go = layer_.targets[static_cast<size_t>(next)].object;
    Focus(go);
    BringIntoView(go);
}

void UIFocus::Move(UIFocusDirection direction) {
    Refresh();
    if (hasLayer_ && layer_.navigable) Steer(direction);
}

void UIFocus::Activate() {
    Refresh();
    GameObject* go = focused_.get();
    if (!go) return;
    highlight_ = true;
    if (auto* st = go->GetComponent<UIStepper>(); st && st->isActiveAndEnabled()) {
        // Confirm on a stepper goes one step forward. A focused slider without a button does
        // nothing on confirm except show the highlight.
        st->Step(1);
        return;
    }
    if (go->GetComponent<UIButton>()) ui_.Press(go, nullptr);
}

void UIFocus::ReadDirection() {
    int held = HeldDirection(stickDeadZone);
    // A new direction steers at once and restarts the timer, also when changing from one direction
    // straight to another.
    if (held != heldDirection_) {
        heldDirection_ = held;
        heldFor_ = 0;
        nextRepeat_ = repeatDelay;
        if (held != kNone) Steer(static_cast<UIFocusDirection>(held));
        return;
    }
    if (held == kNone) return;
    // Unscaled: a paused run stands still, its pause panel does not.
    heldFor_ += Time::unscaledDeltaTime();
    // With a delay of 0.4 and an interval of 0.1, a frame that brings heldFor_ to 0.55 steers
    // twice and leaves nextRepeat_ at 0.6. The lower limit of 0.01 keeps the loop finite when the
    // interval is zero.
    while (heldFor_ >= nextRepeat_) {
        nextRepeat_ += std::max(0.01f, repeatInterval);
        Steer(static_cast<UIFocusDirection>(held));
    }
}

void UIFocus::Refresh() {
    UIFocusLayer layer = ui_.FocusLayer();
    bool changed = !hasLayer_ || layer.cover.get() != layer_.cover.get() || layer.navigable != layer_.navigable;
    // Only a cover that is no longer active loses its memory. A panel merely covered by another
    // one keeps it and gets its focus back later.
    if (changed && hasLayer_ && layer_.cover && !layer_.cover->activeInHierarchy()) {
        // The panel closed: when it opens again it starts afresh.
        GameObject* gone = layer_.cover.get();
        std::erase_if(memory_, [gone](const Memory& m) { return !m.bottom && (!m.cover || m.cover.get() == gone); });
    }
    layer_ = std::move(layer);
    hasLayer_ = true;
    if (!layer_.navigable || layer_.targets.empty()) {
        // Set directly and not through Focus, so the layer's memory survives while it cannot be
        // navigated.
        focused_ = nullptr;
        return;
    }
    if (changed || !Find(focused_.get())) EnterLayer();
}

void UIFocus::Update() {
    Refresh();
    layerAge_ += Time::unscaledDeltaTime();
    bool live = layer_.navigable && !layer_.targets.empty();
    // Escape counts as back even when nothing can be focused, while pad B needs a live layer.
    back_ = Input::GetKeyDown("escape") || (live && AnyPadDown("b"));
    backTaken_ = false;
    // The panel under the focus may answer the back itself.
    if (back_ && live && layer_.cover)
        if (auto* handler = layer_.cover->GetComponentInParent<UIBackHandler>(); handler && handler->isActiveAndEnabled()) {
            // Both flags are settled before Invoke, so code called by onBack already sees the back
            // as taken.
            back_ = false;
            backTaken_ = true;
            handler->onBack.Invoke();
        }
    if (!live) {
        // Forgetting the direction and the hover makes both count as new once a layer is live
        // again.
        heldDirection_ = kNone;
        lastHover_ = nullptr;
        return;
    }
    if (InputSystem* input = InputSystem::instance())
        for (const InputEvent& e : input->framePointerEvents()) {
            // Scripted presses are skipped so that they do not hide the highlight. A real press
            // hides it wherever it lands, but moves the focus only when it hits a target.
            if (e.type != InputEventType::PointerDown || e.pointerId == kScriptPressPointerId) continue;
            highlight_ = false;
            if (GameObject* pressed = ui_.pressedObject(e.pointerId); Find(pressed)) Focus(pressed);
        }
    GameObject* hover = ui_.hoveredObject();
    // Only a change of hover moves the focus; a mouse at rest over a button would otherwise pull
    // it back from the keys every frame.
    if (hover != lastHover_.get()) {
        lastHover_ = hover;
        if (Find(hover)) Focus(hover);
    }
    // Directions come before confirm, so when both arrive in one frame the confirm acts on the
    // newly focused widget.
    ReadDirection();
    // A panel that just opened ignores a press meant for what was there before (a jump).
    if (ActivateDown() && layerAge_ >= activateGrace) Activate();
}

}  // namespace engine
