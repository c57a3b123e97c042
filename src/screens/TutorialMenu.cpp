/*
 * Start decides whether the menu is locked: a player who has finished the first tutorial gets
 * SetTutorial(-1), anyone else goes through StartTutorial, which raises dimmed. StopTutorial
 * reverses the same set of changes, so a step added to one needs its counterpart in the other.
 * Update runs every frame but lets Confirm through only while dimmed is set.
 */
#include "screens/TutorialMenu.h"

#include <string>

#include "data/GameData.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIScrollView.h"
#include "input/ControlBindings.h"
#include "screens/CoinShowUI.h"
#include "services/BridgeController.h"

namespace screens {
using namespace engine;

namespace {
// Widgets without a UIButton are passed over, so tutWidget may mix buttons with pictures and
// captions.
void Press(UIWidget* w, bool on) {
    if (auto* button = w->gameObject()->GetComponent<UIButton>()) button->SetIsEnabled(on);
}
// Captions keep their own colour; only their alpha follows the dimming.
void Dim(UIWidget* w, bool dim) {
    float a = dim ? 80.0f / 255.0f : 1.0f;
    if (w->kind() == std::string("label")) w->SetAlpha(a);
    else w->color = Color(1, 1, 1, a);
}
void FadeCoins(bool faded) {
    if (CoinShowUI* coins = CoinShowUI::instance.get())
        for (UIWidget* w : coins->gameObject()->GetComponentsInChildren<UIWidget>(true)) w->SetAlpha(faded ? 0.3f : 1);
}
}  // namespace

void TutorialMenu::Start() {
    data::GameData* gd = data::GameData::instance();
    if (!gd) return;
    if (gd->DoneTutorialFirstTime()) gd->SetTutorial(-1);
    else StartTutorial();
}

void TutorialMenu::Update() {
    bool held = input::ControlBindings::Held(input::ControlAction::Confirm);
    // Only the frame in which Confirm goes down counts, so holding the key invokes way once and
    // not on every frame.
    bool pressed = held && !confirmHeld_;
    confirmHeld_ = held;
    if (pressed && dimmed && way && way->isEnabled() && way->gameObject()->activeInHierarchy()) way->onClick.Invoke();
}

void TutorialMenu::StartTutorial() {
    dimmed = true;
    for (auto& w : tutWidget) {
        if (!w) continue;
        Dim(w.get(), true);
        Press(w.get(), false);
    }
    for (auto& m : masks)
        if (m) m->SetActive(true);
    if (scrview) scrview->SetEnabled(false);
    FadeCoins(true);
    if (auto* bridge = services::BridgeController::instance())
        bridge->TrackingDataGame("tutorial_start", {services::Parameter("tutorial", 1)});
}

void TutorialMenu::StopTutorial() {
    dimmed = false;
    for (auto& w : tutWidget) {
        if (!w) continue;
        Dim(w.get(), false);
        Press(w.get(), true);
    }
    for (auto& m : masks)
        if (m) m->SetActive(false);
    if (scrview) scrview->SetEnabled(true);
    FadeCoins(false);
}

}  // namespace screens
