#pragma once
// Every live instance of one component type, in the order they woke up. Components add
// themselves in Awake and leave in OnDestroy, so "all fighters" is a span instead of a scan of
// every component in the scene. One list per thread, like the engine itself.
#include <algorithm>
#include <span>
#include <vector>

namespace engine {

template <typename T> class InstanceList {
public:
    // Changes when an instance wakes up or goes away: copy it before creating or destroying
    // instances of the type while walking it.
    static std::span<T* const> All() { return Items(); }
    static void Add(T* item) {
        auto& items = Items();
        if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
    }
    static void Remove(T* item) { std::erase(Items(), item); }

private:
    static std::vector<T*>& Items() {
        thread_local std::vector<T*> items;
        return items;
    }
};

}  // namespace engine
