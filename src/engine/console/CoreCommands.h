#pragma once

namespace engine {
class Engine;
// wait, frames, scene, timescale, dump, quit, help.
void RegisterCoreCommands(Engine& engine);
}  // namespace engine
