#pragma once
// Something that adds draw requests every frame: renderer components, the UI canvas.
// Sources register with the Renderer (usually on enable, and unregister on disable); in its
// Draw phase the Renderer asks each one, in registration order, for its requests.
#include <cstddef>

namespace engine {

class DrawList;

class DrawSource {
public:
    DrawSource() = default;
    // A copy is a new source: it is not registered where the original is.
    DrawSource(const DrawSource&) {}
    DrawSource& operator=(const DrawSource&) { return *this; }
    virtual ~DrawSource() = default;
    // The list's space is World and its order 0 when this is called; set them as needed.
    virtual void EmitDraw(DrawList& list) = 0;

private:
    friend class DrawSourceList;
    static constexpr size_t kNoSlot = static_cast<size_t>(-1);
    size_t drawSlot_ = kNoSlot;  // its place in the registered list, while registered
};

}  // namespace engine
