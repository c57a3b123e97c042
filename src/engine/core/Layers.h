#pragma once
// Named layers (0 to 31) and masks built from their names.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;
    // Returns -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    static void Define(int layer, std::string name);
    template <typename... Names> static uint32_t GetMask(Names... names) {
        uint32_t m = 0;
        ((m |= Bit(NameToLayer(names))), ...);
        return m;
    }
    static constexpr uint32_t kAll = 0xFFFFFFFFu;

private:
    static uint32_t Bit(int layer) { return layer < 0 ? 0u : (1u << layer); }
};

}  // namespace engine
