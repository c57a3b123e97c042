/*
 * Maps layer numbers to names and back through one table shared by the whole program, which Define
 * can overwrite at run time.
 */
#include "engine/core/Layers.h"

#include <array>

namespace engine {
namespace {
std::array<std::string, Layers::kCount>& Names() {
    // Built on first use, so it is ready even during static initialisation elsewhere.
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        n[8] = "Ground";
        n[12] = "Trigger";
        return n;
    }();
    return names;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
    auto& n = Names();
    // Unnamed slots are skipped, and the lowest number wins among duplicates.
    for (int i = 0; i < kCount; ++i)
        if (!n[i].empty() && n[i] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    return Names()[layer];
}

void Layers::Define(int layer, std::string name) {
    if (layer >= 0 && layer < kCount) Names()[layer] = std::move(name);
}

}  // namespace engine
