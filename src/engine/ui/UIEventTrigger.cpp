/*
 * Makes sure the object has a collider for pointers to hit.
 */
#include "engine/ui/UIEventTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UICollider.h"

namespace engine {

void UIEventTrigger::Awake() { UICollider::Ensure(gameObject()); }

}  // namespace engine
