#pragma once
// Builds the shop container once (booster page, hero page slot, coin counter) under its own UI
// root above the scene's screens, hidden. A scene that needs the shop calls it; the second call
// finds the container that survived the scene change.
namespace screens {

class ShopAllUI;

ShopAllUI* BuildShopOverlay();

}  // namespace screens
