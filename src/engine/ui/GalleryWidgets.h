#pragma once
// The widget part of the developer gallery: a "UI widgets" button that opens a panel showing
// every widget kind (labels with markup, sprites, filled sprites and a slider, buttons, a grid,
// a scroll view that centres its entries, a multi-touch pad and the tweens). Built under a
// UIRoot the caller provides.

namespace engine {

class GameObject;

void AddGalleryWidgets(GameObject* root);

}  // namespace engine
