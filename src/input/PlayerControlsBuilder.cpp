/*
 * Builds the touch controls as a tree of UI nodes and connects them to one InputController. Local
 * helpers make an anchored node, a sprite, a stick or a hold button; the builder places these
 * along the screen edges and stores in the controller the pieces it needs to reach. Button presses
 * and releases travel through callbacks to the controller, with the pointer id turned into a
 * device on a press. The visibility component comes last, because it is given the sticks and
 * buttons created before it.
 */
#include "input/PlayerControlsBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UIEventTrigger.h"
#include "engine/ui/UISprite.h"
#include "input/InputController.h"
#include "input/TouchControlsVisibility.h"
#include "input/TouchToAttack.h"

namespace input {
using namespace engine;

namespace {
constexpr int kPadDepth = -10;  // under every other widget of the HUD

// The node has no widget of its own: it ties its children to one side of the screen, and their
// positions count from that point plus the offset.
GameObject* Anchored(const char* name, Transform* parent, UIPivot side, Vector2 offset) {
    GameObject* go = GameObject::Create(name, parent);
    auto* a = go->AddComponent<UIAnchor>();
    a->side = side;
    a->pixelOffset = offset;
    return go;
}

UISprite* Sprite(Transform* parent, const char* name, const char* sprite, Vector2 pos, Vector2 size, int depth) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localPosition = {pos.x, pos.y, 0};
    auto* s = go->AddComponent<UISprite>();
    s->spriteName = sprite;
    s->SetSize(size);
    s->depth = depth;
    return s;
}

// The base sprite carries the collider and the stick component, so a press anywhere on it reaches
// the stick. The knob is a child of the base, one depth higher, and 45% of its size: a base of 250
// gives a knob of 112.5.
CanvasCustomJoyStick* Stick(Transform* parent, const char* name, UIPivot side, Vector2 offset, float base,
                            float radius) {
    GameObject* at = Anchored(name, parent, side, offset);
    UISprite* bg = Sprite(at->transform(), "Base", "joystick base", {}, {base, base}, 1);
    bg->color = Color(1, 1, 1, 0.8f);
    UICollider::Ensure(bg->gameObject());
    UISprite* knob = Sprite(bg->transform(), "Knob", "joystick knob", {}, {base * 0.45f, base * 0.45f}, 2);
    auto* stick = bg->gameObject()->AddComponent<CanvasCustomJoyStick>();
    stick->joyBackground = bg;
    stick->joyButton = knob;
    stick->radius = radius;
    return stick;
}

// A button that acts while held: press and release each have their action.
UIEventTrigger* HoldButton(Transform* parent, const char* name, const char* sprite, Vector2 pos, float size) {
    // Depth 3 keeps buttons above the stick sprites, which use 1 and 2.
    UISprite* s = Sprite(parent, name, sprite, pos, {size, size}, 3);
    s->color = Color(1, 1, 1, 0.85f);
    UICollider::Ensure(s->gameObject());
    return s->gameObject()->AddComponent<UIEventTrigger>();
}
}  // namespace

