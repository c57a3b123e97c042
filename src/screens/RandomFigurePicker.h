#pragma once
// Shows one of its figure group's children, picked at random each time it is enabled; its
// button opens the hero shop.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace screens {

class RandomFigurePicker : public engine::Component {
public:
    engine::Ref<engine::Transform> figureGroup;
    int shown = -1;

    void OnEnable() override;
    void OpenShop();
};

}  // namespace screens
