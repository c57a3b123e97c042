#include "app/GalleryScene.h"
#include "engine/core/GameObject.h"
#include "engine/ui/GalleryWidgets.h"
#include "engine/ui/UIRoot.h"

namespace app {

// The UI toolkit's widgets, under their own root over the drawing board.
void AddGalleryWidgets(engine::Scene&) {
    engine::GameObject* root = engine::GameObject::Create("UI");
    root->AddComponent<engine::UIRoot>();
    engine::AddGalleryWidgets(root);
}

}  // namespace app
