/*
 * Lets the player rebind controls: a click on a row starts listening, and the next accepted key,
 * pad button or trigger becomes the binding. Listen, Cancel, ResetToDefaults and Update share
 * listening_, which holds the action waiting for input or -1 for none, and each calls Refresh
 * after changing it. BuildControlsPage creates the panel with one row per rebindable action, and
 * Refresh fills in the texts from ControlBindings.
 */
#include "screens/ControlsPage.h"

#include <string>

#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyNames.h"
#include "engine/ui/UIButton.h"
#include "screens/MenuUI.h"
#include "screens/MenuWidgets.h"

namespace screens {
using namespace engine;
using input::ControlAction;
using input::ControlBindings;
namespace mw = menuwidgets;

namespace {
const Color kGold = Color::FromBytes(255, 214, 90);
const Color kPale = Color::FromBytes(220, 224, 240);
const Color kListening = Color::FromBytes(255, 214, 90);
constexpr float kTriggerPressed = 0.5f;
const char* const kTriggers[2] = {"lefttrigger", "righttrigger"};

// Rows from the top of the frame down; the entry spans the keyboard and gamepad columns.
constexpr float kFirstRowY = 180, kRowStep = 35, kEntryHeight = 32;
// The keys and pad offsets count from the centre of the entry button, so the headings add kEntryX:
// 175 - 165 = 10 and 175 + 175 = 350.
constexpr float kCaptionX = -345, kEntryX = 175, kKeysX = -165, kPadX = 175;
}  // namespace

void ControlsPage::OnEnable() {
    // Reopening the page drops a listening left from the last visit.
    listening_ = -1;
    Refresh();
}

void ControlsPage::Listen(ControlAction action) {
    listening_ = static_cast<int>(action);
    // The press that opened the listening (Enter, a pad's A) must not bind itself.
    listenFrame_ = Time::frameCount();
    // Marking both triggers as held means one already pulled does not count as a new press.
    for (int i = 0; i < 2; ++i) triggerWasHeld_[i] = true;
    Refresh();
}

void ControlsPage::Cancel() {
    if (listening_ < 0) return;
    listening_ = -1;
    // The frame is noted so that cancelledThisFrame can tell others that this frame's cancel was
    // already used here.
    cancelFrame_ = Time::frameCount();
    Refresh();
}

bool ControlsPage::cancelledThisFrame() const { return cancelFrame_ == Time::frameCount(); }

void ControlsPage::ResetToDefaults() {
    listening_ = -1;
    ControlBindings::Reset();
    Refresh();
}

void ControlsPage::Refresh() {
    // All rows are rewritten, since the row that stops waiting needs its texts back as well. The
    // waiting row shows the prompt in place of both texts.
    for (const Row& r : rows) {
        const input::ControlBinding& b = ControlBindings::Of(r.action);
        bool waiting = listening_ == static_cast<int>(r.action);
        if (r.keys) r.keys->text = waiting ? "" : ControlBindings::KeysText(b);
        if (r.pad) r.pad->text = waiting ? "" : ControlBindings::PadText(b);
        if (r.prompt) r.prompt->text = waiting ? "[b]" + data::GameData::GetText("pressnewkey") : "";
    }
}

void ControlsPage::Update() {
    // Triggers are axes: a press is the frame they pass half travel.
    bool triggerPressed[2] = {};
    // The triggers are followed even when nothing is listening, so the held state is current when
    // it matters. The pads are merged: pulling a trigger on a second pad while the first holds the
    // same one is no new press.
    for (int t = 0; t < 2; ++t) {
        bool held = false;
        for (int i = 0; i < Input::gamepadCount(); ++i)
            if (const GamepadState* pad = Input::GetGamepad(i)) held = held || pad->GetAxis(kTriggers[t]) > kTriggerPressed;
        triggerPressed[t] = held && !triggerWasHeld_[t];
        triggerWasHeld_[t] = held;
    }
    // With "<=" the frame that opened the listening is skipped, and binding can start on the next
    // one.
    if (listening_ < 0 || Time::frameCount() <= listenFrame_) return;
    auto action = static_cast<ControlAction>(listening_);
    // Escape is tested before the other keys, so here it cancels and is not offered as a binding.
    if (Input::GetKeyDown("escape")) return Cancel();
    bool bound = false;
    if (InputSystem* in = InputSystem::instance())
        for (int32_t key : in->heldKeys())
            if (!bound && in->GetKeyDown(key)) {
                std::string name = KeyNames::NameOf(key);
                // A key without a name, or one BindKey refuses, leaves bound false and the page
                // goes on listening. Keys are tried first, then pad buttons, then triggers, and
                // the first success ends the search.
                bound = !name.empty() && ControlBindings::BindKey(action, name);
            }
    for (int i = 0; !bound && i < Input::gamepadCount(); ++i) {
        const GamepadState* pad = Input::GetGamepad(i);
        if (!pad) continue;
        for (int b = 0; !bound && b < GamepadState::kButtons; ++b)
            if (pad->down[b]) {
                std::string name = GamepadState::ButtonName(b);
                bound = !name.empty() && ControlBindings::BindPad(action, name);
            }
    }
    for (int t = 0; !bound && t < 2; ++t)
        if (triggerPressed[t]) bound = ControlBindings::BindPad(action, kTriggers[t]);
    if (!bound) return;
    listening_ = -1;
    Refresh();
}

GameObject* BuildControlsPage(Transform* root, MenuUI* ui) {
    GameObject* panel = mw::PanelRoot(root, "KeysPanel", 55);
    Transform* k = panel->transform();
    auto* page = panel->AddComponent<ControlsPage>();
    Ref<ControlsPage> ref = page;
    // The frame's top stays under the ad banner's strip.
    mw::Frame(k, "Frame", {0, -22}, {1100, 636}, 1);
    mw::Caption(k, "Title", "keymapping", {0, 266}, {600, 52}, 40, kGold);
    mw::Caption(k, "HeadKeyboard", "keyboard", {kEntryX + kKeysX, 218}, {300, 36}, 26, kGold);
    mw::Caption(k, "HeadGamepad", "gamepad", {kEntryX + kPadX, 218}, {280, 36}, 26, kGold);
    float y = kFirstRowY;
    for (const input::ControlBinding& b : ControlBindings::Defaults()) {
        // Skipped actions take no space, as y moves down only after a row is built.
        if (!ControlBindings::Rebindable(b)) continue;
        ControlAction action = b.action;
        mw::Caption(k, "Action" + b.id, b.caption, {kCaptionX, y}, {330, kEntryHeight}, 22, kPale, "");
        // The action is captured by value, so each button keeps its own.
        UIButton* entry = mw::Button(k, "Bind" + b.id, "button blue", {kEntryX, y}, {660, kEntryHeight},
                                     [ref, action] { if (ref) ref->Listen(action); });
        // The labels start empty because OnEnable calls Refresh when the panel is shown.
        ControlsPage::Row row{action, nullptr, nullptr, nullptr};
        row.keys = mw::Label(entry->transform(), "Keys", "", {kKeysX, 0}, {300, kEntryHeight - 4}, 22);
        row.pad = mw::Label(entry->transform(), "Pad", "", {kPadX, 0}, {280, kEntryHeight - 4}, 22);
        row.prompt = mw::Label(entry->transform(), "Prompt", "", {0, 0}, {640, kEntryHeight - 4}, 22, kListening);
        page->rows.push_back(row);
        // Row centres run 180, 145, 110 and so on. The thirteenth would be at -240 and end at
        // -256, just above the bottom buttons, which start at -268; a fourteenth would overlap
        // them.
        y -= kRowStep;
    }
    mw::Button(k, "ButtonResetKeys", "button purple", {-170, -300}, {360, 64}, [ref] { if (ref) ref->ResetToDefaults(); },
               "resetcontrols", 26);
    // The menu is captured as a plain pointer and must outlive this panel.
    mw::Button(k, "ButtonCloseKeys", "button red", {190, -300}, {250, 64}, [ui] { ui->HideKeys(); }, "back", 28);
    panel->SetActive(false);
    return panel;
}

}  // namespace screens
