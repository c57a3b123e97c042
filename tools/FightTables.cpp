// Prints the fight-balance tables from seeded headless duels:
//   ragbrawl_tables duels [SEEDS [WEAPON]]  win rates of harder bots by weapon, and against a K-masher
//   ragbrawl_tables kill-times [SEEDS]  seconds a bot needs to kill an idle fighter, by weapon
// Each duel runs in an engine of its own, so the tables are repeatable seed for seed.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "fighters/StickmanAIDuel.h"
#include "fighters/WeaponLibrary.h"

namespace {
using fighters::DuelOpponent;
using fighters::DuelSetup;
using fighters::DuelTally;

// Turns batches of seeded duels into printed tables. Weapons lists the ids to go through, from -1
// for bare hands up through the weapon pool; Duels and KillTimes fill in a DuelSetup per cell,
// hand it to RunDuels and print figures from the returned tally. In the setups, side A is a bot,
// and side B is a second bot, an attacker that holds one key or an idle target. The asset root has
// to be set first, which main does before calling either table.
std::vector<int> Weapons() {
    std::vector<int> ids{-1};
    for (size_t i = 0; i < fighters::WeaponLibrary::instance().pool().size(); ++i) ids.push_back(static_cast<int>(i));
    return ids;
}

// Negative ids mean unarmed, and an id the library does not know prints as "?".
std::string WeaponName(int id) {
    if (id < 0) return "unarmed";
    const fighters::WeaponDef* def = fighters::WeaponLibrary::instance().Weapon(id);
    return def ? def->name : "?";
}

// Adding half of the whole before dividing rounds to the nearest percent: 2 of 3 gives (200 + 1) /
// 3 = 67. A whole of 0 gives 0 instead of a division by zero.
int Percent(int part, int whole) { return whole > 0 ? (100 * part + whole / 2) / whole : 0; }

void Duels(int seeds, int only) {
    struct Pair {
        int hard, easy;
    };
    const std::vector<Pair> pairs{{3, 0}, {3, 1}, {2, 0}, {1, 0}};
    std::printf("Win rate of the harder bot, %d seeded duels per cell (both hold the weapon; draws count as losses)\n",
                seeds);
    std::printf("%-16s", "weapon");
    for (const Pair& p : pairs) std::printf("  d%d-v-d%d", p.hard, p.easy);
    std::printf("  standoff\n");
    float worstStandOff = 0;
    for (int w : Weapons()) {
        // -1 already means unarmed, so anything below it stands for no limit. An id outside the
        // list leaves the table without rows.
        if (only >= -1 && w != only) continue;
        std::printf("%-16s", WeaponName(w).c_str());
        float standOff = 0;
        for (const Pair& p : pairs) {
            // The harder bot is side A in every pair, which is why the cell below uses winsA.
            DuelSetup s;
            s.difficultyA = p.hard;
            s.difficultyB = p.easy;
            s.weaponA = s.weaponB = w;
            DuelTally t = fighters::RunDuels(s, seeds, 1);
            // The column shows the longest stand-off of the row's four pairings, not an average.
            standOff = std::max(standOff, t.longestStandOff);
            // The divisor is the number of seeds, so a draw lowers the rate: 12 wins, 5 losses and
            // 3 draws in 20 duels print as 60%.
            std::printf("  %6d%%", Percent(t.winsA, seeds));
            // A cell takes a whole batch of duels and the line has no newline yet, so flushing
            // shows the progress.
            std::fflush(stdout);
        }
        worstStandOff = std::max(worstStandOff, standOff);
        std::printf("  %6.1fs\n", standOff);
    }
    // With a single weapon chosen, the unarmed tables and the closing summary are left out.
    if (only >= -1) return;
    std::printf("\nA fighter that only holds K (unarmed) against unarmed bots: its win rate\n");
    for (int d = 0; d <= 3; ++d) {
        DuelSetup s;
        s.difficultyA = d;
        // The key holder is side B here, so its win rate comes from winsB and the bot's wins are
        // in winsA.
        s.opponent = DuelOpponent::HoldAttack;
        DuelTally t = fighters::RunDuels(s, seeds, 1);
        std::printf("  vs difficulty %d: %3d%%  (bot %d, K %d, draws %d)\n", d, Percent(t.winsB, seeds), t.winsA,
                    t.winsB, t.draws);
    }
    std::printf("\nA bot that lands on a ledge above an idle fighter (unarmed, 30 s)\n");
    for (int d = 0; d <= 3; ++d) {
        DuelSetup s;
        s.difficultyA = d;
        s.opponent = DuelOpponent::Idle;
        s.platform = true;
        s.maxSeconds = 30;
        // Capped at ten duels, however many seeds were asked for. The printed total uses the same
        // minimum, so 20 seeds read as "of 10".
        DuelTally t = fighters::RunDuels(s, std::min(seeds, 10), 1);
        std::printf("  difficulty %d: killed %d of %d, longest stand-off %.1fs\n", d, t.winsA, std::min(seeds, 10),
                    t.longestStandOff);
        worstStandOff = std::max(worstStandOff, t.longestStandOff);
    }
    std::printf("\nLongest stand-off (neither hurt, both still): %.1fs\n", worstStandOff);
}

void KillTimes(int seeds) {
    std::printf("Seconds from a bot's first hit to the death of an idle 100-health fighter, %d seeds\n"
                "(median [min-max]; >40: alive after 40 s), the farthest its hip was thrown in the second\n"
                "after a hit, and the median number of blows that killed it\n", seeds);
    std::printf("%-16s %-42s %-42s\n", "weapon", "difficulty 0", "difficulty 3");
    for (int w : Weapons()) {
        std::printf("%-16s", WeaponName(w).c_str());
        for (int d : {0, 3}) {
            DuelSetup s;
            s.difficultyA = d;
            s.weaponA = w;
            s.opponent = DuelOpponent::Idle;
            s.maxSeconds = 40;
            DuelTally t = fighters::RunDuels(s, seeds, 1);
            std::vector<float> times;
            float thrown = 0;
            std::vector<int> hits;
            for (const auto& r : t.results) {
                // The time runs from the first hit, so the walk up to the target does not count.
                // 99 marks a target that survived; it lies above the 40 s limit and therefore
                // sorts behind every real time.
                times.push_back(r.winner == 0 ? r.seconds - r.firstHitOnB : 99);
                thrown = std::max(thrown, r.farthestThrow);
                // Blows are gathered from kills alone, so this list can be shorter than the times,
                // or empty; the print below shows 0 in that case.
                if (r.winner == 0) hits.push_back(r.hitsOnB);
            }
            std::sort(hits.begin(), hits.end());
            // Sorting puts the extremes at the ends and the median in the middle. For an even
            // count, size / 2 takes the upper of the two middle values: entry 10 of 0 to 19 for 20
            // seeds.
            std::sort(times.begin(), times.end());
            char cell[64];
            // Cuts the text to four characters without rounding: 7.25 stays "7.25" and 12.34
            // becomes "12.3". The survivor mark of 99 prints as ">40".
            auto show = [](float v) { return v >= 99 ? std::string(">40") : std::to_string(v).substr(0, 4); };
            std::snprintf(cell, sizeof cell, "%s [%s-%s]", show(times[times.size() / 2]).c_str(), show(times.front()).c_str(),
                          show(times.back()).c_str());
            std::printf(" %-22s thrown %4.1f hits %2d", cell, thrown, hits.empty() ? 0 : hits[hits.size() / 2]);
            std::fflush(stdout);
        }
        std::printf("\n");
    }
}
}  // namespace

int main(int argc, char** argv) {
    engine::Resources::SetRoot(RAGBRAWL_SOURCE_ASSETS);
    std::string what = argc > 1 ? argv[1] : "";
    int seeds = argc > 2 ? std::atoi(argv[2]) : 20;
    // atoi gives 0 for text that is not a number, so such an argument ends up as one seed. The
    // medians also rely on at least one result.
    if (seeds < 1) seeds = 1;
    // A third argument limits the duel table to one weapon id (-1 unarmed).
    int only = argc > 3 ? std::atoi(argv[3]) : -2;
    if (what == "duels") Duels(seeds, only);
    else if (what == "kill-times") KillTimes(seeds);
    else {
        std::fprintf(stderr, "usage: ragbrawl_tables duels|kill-times [SEEDS]\n");
        // A status of its own lets a calling script tell a wrong command from a finished table.
        return 2;
    }
    return 0;
}
