#pragma once
// Small helpers for screens built in code: a positioned node, and a sized sprite on one.
#include <string>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Transform;
class UISprite;

GameObject* UINode(Transform* parent, const std::string& name, Vector2 pos = {});
UISprite* UISpriteNode(Transform* parent, const std::string& name, const std::string& sprite, Vector2 pos,
                       Vector2 size, int depth);

}  // namespace engine
