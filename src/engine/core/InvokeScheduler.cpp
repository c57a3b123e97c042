#include "engine/core/InvokeScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

void InvokeScheduler::Schedule(Component* owner, const std::string& name, double dueTime, float repeatRate,
                               std::function<void()> call) {
    calls_.push_back(Call{nextSeq_++, Ref<Component>(owner), owner, name, dueTime, repeatRate, std::move(call)});
}

void InvokeScheduler::Cancel(const Component* owner, const std::string& name) {
    for (auto& c : calls_) if (c.ownerKey == owner && c.name == name) c.cancelled = true;
}

void InvokeScheduler::CancelAll(const Component* owner) {
    for (auto& c : calls_) if (c.ownerKey == owner) c.cancelled = true;
}

bool InvokeScheduler::IsInvoking(const Component* owner, const std::string& name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.ownerKey == owner && c.name == name && c.owner;
    });
}

bool InvokeScheduler::IsInvoking(const Component* owner) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return !c.cancelled && c.ownerKey == owner && c.owner; });
}

void InvokeScheduler::Run(double now) {
    // Calls scheduled while running wait for the next pass unless already due; keep looping
    // until nothing is due so a chain of zero-delay calls still runs in order.
    // The cap stops a call that keeps rescheduling itself at zero delay from hanging the frame.
    for (int guard = 0; guard < 10000; ++guard) {
        auto it = std::min_element(calls_.begin(), calls_.end(), [](const Call& a, const Call& b) {
            if (a.cancelled != b.cancelled) return !a.cancelled;
            return a.due != b.due ? a.due < b.due : a.seq < b.seq;
        });
        if (it == calls_.end() || it->cancelled || it->due > now) break;
        if (!it->owner) { it->cancelled = true; continue; }
        auto fn = it->fn;
        if (it->repeat > 0) {
            it->due += it->repeat;
        } else {
            it->cancelled = true;
        }
        fn();
        std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled || !c.owner; });
}

}  // namespace engine
