#pragma once
// Key and pad navigation of the UI. One widget of the top-most focus layer holds the focus:
// the layer is the enabled, visible buttons, sliders and steppers above the highest dimmer (a
// widget with a tap area, on or off for the moment, that covers the screen and handles no
// pointers), or every such widget when nothing covers the screen and its root allows key
// navigation. Entries of a vertical or centring list count while scrolled away and scroll in
// when focused. A panel that opens takes the focus; when it closes, the layer below gets back
// the widget it had.
//
// Each frame (after pointer routing) arrows, WASD, the d-pad and the left stick move the focus
// to the nearest widget that way, repeating while held; Enter, Space and pad A press it as a
// click does; left and right change a focused slider or stepper. The mouse moves the focus by
// hovering. Escape, or pad B while a layer has the focus, is this frame's "back": a
// UIBackHandler of the focused panel answers it, else the screens do.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UISpatialNavigation.h"

namespace engine {

class GameObject;
class UISystem;

struct UIFocusTarget {
    GameObject* object = nullptr;
    engine::Rect uiBounds;    // widget space; a stepper's includes its arrows
    bool clippedOut = false;  // an entry of a list scrolled out of its window
};

struct UIFocusLayer {
    std::vector<UIFocusTarget> targets;  // top-most first
    Ref<GameObject> cover;               // the dimmer under the layer; null for the bottom layer
    bool navigable = false;              // keys act on it
};

class UIFocus {
public:
    explicit UIFocus(UISystem& ui) : ui_(ui) {}

    // Tuning (the game sets them from its data).
    float repeatDelay = 0.4f;      // seconds a direction is held before it repeats
    float repeatInterval = 0.12f;  // seconds between repeats
    float stickDeadZone = 0.5f;    // stick push below which it points nowhere
    float sliderStep = 0.1f;       // a continuous slider's change per press
    float activateGrace = 0.25f;   // seconds a new layer ignores Enter, Space and pad A

    GameObject* focused() const { return focused_.get(); }
    // Whether the focus frame is drawn: after key or pad use, until a pointer goes down.
    bool highlightShown() const { return highlight_ && focused_; }
    // This frame: Escape went down, or pad B while a layer has the focus, and no UIBackHandler
    // of the focused panel took it.
    bool backPressed() const { return back_; }
    // A UIBackHandler answered this frame's back.
    bool backTaken() const { return backTaken_; }
    // The live UI's backPressed() and backTaken(), false without a UI.
    static bool BackPressed();
    static bool BackTaken();

    // Focuses a widget of the current layer and shows the frame; false with a reason otherwise.
    bool SetFocus(GameObject* target, std::string* error);
    // The same as the keys do, for scripts and tests.
    void Move(UIFocusDirection direction);
    void Activate();

    // The frame's keys and pads; the UI calls it after routing pointers.
    void Update();

private:
    struct Memory {
        Ref<GameObject> cover;
        bool bottom = false;
        Ref<GameObject> focus;
    };
    void Refresh();  // the layer of this moment
    const UIFocusTarget* Find(GameObject* go) const;
    void Focus(GameObject* go);
    void EnterLayer();
    GameObject* DefaultTarget() const;
    Memory* MemoryOf(const Ref<GameObject>& cover, bool bottom);
    bool Adjust(int direction);  // a focused slider or stepper takes left and right
    void Steer(UIFocusDirection direction);
    void ReadDirection();
    void BringIntoView(GameObject* go);

    UISystem& ui_;
    Ref<GameObject> focused_;
    UIFocusLayer layer_;
    bool hasLayer_ = false;
    std::vector<Memory> memory_;
    Ref<GameObject> lastHover_;
    bool highlight_ = false;
    bool back_ = false;
    bool backTaken_ = false;
    int heldDirection_ = -1;  // a UIFocusDirection, -1 for none
    float heldFor_ = 0;
    float nextRepeat_ = 0;
    float layerAge_ = 0;
};

}  // namespace engine
