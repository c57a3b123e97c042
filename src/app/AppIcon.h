#pragma once
// The game's icon, painted procedurally (no image file): a fighter mid-kick on a round-cornered
// tile. `icon SIZE FILE` writes it as a PNG; the build makes the installed 64, 128 and 256 ones.
namespace app {

void RegisterAppIcon();

}  // namespace app
