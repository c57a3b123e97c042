/*
 * Builds nodes in code: one helper creates an object under the parent at a local position with z
 * 0, and the other adds a sprite to such a node and returns the component.
 */
#include "engine/ui/UIBuild.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UISprite.h"

namespace engine {

GameObject* UINode(Transform* parent, const std::string& name, Vector2 pos) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localPosition = {pos.x, pos.y, 0};
    return go;
}

UISprite* UISpriteNode(Transform* parent, const std::string& name, const std::string& sprite, Vector2 pos,
                       Vector2 size, int depth) {
    auto* s = UINode(parent, name, pos)->AddComponent<UISprite>();
    s->spriteName = sprite;
    s->SetSize(size);
    s->depth = depth;
    return s;
}

}  // namespace engine
