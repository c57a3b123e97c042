#pragma once
// The tutorial scene "tutorial": its arena, the tutorial controller and its panels.
namespace engine { class Scene; }

namespace gameplay {
void BuildTutorialScene(engine::Scene& scene);
}
