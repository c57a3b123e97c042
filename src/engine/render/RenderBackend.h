#pragma once
// Executes a sorted draw list for one frame. The SDL backends (window, offscreen) draw; the
// null backend discards everything.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/CameraView.h"

namespace engine {

class DrawList;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual const char* name() const = 0;
    // False for the null backend: then nobody needs to build requests.
    virtual bool draws() const = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;

    virtual void BeginFrame(Color clear) {}
    virtual void Execute(const DrawList& list, const CameraView& view) {}
    // Covers the whole frame with a colour (scene fades), above everything drawn.
    virtual void Overlay(Color color) {}
    virtual void Present() {}
    // True when the pixels of the last frame stay readable after Present (offscreen); a window
    // must draw the frame again before it can save it.
    virtual bool keepsFrame() const { return true; }
    // Textures the backend holds now: painted sprites and disc sizes (glyph pages not counted).
    virtual size_t textureCount() const { return 0; }
    // Pages of the glyph atlas, each a texture of GlyphAtlas::kPageSize squared.
    virtual size_t glyphPageCount() const { return 0; }
    // Writes the frame as PNG. Returns false with a reason.
    virtual bool SavePng(const std::string& path, std::string& error) {
        error = std::string("the ") + name() + " backend keeps no pixels";
        return false;
    }
};

}  // namespace engine
