#pragma once
// Keeps every running routine with its owner and resumes it when what it waits for is due.
#include <coroutine>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
class GameObject;

class RoutineRunner {
public:
    ~RoutineRunner();
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component* owner);
    void StopAllOnObject(const GameObject* obj);
    // Resumes routines waiting for a frame, a time or a condition.
    void RunFrame();
    // Resumes routines waiting for the physics step that just ended.
    void RunFixed();
    void Clear();
    size_t count() const { return entries_.size(); }

private:
    struct Entry {
        uint64_t id;
        Ref<Component> owner;
        std::vector<Routine::Handle> stack;  // the outermost first; the top is the one waiting
        bool stopped = false;
    };
    // Resumes the top of the stack until it waits on something not yet due.
    void Advance(Entry& e);
    bool Due(const Entry& e, bool fixedPass) const;
    void Sweep();
    static void DestroyStack(Entry& e);

    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
    int depth_ = 0;
};

}  // namespace engine
