/*
 * Keeps a shared list of enabled UI roots and climbs parents to find an object's root or its
 * transform into widget space. OnEnable adds a root, OnDisable removes it, and roots() drops empty
 * references before it reads the list.
 */
#include "engine/ui/UIRoot.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

namespace {
std::vector<Ref<UIRoot>>& Registry() {
    static std::vector<Ref<UIRoot>> roots;
    return roots;
}
}  // namespace

std::vector<UIRoot*> UIRoot::roots() {
    auto& reg = Registry();
    std::erase_if(reg, [](const Ref<UIRoot>& r) { return !r; });
    std::vector<UIRoot*> out;
    for (auto& r : reg)
        if (r->isActiveAndEnabled()) out.push_back(r.get());
    return out;
}

UIRoot* UIRoot::Of(const Transform* t) {
    for (; t; t = t->parent())
        if (auto* r = t->gameObject()->GetComponent<UIRoot>()) return r;
    return nullptr;
}

Affine2D UIRoot::ToUi(const Transform* t) {
    Affine2D m;
    for (const Transform* p = t; p; p = p->parent()) {
        // Stops before the root's own matrix is applied, so the result is in the root's local
        // space.
        if (p->gameObject()->GetComponent<UIRoot>()) return m;
        m = p->LocalMatrix() * m;
    }
    return m;
}

void UIRoot::OnEnable() {
    auto& reg = Registry();
    // A root already in the list keeps its place and is not added twice.
    if (std::none_of(reg.begin(), reg.end(), [this](const Ref<UIRoot>& r) { return r.get() == this; }))
        reg.push_back(this);
}

void UIRoot::OnDisable() {
    std::erase_if(Registry(), [this](const Ref<UIRoot>& r) { return !r || r.get() == this; });
}

}  // namespace engine
