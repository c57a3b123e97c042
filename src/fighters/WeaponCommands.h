#pragma once
// Console commands of the weapons and bots: `weapon ID X` drops a free weapon over x = X, the
// `weapons` part of `dump`, and the `bot` kind of `spawn`.
#include <functional>

#include "engine/console/Console.h"

namespace fighters {

class Stickman;

// Registers `weapon` and the `weapons` dump section (each {"id", "holder", "pos"}, holder being
// the fighter's index in the fighters dump or -1).
void RegisterWeaponCommands();

// `spawn bot X DIFFICULTY [WEAPON] [TEAM]` from the words after "spawn": spawnFighter makes the
// bot's body at x for the team (the ally flag, 1 by default); it gets a ready brain whose enemy
// is the nearest fighter of another team, and the weapon if given (-1 for none).
engine::CommandResult SpawnBotCommand(const engine::CommandArgs& a,
                                      const std::function<Stickman*(float x, int team)>& spawnFighter);

}  // namespace fighters
