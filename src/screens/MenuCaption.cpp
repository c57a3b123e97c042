/*
 * Rebuilds caption texts from their language keys, for one label or a whole tree; an object
 * without a UILabel or a null root is passed over.
 */
#include "screens/MenuCaption.h"

#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"

namespace screens {

void MenuCaption::Refresh() {
    if (auto* l = gameObject()->GetComponent<engine::UILabel>()) l->text = prefix + data::GameData::GetText(key) + suffix;
}

void MenuCaption::RefreshAll(engine::Transform* root) {
    if (!root) return;
    for (MenuCaption* c : root->gameObject()->GetComponentsInChildren<MenuCaption>(true)) c->Refresh();
}

}  // namespace screens
