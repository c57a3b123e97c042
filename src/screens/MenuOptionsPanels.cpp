/*
 * Builds the options panel and the quit question, and has the keys and display pages built between
 * them. The widgets that the controller works with later are stored in its fields, and the
 * callbacks hold the bare MenuUI pointer, so the controller has to live as long as the buttons do.
 * The options and quit panels are left inactive at the end, and MenuUI shows them on demand. The
 * rows hold no settings of their own here: MenuUI fills them in when the options open.
 */
#include <string>

#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIFocusStart.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "screens/ControlsPage.h"
#include "screens/DisplayOptionsPanel.h"
#include "engine/ui/UIStepper.h"
#include "screens/MenuPanels.h"
#include "screens/MenuUI.h"
#include "screens/MenuWidgets.h"

namespace screens {
using namespace engine;
namespace mw = menuwidgets;

namespace {
const Color kGold = Color::FromBytes(255, 214, 90);
const Color kPale = Color::FromBytes(220, 224, 240);

// Nests the fill and the thumb under the bar, so moving the bar moves the whole slider. The thumb
// starts at x 185, half of the fill's width of 370, which is the right end of the track.
UISlider* Slider(Transform* parent, const std::string& name, Vector2 pos, std::function<void()> onChange) {
    UISprite* back = mw::Sprite(parent, name, "bar bg", pos, {380, 30}, 3);
    UISprite* fill = mw::Sprite(back->transform(), "Fill", "bar fill", {0, 0}, {370, 22}, 4);
    fill->type = UISpriteType::Filled;
    UISprite* thumb = mw::Sprite(back->transform(), "Thumb", "joystick knob", {185, 0}, {48, 48}, 5);
    auto* s = back->gameObject()->AddComponent<UISlider>();
    s->foregroundWidget = fill;
    s->thumb = thumb->transform();
    // The value that the slider passes is dropped: the callbacks read it back from the slider
    // stored in the controller.
    s->onChange.Add([cb = std::move(onChange)](float) { cb(); });
    return s;
}

// A row caption on the left of the options frame.
void RowCaption(Transform* t, const std::string& name, const std::string& key, float y) {
    mw::Caption(t, name, key, {-250, y}, {260, 44}, 30, kPale);
}

// "< value >" stepper.
UILabel* Stepper(Transform* t, const std::string& name, float y, std::function<void()> prev, std::function<void()> next) {
    // The arrows at x 20 and 320 stand 150 to either side of the value label at 170. Move one of
    // the three and the row is no longer even.
    UIButton* l = mw::Button(t, "ButtonPrev" + name, "button blue", {20, y}, {64, 58}, std::move(prev));
    mw::Sprite(l->transform(), "Arrow", "left", {0, 0}, {34, 34}, 4);
    UIButton* r = mw::Button(t, "ButtonNext" + name, "button blue", {320, y}, {64, 58}, std::move(next));
    mw::Sprite(r->transform(), "Arrow", "right", {0, 0}, {34, 34}, 4);
    // The label starts empty; MenuUI::RefreshOptionLabels writes its text when the options open
    // and after each step.
    UILabel* value = mw::Label(t, name, "", {170, y}, {220, 48}, 30, Color::white());
    // One key stop for the row: left and right step it.
    value->gameObject()->AddComponent<UIStepper>()->SetArrows(l, r);
    return value;
}
}  // namespace

// The five rows are 85 units apart, at y 180, 95, 10, -75 and -160. A caption and its control are
// placed by separate calls, so both need the same y when a row moves.
void BuildMenuOptionsPanels(Transform* root, MenuUI* ui) {
    GameObject* panel = mw::PanelRoot(root, "OptionsPanel", 50);
    ui->optionsPanel = panel;
    Transform* t = panel->transform();
    mw::Frame(t, "Frame", {0, 0}, {820, 640}, 1);
    mw::Caption(t, "Title", "options", {0, 270}, {500, 60}, 46, kGold);
    RowCaption(t, "SoundCaption", "sound", 180);
    ui->slideSound = Slider(t, "SliderSound", {170, 180}, [ui] { ui->UpdateSound(); });
    ui->slideSound->gameObject()->AddComponent<UIFocusStart>();  // keys start on the first row
    RowCaption(t, "MusicCaption", "music", 95);
    ui->slideMusic = Slider(t, "SliderMusic", {170, 95}, [ui] { ui->UpdateMusic(); });
    RowCaption(t, "ParticlesCaption", "particles", 10);
    UIButton* sw = mw::Button(t, "ButtonParticles", "bar bg", {170, 10}, {130, 56}, [ui] { ui->Particles(); });
    // The knob sits left for off; the switch mirrors it to the right for on.
    GameObject* knobRoot = mw::Node(sw->transform(), "Switch");
    // The knob is offset inside its own parent because the flip acts on that parent: an x scale of
    // -1 takes -36 to 36. With the offset on the parent itself the flip would leave the knob where
    // it is.
    mw::Sprite(knobRoot->transform(), "Knob", "joystick knob", {-36, 0}, {52, 52}, 5);
    ui->onoroff = knobRoot->transform();
    RowCaption(t, "LanguageCaption", "language", -75);
    ui->lbLanguage = Stepper(t, "Language", -75, [ui] { ui->PrevLanguage(); }, [ui] { ui->NextLanguage(); });
    RowCaption(t, "ControlCaption", "control", -160);
    ui->lbControl = Stepper(t, "Control", -160, [ui] { ui->PrevControl(); }, [ui] { ui->NextControl(); });
    mw::Button(t, "ButtonKeys", "button purple", {-255, -260}, {270, 72}, [ui] { ui->ShowKeys(); }, "keymapping", 26);
    mw::Button(t, "ButtonDisplay", "button purple", {25, -260}, {270, 72}, [ui] { ui->ShowDisplay(); }, "display", 26);
    mw::Button(t, "ButtonCloseOptions", "button red", {280, -260}, {200, 72}, [ui] { ui->HideOptions(); }, "back", 28);
    panel->SetActive(false);

    ui->keysPanel = BuildControlsPage(root, ui);
    // The controller keeps the page component as well as the panel, since HideKeys has to ask it
    // whether it is listening for a key before closing anything.
    ui->controlsPage = ui->keysPanel->GetComponent<ControlsPage>();
    ui->displayPanel = BuildDisplayOptionsPanel(root, ui);

    // Escape on the main panel asks first.
    GameObject* quit = mw::PanelRoot(root, "QuitPanel", 95);
    ui->quitPanel = quit;
    Transform* q = quit->transform();
    mw::Frame(q, "Frame", {0, 0}, {560, 300}, 1);
    mw::Caption(q, "Question", "quitconfirm", {0, 60}, {480, 70}, 40, Color::white());
    mw::Button(q, "ButtonQuitYes", "button red", {-130, -70}, {220, 76}, [ui] { ui->Exit(); }, "yes", 30);
    // A stray Enter keeps the game open.
    mw::Button(q, "ButtonQuitNo", "button green", {130, -70}, {220, 76}, [ui] { ui->CancelQuit(); }, "no", 30)
        ->gameObject()
        ->AddComponent<UIFocusStart>();
    quit->SetActive(false);
}

}  // namespace screens
