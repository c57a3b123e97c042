#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawSource.h"

namespace engine {
namespace {
Renderer* gInstance = nullptr;
std::vector<DrawSource*>& Sources() {
    static std::vector<DrawSource*> sources;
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

void Renderer::AddSource(DrawSource* source) {
    auto& all = Sources();
    if (std::find(all.begin(), all.end(), source) == all.end()) all.push_back(source);
}

void Renderer::RemoveSource(DrawSource* source) { std::erase(Sources(), source); }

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
    if (!backend_->draws()) {
        list_.Clear();
        ++frames_;
        return;
    }
    // Sources may add or remove sources while emitting; walk a copy.
    std::vector<DrawSource*> sources = Sources();
    for (DrawSource* s : sources) {
        if (std::find(Sources().begin(), Sources().end(), s) == Sources().end()) continue;
        list_.SetSpace(DrawSpace::World);
        list_.SetOrder(0);
        s->EmitDraw(list_);
    }
    RenderFrame();
}

void Renderer::DrawFrameOf(const engine::DrawList& list, Color fade) {
    backend_->BeginFrame(Background());
    backend_->Execute(list, view());
    backend_->Overlay(fade);
}

void Renderer::RenderFrame() {
    Engine* engine = Engine::currentOrNull();
    Color fade = engine ? engine->sceneManager.fadeOverlay() : Color::clear();
    lastDrawn_ = !lazy_;
    if (!lazy_) {
        DrawFrameOf(list_, fade);
        backend_->Present();
    }
    lastCount_ = list_.size();
    lastFade_ = fade;
    ++frames_;
    std::swap(list_, last_);
    list_.Clear();
}

bool Renderer::SavePng(const std::string& path, std::string& error) {
    if (!backend_->draws()) return backend_->SavePng(path, error);
    if (!backend_->keepsFrame() || !lastDrawn_) DrawFrameOf(last_, lastFade_);
    lastDrawn_ = backend_->keepsFrame();
    return backend_->SavePng(path, error);
}

}  // namespace engine
