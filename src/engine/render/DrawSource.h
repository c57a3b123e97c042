#pragma once
// Something that adds draw requests every frame: renderer components, the UI canvas.
// Sources register with the Renderer (usually on enable, and unregister on disable); in its
// Draw phase the Renderer asks each one, in registration order, for its requests.
namespace engine {

class DrawList;

class DrawSource {
public:
    virtual ~DrawSource() = default;
    // The list's space is World and its order 0 when this is called; set them as needed.
    virtual void EmitDraw(DrawList& list) = 0;
};

}  // namespace engine
