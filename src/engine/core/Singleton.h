#pragma once
// The game's `instance` pattern: the first copy registers itself; a second copy (met when the
// scene that made it loads again) destroys its own scene object.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

// Returns false when another instance already exists and this copy is on its way out.
template <typename T>
bool ClaimInstance(Ref<T>& instance, T* self, bool surviveSceneLoads) {
    if (instance && instance.get() != self) {
        Destroy(self->gameObject());
        return false;
    }
    instance = self;
    if (surviveSceneLoads) DontDestroyOnLoad(self->gameObject());
    return true;
}

}  // namespace engine
