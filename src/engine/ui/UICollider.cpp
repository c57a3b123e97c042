/*
 * Reuses a collider already on the object, so repeated calls add no second.
 */
#include "engine/ui/UICollider.h"

#include "engine/core/GameObject.h"

namespace engine {

UICollider* UICollider::Ensure(GameObject* go) {
    if (auto* c = go->GetComponent<UICollider>()) return c;
    return go->AddComponent<UICollider>();
}

}  // namespace engine
