/*
 * Each enabling activates one randomly drawn child of the figure group and switches the others
 * off, while shop requests pass to the menu controller if it exists.
 */
#include "screens/RandomFigurePicker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "screens/MenuUI.h"

namespace screens {

void RandomFigurePicker::OnEnable() {
    if (!figureGroup) return;
    const auto& kids = figureGroup->children();
    if (kids.empty()) return;
    shown = engine::Random::Range(0, static_cast<int>(kids.size()));
    for (size_t i = 0; i < kids.size(); ++i) kids[i]->gameObject()->SetActive(static_cast<int>(i) == shown);
}

void RandomFigurePicker::OpenShop() {
    if (auto* m = MenuUI::instance.get()) m->ShopHeroes();
}

}  // namespace screens
