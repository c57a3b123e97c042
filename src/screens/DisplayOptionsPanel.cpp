/*
 * Builds the display settings page from a local table and runs it through two callbacks per row,
 * one reading the current value's language key and one changing the setting. A button press goes
 * to Step with the row's index, which changes the setting in GameConfig and then refreshes every
 * label. The rows hold no copy of a value, so showing the page again picks up changes made
 * elsewhere.
 */
#include "screens/DisplayOptionsPanel.h"

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "screens/MenuUI.h"
#include "screens/MenuWidgets.h"

namespace screens {
using namespace engine;
using data::GameConfig;
namespace mw = menuwidgets;

namespace {
const Color kGold = Color::FromBytes(255, 214, 90);
const Color kPale = Color::FromBytes(220, 224, 240);
// Six rows run from 180 down to -180. The last button's lower edge is at -209 and the close
// button's top at -224, so a seventh row at -252 would overlap it.
constexpr float kFirstRowY = 180, kRowStep = 72;

const char* TouchKey(int mode) {
    switch (mode) {
        case GameConfig::TOUCH_ALWAYS: return "touchalways";
        case GameConfig::TOUCH_NEVER: return "touchnever";
        // Covers the automatic mode and also any value outside the known ones.
        default: return "touchauto";
    }
}

// Dereferences without a check: Step and Refresh return early when there is no GameConfig, and row
// callbacks must be reached through them.
GameConfig& Config() { return *GameConfig::instance(); }
}  // namespace

void DisplayOptionsPanel::Step(size_t row) {
    if (row >= rows.size() || !GameConfig::instance()) return;
    rows[row].step();
    Refresh();
}

void DisplayOptionsPanel::Refresh() {
    if (!GameConfig::instance()) return;
    // text() yields a key rather than display text, so the lookup here follows the language in use
    // at each refresh.
    for (const Row& r : rows)
        if (r.value) r.value->text = "[b]" + data::GameData::GetText(r.text());
}

GameObject* BuildDisplayOptionsPanel(Transform* root, MenuUI* ui) {
    GameObject* panel = mw::PanelRoot(root, "DisplayPanel", 55);
    Transform* t = panel->transform();
    auto* page = panel->AddComponent<DisplayOptionsPanel>();
    Ref<DisplayOptionsPanel> ref = page;
    mw::Frame(t, "Frame", {0, 0}, {860, 640}, 1);
    mw::Caption(t, "Title", "display", {0, 270}, {600, 56}, 42, kGold);

    struct Setting {
        const char* name;
        const char* caption;
        std::function<std::string()> text;
        std::function<void()> step;
    };
    // Makes a two-state setting from a getter and setter. The step reads the setting at the moment
    // of the press and writes its opposite, and the function pointers are captured by value
    // because the callbacks outlive this function.
    auto OnOff = [](const char* name, const char* caption, bool (*get)(), void (*set)(bool)) {
        return Setting{name, caption, [get] { return std::string(get() ? "on" : "off"); }, [get, set] { set(!get()); }};
    };
    const Setting settings[] = {
        {"TouchControls", "touchcontrols", [] { return std::string(TouchKey(Config().TouchControls())); },
         [] { Config().StepTouchControls(1); }},
        OnOff("Fullscreen", "fullscreen", &GameConfig::Fullscreen, &GameConfig::SetFullscreen),
        OnOff("VSync", "vsync", &GameConfig::VSync, &GameConfig::SetVSync),
        OnOff("ScreenShake", "screenshake", &GameConfig::ScreenShake, &GameConfig::SetScreenShake),
        OnOff("FocusPause", "focuspause", &GameConfig::PauseOnFocusLoss, &GameConfig::SetPauseOnFocusLoss),
        OnOff("LargeText", "largetext", &GameConfig::LargeText, &GameConfig::SetLargeText),
    };
    float y = kFirstRowY;
    for (const Setting& s : settings) {
        // Taken before the push_back below, so it equals the new row's position. The button keeps
        // this index rather than a pointer, since growing the vector moves the rows.
        size_t index = page->rows.size();
        mw::Caption(t, std::string(s.name) + "Caption", s.caption, {-190, y}, {420, 44}, 28, kPale);
        UIButton* b = mw::Button(t, std::string("Button") + s.name, "button blue", {240, y}, {260, 58},
                                 [ref, index] { if (ref) ref->Step(index); });
        // Starts empty; OnEnable fills it through Refresh when the page is shown.
        UILabel* value = mw::Label(b->transform(), "Value", "", {0, 0}, {240, 44}, 28, Color::white());
        page->rows.push_back({value, s.text, s.step});
        y -= kRowStep;
    }
    mw::Button(t, "ButtonCloseDisplay", "button red", {0, -260}, {250, 72}, [ui] { ui->HideDisplay(); }, "back", 28);
    panel->SetActive(false);
    return panel;
}

}  // namespace screens
