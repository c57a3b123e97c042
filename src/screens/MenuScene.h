#pragma once
// The menu scene: the demo fight in the world behind, the menu's panels in front.
namespace engine {
class Scene;
}

namespace screens {
void BuildMenuScene(engine::Scene& scene);
}
