#pragma once
// Calls scheduled by name on scaled game time: Invoke("ShieldDown", 0.05f, ...), repeating calls,
// cancel by name or all, IsInvoking.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;

class InvokeScheduler {
public:
    void Schedule(Component* owner, const std::string& name, double dueTime, float repeatRate,
                  std::function<void()> call);
    void Cancel(const Component* owner, const std::string& name);
    void CancelAll(const Component* owner);
    bool IsInvoking(const Component* owner, const std::string& name) const;
    bool IsInvoking(const Component* owner) const;
    // Makes every call due at or before `now`, in due order.
    void Run(double now);
    void Clear() { calls_.clear(); }
    size_t count() const { return calls_.size(); }

private:
    struct Call {
        uint64_t seq;
        Ref<Component> owner;
        const Component* ownerKey;
        std::string name;
        double due;
        float repeat;  // 0 = once
        std::function<void()> fn;
        bool cancelled = false;
    };
    std::vector<Call> calls_;
    uint64_t nextSeq_ = 1;
};

}  // namespace engine
