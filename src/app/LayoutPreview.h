#pragma once
// Developer view of the arena layouts in the sandbox. Console: `layout ID [play|chase]` swaps the
// sandbox's floor for layout ID, puts the player on player point 0, a dummy on every bot point
// and a weapon on every weapon point, and frames the whole layout (with `play` the camera keeps
// following the fighters, with `chase` the dummies hunt the player); `layouts` lists them. The `layouts` part of `dump` gives every
// layout's id, world and file, the load errors, and the spawn points of the one in the scene.
namespace app {

void RegisterLayoutCommands();

}  // namespace app
