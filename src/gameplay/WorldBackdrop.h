#pragma once
// The picture behind the arena, one per world.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace gameplay {

class WorldBackdrop : public engine::Component {
public:
    static inline engine::Ref<WorldBackdrop> instance;
    int world = 0;

    void Show(int w);
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace gameplay
