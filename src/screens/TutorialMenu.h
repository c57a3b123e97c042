#pragma once
// Dims the menu for a first-time player: every button but the way into the first level is
// greyed out and does not take presses, the world list does not scroll, and the coin display
// fades, until the first tutorial is done. The way in also answers Confirm (Return, pad A), so a
// player without a pointer gets into the tutorial.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIWidget.h"

namespace engine { class UIButton; class UIScrollView; }

namespace screens {

class TutorialMenu : public engine::Component {
public:
    std::vector<engine::Ref<engine::UIWidget>> tutWidget;
    std::vector<engine::Ref<engine::GameObject>> masks;
    engine::Ref<engine::UIScrollView> scrview;
    engine::Ref<engine::UIButton> way;
    bool dimmed = false;

    void Start() override;
    void Update() override;
    void StartTutorial();
    void StopTutorial();

private:
    bool confirmHeld_ = false;
};

}  // namespace screens