InputController* BuildPlayerControls(Transform* controls, Transform* controllerHost) {
    auto* c = controllerHost->gameObject()->AddComponent<InputController>();
    // The controller lives on another object than the buttons, so either can go first. The
    // callbacks hold this Ref and test it, and a press after the controller is gone does nothing.
    Ref<InputController> ref = c;

    // The touch pad covers the right half of the window, under the buttons placed on it.
    GameObject* padAt = Anchored("TouchPad", controls, UIPivot::Right, {-400, 0});
    auto* pad = padAt->AddComponent<UIWidget>();
    // With its centre 400 inside the right edge, a width of 800 reaches from that edge to 800
    // inside it.
    pad->SetSize({800, 2000});
    pad->depth = kPadDepth;
    UICollider::Ensure(padAt);
    // Setting the controller here spares the pad its search on the first press.
    padAt->AddComponent<TouchToAttack>()->c = c;
    c->touchAttackPad = padAt;

    c->movementJoystick = Stick(controls, "MoveStick", UIPivot::BottomLeft, {190, 180}, 250, 75);
    c->attackJoystick = Stick(controls, "AttackStick", UIPivot::BottomRight, {-150, 150}, 190, 60);

    // The button scheme: left and right push the movement stick, up jumps, down toggles a crouch.
    GameObject* buttons = Anchored("MoveButtons", controls, UIPivot::BottomLeft, {0, 0});
    // The group shares its corner with the movement stick: the stick's base covers x 65 to 315,
    // the left button 30 to 160. It is therefore handed over as one object.
    c->buttonGroup = buttons;
    UIEventTrigger* left = HoldButton(buttons->transform(), "ButtonLeft", "left", {95, 95}, 130);
    left->onPress.Add([ref](const PointerEvent& e) { if (ref) ref->ButtonLeft(InputController::PointerDevice(e.pointerId)); });
    // A release carries no direction; left and right end in the same stop call.
    left->onRelease.Add([ref](const PointerEvent&) { if (ref) ref->StopButtonMove(); });
    UIEventTrigger* right = HoldButton(buttons->transform(), "ButtonRight", "right", {245, 95}, 130);
    right->onPress.Add([ref](const PointerEvent& e) { if (ref) ref->ButtonRight(InputController::PointerDevice(e.pointerId)); });
    right->onRelease.Add([ref](const PointerEvent&) { if (ref) ref->StopButtonMove(); });
    UIEventTrigger* up = HoldButton(buttons->transform(), "ButtonUp", "up", {170, 235}, 110);
    // Up and down act on the press alone, so no release is hooked.
    up->onPress.Add([ref](const PointerEvent& e) { if (ref) ref->ButtonUp(InputController::PointerDevice(e.pointerId)); });
    UIEventTrigger* down = HoldButton(buttons->transform(), "ButtonDown", "left", {395, 95}, 110);
    down->onPress.Add([ref](const PointerEvent& e) { if (ref) ref->ButtonDown(InputController::PointerDevice(e.pointerId)); });
    c->sprDown = down->gameObject()->GetComponent<UISprite>();

    // Jump and block sit by the attack stick.
    GameObject* actions = Anchored("Actions", controls, UIPivot::BottomRight, {0, 0});
    // From the bottom right corner a negative x leads into the screen. Jump covers y 30 to 150 and
    // block 170 to 280, which leaves 20 between them.
    UIEventTrigger* jump = HoldButton(actions->transform(), "ButtonJump", "up", {-330, 90}, 120);
    jump->onPress.Add([ref](const PointerEvent& e) { if (ref) ref->Jump(InputController::PointerDevice(e.pointerId)); });
    UIEventTrigger* block = HoldButton(actions->transform(), "ButtonBlock", "hand", {-330, 225}, 110);
    block->onPress.Add([ref](const PointerEvent& e) { if (ref) ref->Block(InputController::PointerDevice(e.pointerId)); });
    block->onRelease.Add([ref](const PointerEvent&) { if (ref) ref->EndBlock(); });

    // The sticks and buttons fade away while keys or a pad play; the invisible pad stays.
    auto* touch = controllerHost->gameObject()->AddComponent<TouchControlsVisibility>();
    // Fill the groups before the component's Start runs, since it collects their widgets once. The
    // touch pad is left out of both lists.
    touch->groups = {c->movementJoystick->gameObject(), c->attackJoystick->gameObject(), buttons, actions};
    touch->targets = {c->movementJoystick->joyBackground, c->attackJoystick->joyBackground};
    for (UIEventTrigger* b : {left, right, up, down, jump, block})
        touch->targets.push_back(b->gameObject()->GetComponent<UISprite>());
    c->touchVisibility = touch;
    return c;
}

}  // namespace input
