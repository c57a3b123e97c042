#pragma once
// Discards every frame: for tests and runs that need no pixels. Renderer::drawing() is false,
// so components may skip building requests at all.
#include "engine/render/RenderBackend.h"

namespace engine {

class NullBackend : public RenderBackend {
public:
    NullBackend(int width = 1280, int height = 720) : width_(width), height_(height) {}
    const char* name() const override { return "null"; }
    bool draws() const override { return false; }
    int width() const override { return width_; }
    int height() const override { return height_; }

private:
    int width_, height_;
};

}  // namespace engine
