#pragma once
// Console access to the HUD, the controls and the shop: the "hud" and "controls" dump sections,
// "shop open|close|buy ID" and "controls" (the key and button table).
namespace screens {

void RegisterIngameHudCommands();

}  // namespace screens
