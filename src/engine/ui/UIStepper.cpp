#include "engine/ui/UIStepper.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UISystem.h"

namespace engine {

void UIStepper::Awake() { UICollider::Ensure(gameObject()); }

void UIStepper::SetArrows(UIButton* previousArrow, UIButton* nextArrow) {
    previous = previousArrow;
    next = nextArrow;
    for (UIButton* b : {previousArrow, nextArrow})
        if (b) b->keyFocus = false;
}

bool UIStepper::Step(int direction) {
    UIButton* arrow = direction < 0 ? previous.get() : next.get();
    UISystem* ui = UISystem::instance();
    if (!arrow || !arrow->isActiveAndEnabled() || !arrow->isEnabled() || !ui) return false;
    // Through the arrow's own press, so it shows pressed and plays what its click plays.
    return ui->Press(arrow->gameObject(), nullptr);
}

}  // namespace engine
