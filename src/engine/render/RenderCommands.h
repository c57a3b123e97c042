#pragma once
// Console commands of drawing: "screenshot FILE" and "sprites"; the "render" dump section.
namespace engine {
class Renderer;
// The commands act on the renderer alive when they run (Renderer::instance()).
void RegisterRenderCommands();
}  // namespace engine
