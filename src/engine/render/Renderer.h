#pragma once
// The drawing system: every frame (Draw phase, after Update and LateUpdate) it asks every
// registered DrawSource for requests, sorts them, executes them on the backend through the
// main camera, covers the frame with the scene fade and presents.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/render/CameraView.h"
#include "engine/render/DesignSpace.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class DrawSource;

class Renderer : public EngineSystem {
public:
    explicit Renderer(std::unique_ptr<RenderBackend> backend);
    ~Renderer() override;

    // The renderer of this process (the last one made and still alive), or null.
    static Renderer* instance();
    // True when a renderer exists and its backend draws: components may skip their requests
    // when this is false.
    static bool drawing();
    // True when this frame's requests are wanted: the backend draws and the renderer is not
    // lazy, or a lazy one is collecting for a screenshot. Systems that add requests check this.
    static bool collecting();

    // Sources are kept apart from any one renderer, so components enabled before the renderer
    // exists still draw.
    static void AddSource(DrawSource* source);
    static void RemoveSource(DrawSource* source);

    // Requests for this frame; filled by sources during Draw, or by anyone earlier in the frame.
    engine::DrawList& drawList() { return list_; }

    // The view of the main camera (or the default) at the current frame size.
    CameraView view() const;
    DesignSpace design() const { return DesignSpace::Fit(width(), height()); }
    int width() const { return backend_->width(); }
    int height() const { return backend_->height(); }
    RenderBackend& backend() { return *backend_; }

    // Colour behind everything when there is no camera.
    Color clearColor = Color::FromBytes(40, 44, 52);

    // Lazy: frames are only counted; the requests are collected and drawn when a screenshot
    // (or the request count) asks for the current frame. Headless runs see frames only
    // through screenshots, so they skip the cost.
    void SetLazy(bool lazy) { lazy_ = lazy; }
    bool lazy() const { return lazy_; }

    // Writes the last drawn frame as PNG; fails with a reason on the null backend.
    bool SavePng(const std::string& path, std::string& error);
    // Requests of the last frame (collected now if a lazy renderer skipped them).
    size_t lastRequestCount();
    uint64_t frameCount() const { return frames_; }

    // EngineSystem
    void Draw() override;
    int order() const override { return 1000; }

    // Draws the current list now and presents (used by Draw and by benchmarks).
    void RenderFrame();

private:
    std::unique_ptr<RenderBackend> backend_;
    void DrawFrameOf(const engine::DrawList& list, Color fade);
    Color Background() const;
    void EmitSources();
    // Collects and draws the current frame of a lazy renderer that skipped it.
    void CatchUp();

    engine::DrawList list_;
    engine::DrawList last_;  // the frame on screen, kept for screenshots of a window
    Color lastFade_ = Color::clear();
    bool lazy_ = false;
    bool lastDrawn_ = false;  // last_ is what the backend holds
    bool stale_ = true;       // lazy: the current frame has not been collected
    bool capturing_ = false;  // lazy: collecting the current frame for a screenshot
    size_t lastCount_ = 0;
    uint64_t frames_ = 0;
    Renderer* previous_ = nullptr;
};

}  // namespace engine
