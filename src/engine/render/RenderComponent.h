#pragma once
// Base of the components that draw a scene object: registers with the Renderer while enabled
// and adds its requests (world space, at sortingOrder) when the Renderer asks.
#include "engine/core/Component.h"
#include "engine/render/DrawSource.h"

namespace engine {

class RenderComponent : public Component, public DrawSource {
public:
    int sortingOrder = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void EmitDraw(DrawList& list) final;

protected:
    // Adds this component's requests; the list is in world space at sortingOrder.
    virtual void AddRequests(DrawList& list) = 0;

private:
    bool registered_ = false;
};

}  // namespace engine
