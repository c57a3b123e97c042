#pragma once
// Seeded duels between two bots on a plain floor, run headless in an engine of their own: the
// measure of how much difficulty matters. Each bot is the other's enemy; both start unarmed
// unless a weapon id is given. Side B may instead be a fighter without a brain that stands
// idle or only holds the attack key (as a player pressing K does), to measure kill times and
// how bots handle a button-masher.
#include <cstdint>
#include <vector>

#include "fighters/StickmanAIRules.h"

namespace fighters {

// Who fights on side B.
enum class DuelOpponent { Bot, Idle, HoldAttack };

struct DuelSetup {
    uint64_t seed = 1;
    int difficultyA = 3;
    int difficultyB = 0;
    int weaponA = -1, weaponB = -1;
    float distance = 16;    // between the two at the start
    float maxSeconds = 90;  // a duel still undecided then is a draw
    int health = 100;
    float unarmedRange = airules::kUnarmedRange;  // the bots' attack distance without a weapon
    DuelOpponent opponent = DuelOpponent::Bot;
    bool platform = false;  // A starts on a raised platform above B (the sandbox's ledge)
    bool mirrored = false;  // A starts on the right
};

struct DuelResult {
    int winner = -1;  // 0: A, 1: B, -1: draw
    float seconds = 0;
    int healthA = 0, healthB = 0;
    // The longest stretch of seconds in which neither side lost health while both stood
    // still (hips slower than a walk): a bot holding off for ever shows here.
    float longestStandOff = 0;
    float farthestThrow = 0;  // how far B's hip got in the second after its first hit
    float firstHitOnB = -1;   // seconds until B first lost health, -1 if never
    int hitsOnB = 0;          // blows that cost B health (losses 0.25 s apart count once)
};

DuelResult RunDuel(const DuelSetup& setup);

struct DuelTally {
    int winsA = 0, winsB = 0, draws = 0;
    float seconds = 0;  // game time of all duels
    float longestStandOff = 0;
    std::vector<DuelResult> results;  // seed by seed, winner as seen from the setup's A
};
// `count` duels with seeds firstSeed, firstSeed + 1, ...; A starts on the left in even duels
// and on the right in odd ones.
DuelTally RunDuels(DuelSetup setup, int count, uint64_t firstSeed);

}  // namespace fighters
