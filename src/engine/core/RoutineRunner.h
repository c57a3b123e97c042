#pragma once
// Keeps every running routine with its owner and resumes it when what it waits for is due.
#include <coroutine>
#include <unordered_map>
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
    // Routines still running (stopped ones may wait for the next pass to be swept away).
    size_t count() const;

private:
    struct Entry {
        uint64_t id;
        Ref<Component> owner;
        const Component* ownerKey;           // the owner's address, to find its list in byOwner_
        std::vector<Routine::Handle> stack;  // the outermost first; the top is the one waiting
        bool stopped = false;
    };
    // Entries stay in the order they started, so ids are sorted and a lookup is a binary search.
    Entry* Find(uint64_t id);
    void MarkStopped(Entry& e);
    // Resumes the top of the stack until it waits on something not yet due.
    void Advance(Entry& e);
    bool Due(const Entry& e, bool fixedPass) const;
    // After a pass: the routines that ended in it let go of their frames and their owners' lists.
    // Their entries stay as tombstones until a quarter of the list is such, and then go at once,
    // so a pass costs what ended in it, not the whole list.
    void Sweep();
    void Retire(Entry& e);
    void Ended(const Entry& e) { ended_.push_back(e.id); }
    static bool Dead(const Entry& e) { return e.stopped || e.stack.empty() || !e.owner; }
    static void DestroyStack(Entry& e);

    std::vector<Entry> entries_;
    // Ids of the routines each owner started, so stopping an owner's routines skips the others.
    std::unordered_map<const Component*, std::vector<uint64_t>> byOwner_;
    std::vector<uint64_t> ended_;  // ids of the routines that ended since the last sweep
    size_t tombstones_ = 0;        // retired entries still in entries_
    uint64_t nextId_ = 1;
    int depth_ = 0;
};

}  // namespace engine
