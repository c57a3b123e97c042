#pragma once
// Builds the gameplay scene's screen: the in-play HUD, the on-screen controls and their input
// controller, the pre-game, pause and result panels, the rate dialog, the endless continue
// offer and the shop overlay; then points the level controller's widget fields at them. The
// layout is the 1280x720 design space: bars and buttons are anchored to the window's edges,
// panels sit in the middle, so 16:9, 4:3 and 21:9 windows all keep them on screen.
namespace gameplay { class GameplayController; }

namespace screens {

class IngameUIController;

IngameUIController* BuildIngameHud(gameplay::GameplayController* gc);

}  // namespace screens
