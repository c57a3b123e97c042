/*
 * Turns the requests of the registered sources into frames: Draw lets them fill list_, and
 * RenderFrame executes it and swaps it into last_, from which SavePng can draw again. In lazy mode
 * Draw only counts the frame and marks it stale; CatchUp later runs the draw phase with capturing_
 * set, so the frame is collected when someone asks for it. The source list is shared by all
 * renderers.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawSource.h"
#include "engine/render/DrawSourceList.h"

namespace engine {
namespace {
Renderer* gInstance = nullptr;
DrawSourceList& Sources() {
    static DrawSourceList sources;
    return sources;
}
}  // namespace

Renderer::Renderer(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)), previous_(gInstance) {
    gInstance = this;
}

Renderer::~Renderer() {
    if (gInstance == this) gInstance = previous_;
}

Renderer* Renderer::instance() { return gInstance; }

bool Renderer::drawing() { return gInstance && gInstance->backend_->draws(); }

bool Renderer::collecting() { return drawing() && (!gInstance->lazy_ || gInstance->capturing_); }

void Renderer::AddSource(DrawSource* source) { Sources().Add(source); }

void Renderer::RemoveSource(DrawSource* source) { Sources().Remove(source); }

CameraView Renderer::view() const {
    if (Camera* cam = Camera::main()) return cam->View(width(), height());
    CameraView v;
    v.pixelWidth = width();
    v.pixelHeight = height();
    return v;
}

Color Renderer::Background() const {
    Camera* cam = Camera::main();
    return cam ? cam->backgroundColor : clearColor;
}

void Renderer::Draw() {
    if (!backend_->draws() || (lazy_ && !capturing_)) {
        // Requests added earlier in the frame are dropped too, or they would pile up over skipped
        // frames.
        list_.Clear();
        stale_ = lazy_;
        ++frames_;
        return;
    }
    EmitSources();
    RenderFrame();
}

void Renderer::EmitSources() {
    Sources().ForEach([this](DrawSource* s) {
        list_.SetSpace(DrawSpace::World);
        list_.SetOrder(0);
        s->EmitDraw(list_);
    });
}

void Renderer::CatchUp() {
    if (!lazy_ || !stale_ || !backend_->draws()) return;
    // Every system adds its requests as in a frame; this renderer's own Draw then draws them.
    capturing_ = true;
    list_.Clear();
    if (Engine* engine = Engine::currentOrNull()) engine->RunDrawPhase();
    // RenderFrame clears stale_, so a flag still set means the engine's draw phase did not reach
    // this renderer.
    if (stale_) Draw();  // a renderer the engine does not run
    capturing_ = false;
}

size_t Renderer::lastRequestCount() {
    CatchUp();
    return lastCount_;
}

void Renderer::DrawFrameOf(const engine::DrawList& list, Color fade) {
    backend_->BeginFrame(Background());
    backend_->Execute(list, view());
    backend_->Overlay(fade);
}

void Renderer::RenderFrame() {
    Engine* engine = Engine::currentOrNull();
    Color fade = engine ? engine->sceneManager.fadeOverlay() : Color::clear();
    lastDrawn_ = !lazy_ || capturing_;
    if (lastDrawn_) DrawFrameOf(list_, fade);
    if (!lazy_) {
        // Waiting for the display is not work of the frame.
        auto start = FrameStats::Clock::now();
        backend_->Present();
        if (engine) engine->frameStats.AddWait(std::chrono::duration<double>(FrameStats::Clock::now() - start).count());
    }
    lastCount_ = list_.size();
    lastFade_ = fade;
    stale_ = false;
    // A capture redraws a frame that Draw has already counted.
    if (!capturing_) ++frames_;
    // The drawn requests go to last_ for SavePng; list_ takes the older ones and is emptied for
    // the next frame.
    std::swap(list_, last_);
    list_.Clear();
}

bool Renderer::SavePng(const std::string& path, std::string& error) {
    if (!backend_->draws()) return backend_->SavePng(path, error);
    CatchUp();
    // Drawn again with the fade it had then, so the picture matches the frame even if the scene
    // fade has moved on.
    if (!backend_->keepsFrame() || !lastDrawn_) DrawFrameOf(last_, lastFade_);
    lastDrawn_ = backend_->keepsFrame();
    return backend_->SavePng(path, error);
}

}  // namespace engine
