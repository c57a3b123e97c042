#pragma once
namespace engine { class Scene; }

namespace app {
// The "gallery" developer scene: what the renderer can draw, for eyes and screenshots.
void BuildGalleryScene(engine::Scene& scene);
// The widget toolkit's part of the gallery (GalleryWidgets.cpp).
void AddGalleryWidgets(engine::Scene& scene);
}  // namespace app
