/*
 * Keeps one entry per limb in order of entry, so a fighter counts as inside while any listed limb
 * remains. References may empty and fighters may die between calls, so readers prune first or skip
 * such entries.
 */
#include "gameplay/hazards/PartsInside.h"

#include <algorithm>

#include "fighters/Stickman.h"
#include "fighters/StickmanPart.h"
#include "gameplay/hazards/HazardTouch.h"

namespace gameplay::hazards {

void PartsInside::Enter(engine::Collider* other) {
    fighters::StickmanPart* part = LivingPart(other);
    if (!part) return;
    // A repeated entry is dropped, so no limb is listed twice.
    for (auto& p : parts_)
        if (p.get() == part) return;
    parts_.emplace_back(part);
}

void PartsInside::Exit(engine::Collider* other) {
    // Null for a limb whose fighter has died; then only emptied references go here, and Prune
    // removes the rest.
    fighters::StickmanPart* part = LivingPart(other);
    parts_.erase(std::remove_if(parts_.begin(), parts_.end(),
                                [&](const engine::Ref<fighters::StickmanPart>& p) { return !p || p.get() == part; }),
                 parts_.end());
}

void PartsInside::Prune() {
    parts_.erase(std::remove_if(parts_.begin(), parts_.end(),
                                [](const engine::Ref<fighters::StickmanPart>& p) {
                                    return !p || !p->stickman || !p->stickman->isAlive();
                                }),
                 parts_.end());
}

bool PartsInside::empty() {
    Prune();
    return parts_.empty();
}

size_t PartsInside::size() const {
    size_t n = 0;
    // Being const, it skips dead entries instead of removing them. It counts limbs, not fighters.
    for (auto& p : parts_) n += p && p->stickman && p->stickman->isAlive() ? 1 : 0;
    return n;
}

std::vector<fighters::StickmanPart*> PartsInside::OnePerFighter() {
    Prune();
    std::vector<fighters::StickmanPart*> out;
    for (auto& p : parts_) {
        bool seen = false;
        // Hand and foot of one fighter plus a hand of another give two limbs. Prune has already
        // ensured that each `stickman` is set.
        for (auto* o : out) seen = seen || o->stickman.get() == p->stickman.get();
        if (!seen) out.push_back(p.get());
    }
    return out;
}

}  // namespace gameplay::hazards
