/*
 * Keeps a component's registration with the Renderer in step with its enabled state; registered_
 * makes repeated enables, or a destroy after a disable, harmless.
 */
#include "engine/render/RenderComponent.h"

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {

void RenderComponent::OnEnable() {
    if (!registered_) Renderer::AddSource(this);
    registered_ = true;
}

void RenderComponent::OnDisable() {
    if (registered_) Renderer::RemoveSource(this);
    registered_ = false;
}

void RenderComponent::OnDestroy() { OnDisable(); }

void RenderComponent::EmitDraw(DrawList& list) {
    list.SetSpace(DrawSpace::World);
    list.SetOrder(sortingOrder);
    AddRequests(list);
}

}  // namespace engine
