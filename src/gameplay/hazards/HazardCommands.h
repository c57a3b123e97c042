#pragma once
// Console commands of the hazards: `hazard KIND X Y [JSON]` puts one into the running scene,
// `startswing` lets every swinging prop go (as the fight's countdown does), and the `hazards`
// part of `dump` lists each live hazard with its state.
namespace gameplay::hazards {

void RegisterHazardCommands();

}  // namespace gameplay::hazards
