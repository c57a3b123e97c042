#include "gameplay/WorldBackdrop.h"

#include <array>

#include "engine/render/Camera.h"

namespace gameplay {
using namespace engine;

void WorldBackdrop::Awake() { instance = this; }

void WorldBackdrop::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void WorldBackdrop::Show(int w) {
    static const std::array<Color, 7> kSky = {
        Color::FromBytes(150, 190, 225), Color::FromBytes(235, 150, 110), Color::FromBytes(240, 200, 130),
        Color::FromBytes(40, 30, 80),    Color::FromBytes(90, 30, 25),    Color::FromBytes(120, 200, 230),
        Color::FromBytes(30, 50, 40)};
    world = w;
    if (Camera* cam = Camera::main()) cam->backgroundColor = kSky[static_cast<size_t>(w < 0 || w > 6 ? 0 : w)];
}

}  // namespace gameplay
