#pragma once
// The builders of the menu scene's panels. Each makes its widgets under the menu's UI root and
// fills the menu controller's fields.
namespace engine {
class Transform;
}

namespace screens {

class MenuUI;

void BuildMenuMainPanel(engine::Transform* root, MenuUI* ui);
void BuildMenuLevelPanels(engine::Transform* root, MenuUI* ui);
void BuildMenuOptionsPanels(engine::Transform* root, MenuUI* ui);
void BuildMenuDailyPanel(engine::Transform* root, MenuUI* ui);
void BuildMenuHeroShop(engine::Transform* root, MenuUI* ui);
// The coin counter above every panel.
void BuildMenuCoinBar(engine::Transform* root);

}  // namespace screens
