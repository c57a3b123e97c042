#pragma once
// Seeded duels between two bots on a plain floor, run headless in an engine of their own: the
// measure of how much difficulty matters. Each bot is the other's enemy; both start unarmed
// unless a weapon id is given.
#include <cstdint>

#include "fighters/StickmanAIRules.h"

namespace fighters {

struct DuelSetup {
    uint64_t seed = 1;
    int difficultyA = 3;
    int difficultyB = 0;
    int weaponA = -1, weaponB = -1;
    float distance = 16;    // between the two at the start
    float maxSeconds = 90;  // a duel still undecided then is a draw
    int health = 100;
    float unarmedRange = airules::kUnarmedRange;  // the bots' attack distance without a weapon
};

struct DuelResult {
    int winner = -1;  // 0: A, 1: B, -1: draw
    float seconds = 0;
    int healthA = 0, healthB = 0;
};

DuelResult RunDuel(const DuelSetup& setup);

struct DuelTally {
    int winsA = 0, winsB = 0, draws = 0;
    float seconds = 0;  // game time of all duels
};
// `count` duels with seeds firstSeed, firstSeed + 1, ...; A starts on the left in even duels
// and on the right in odd ones.
DuelTally RunDuels(DuelSetup setup, int count, uint64_t firstSeed);

}  // namespace fighters
