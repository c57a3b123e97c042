/*
 * Each group of writes goes through Run as one store transaction, and refused Retry saves wait in
 * pending_, oldest first. While any wait, a new Retry save joins the back and the queue is drained
 * from the front. A save refused inside an open transaction is reported but not queued.
 */
#include "data/ProgressSaver.h"

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace data {

bool ProgressSaver::Run(const std::string& what, const std::function<void()>& writes) {
    engine::KeyValueStore& store = engine::KeyValueStore::Shared();
    bool saved = store.Transact([&] {
        writes();
        return true;
    });
    if (saved) return true;
    lastFailure_ = what + ": " + (store.lastError().empty() ? "the save refused it" : store.lastError());
    return false;
}

bool ProgressSaver::Save(const std::string& what, const std::function<void()>& writes, Refusal onRefusal) {
    // Saves that wait must land in order: a newer one goes behind them.
    if (!pending_.empty() && onRefusal == Refusal::Retry && !engine::KeyValueStore::Shared().inTransaction()) {
        pending_.push_back({what, writes});
        if (RetryPending() == 0) return true;
        OnSaveFailed.Invoke(what);
        return false;
    }
    if (Run(what, writes)) return true;
    if (onRefusal == Refusal::Retry && !engine::KeyValueStore::Shared().inTransaction()) {
        pending_.push_back({what, writes});
        engine::Log::Warning("could not save ", what, "; it will be tried again");
    }
    OnSaveFailed.Invoke(what);
    return false;
}

size_t ProgressSaver::RetryPending() {
    size_t done = 0;
    while (done < pending_.size() && Run(pending_[done].what, pending_[done].writes)) {
        engine::Log::Info("saved ", pending_[done].what, " on a later try");
        ++done;
    }
    // Saved entries must go, or a later retry would run their writes again and could add the same
    // coins twice. With three waiting and the third refused, done is 2 and one stays.
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(done));
    return pending_.size();
}

}  // namespace data
