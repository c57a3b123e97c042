#pragma once
// The first scene: makes the long-lived data, services, music and frame-time objects, then
// shows the title and the loading bar while the menu loads.
namespace engine {
class Scene;
}

namespace screens {
void BuildLoadingScene(engine::Scene& scene);
}
