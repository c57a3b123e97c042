#pragma once
// Saves the writes that belong together (a purchase, a result, a claim, a reward) as one store
// transaction, so a crash or a refused write never leaves half of them behind. A reward the
// store refuses waits here and is tried again, so coins the player earned are not lost to a
// moment's lock; a purchase the store refuses is simply not made. Either way the failure is
// told, once per attempt, through OnSaveFailed.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace data {

class ProgressSaver {
public:
    enum class Refusal { Drop, Retry };

    // Runs writes in one transaction. On a refusal nothing of it is kept; with Retry the same
    // writes run again on the next RetryPending, so they must read what they change from the
    // store and touch nothing but the store.
    bool Save(const std::string& what, const std::function<void()>& writes, Refusal onRefusal);
    // Tries the waiting saves again, oldest first; stops at the first that is still refused.
    // Returns how many are still waiting.
    size_t RetryPending();
    size_t pending() const { return pending_.size(); }
    // What the last refused save was and why, for the console and the dump.
    const std::string& lastFailure() const { return lastFailure_; }
    void Clear() { pending_.clear(); }

    // Raised with a short text naming what could not be saved.
    engine::Event<const std::string&> OnSaveFailed;

private:
    struct Waiting {
        std::string what;
        std::function<void()> writes;
    };
    bool Run(const std::string& what, const std::function<void()>& writes);

    std::vector<Waiting> pending_;
    std::string lastFailure_;
};

}  // namespace data
