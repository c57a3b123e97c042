#pragma once
// Console access to the HUD, the controls and the shop: the "hud" and "controls" dump sections
// and "shop open|close|buy ID".
namespace screens {

void RegisterIngameHudCommands();

}  // namespace screens
