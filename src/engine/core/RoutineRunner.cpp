#include "engine/core/RoutineRunner.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

RoutineRunner::~RoutineRunner() { Clear(); }

void RoutineRunner::DestroyStack(Entry& e) {
    for (auto h : e.stack) if (h) h.destroy();
    e.stack.clear();
}

void RoutineRunner::Clear() {
    for (auto& e : entries_) DestroyStack(e);
    entries_.clear();
    byOwner_.clear();
    ended_.clear();
    tombstones_ = 0;
}

size_t RoutineRunner::count() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) {
        return !e.stopped && !e.stack.empty() && e.owner;
    }));
}

RoutineRunner::Entry* RoutineRunner::Find(uint64_t id) {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                               [](const Entry& e, uint64_t wanted) { return e.id < wanted; });
    return it != entries_.end() && it->id == id ? &*it : nullptr;
}

void RoutineRunner::MarkStopped(Entry& e) {
    if (e.stopped) return;
    if (!e.stack.empty()) Ended(e);  // an empty stack ended already
    e.stopped = true;
    // Outside a pass the routine's frame goes now, as its locals expect; the entry itself is
    // swept after the next pass, so stopping many routines stays linear.
    if (depth_ == 0) DestroyStack(e);
}

RoutineHandle RoutineRunner::Start(Component* owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    Entry e{nextId_++, Ref<Component>(owner), owner, {h}, false};
    uint64_t id = e.id;
    byOwner_[owner].push_back(id);
    entries_.push_back(std::move(e));
    // Runs synchronously up to its first wait, as a caller would expect.
    Advance(entries_.back());
    return RoutineHandle{id};
}

void RoutineRunner::Stop(RoutineHandle handle) {
    if (Entry* e = Find(handle.id)) MarkStopped(*e);
}

void RoutineRunner::StopAll(const Component* owner) {
    auto it = byOwner_.find(owner);
    if (it == byOwner_.end()) return;
    for (uint64_t id : it->second)
        if (Entry* e = Find(id); e && e->owner.getUnchecked() == owner) MarkStopped(*e);
}

void RoutineRunner::StopAllOnObject(const GameObject* obj) {
    if (!obj) return;
    for (const auto& c : obj->components()) StopAll(c.get());
}

void RoutineRunner::Advance(Entry& e) {
    uint64_t id = e.id;
    size_t index = static_cast<size_t>(&e - entries_.data());
    ++depth_;
    // Entries may be appended while a routine runs (the list may move), so re-find ours after
    // each resume. Nothing is removed while depth_ > 0, so its index still holds.
    auto find = [this, id, index]() -> Entry* {
        if (index < entries_.size() && entries_[index].id == id) return &entries_[index];
        return Find(id);
    };
    Entry* cur = &e;
    while (cur && !cur->stopped && !cur->stack.empty() && cur->owner) {
        Routine::Handle top = cur->stack.back();
        top.promise().waitKind = WaitKind::None;
        top.resume();
        cur = find();
        if (!cur) break;
        if (top.promise().error) {
            try { std::rethrow_exception(top.promise().error); }
            catch (const std::exception& ex) { Log::Error("routine failed: ", ex.what()); }
            catch (...) { Log::Error("routine failed"); }
            cur->stopped = true;
            Ended(*cur);
            break;
        }
        if (top.done()) {
            top.destroy();
            cur->stack.pop_back();
            if (cur->stack.empty()) Ended(*cur);
            continue;  // resume the routine that awaited it right away
        }
        auto& p = top.promise();
        if (p.waitKind == WaitKind::Child) {
            cur->stack.push_back(p.child);
            p.child = {};
            continue;
        }
        break;
    }
    --depth_;
}

bool RoutineRunner::Due(const Entry& e, bool fixedPass) const {
    if (e.stack.empty()) return false;
    auto& p = e.stack.back().promise();
    switch (p.waitKind) {
        case WaitKind::Fixed: return fixedPass;
        case WaitKind::Frame: return !fixedPass;
        case WaitKind::ScaledSeconds: return !fixedPass && detail::ScaledNow() >= p.waitUntilTime;
        case WaitKind::RealSeconds: return !fixedPass && detail::RealNow() >= p.waitUntilTime;
        case WaitKind::Until: return !fixedPass && p.condition && p.condition();
        case WaitKind::None: return !fixedPass;
        case WaitKind::Child: return false;
    }
    return false;
}

void RoutineRunner::Retire(Entry& e) {
    DestroyStack(e);
    e.stopped = true;
    auto it = byOwner_.find(e.ownerKey);
    if (it != byOwner_.end()) {
        std::erase(it->second, e.id);
        if (it->second.empty()) byOwner_.erase(it);
    }
}

void RoutineRunner::Sweep() {
    for (uint64_t id : ended_) {
        Entry* e = Find(id);
        if (!e || !e->ownerKey) continue;  // gone, or a tombstone already
        Retire(*e);
        e->ownerKey = nullptr;  // retired: a tombstone
        ++tombstones_;
    }
    ended_.clear();
    if (tombstones_ == 0 || tombstones_ * 4 < entries_.size()) return;
    // Also takes entries whose owner went without stopping them.
    std::erase_if(entries_, [this](Entry& e) {
        if (!Dead(e)) return false;
        if (e.ownerKey) Retire(e);
        else DestroyStack(e);  // a tombstone's is empty already
        return true;
    });
    tombstones_ = 0;
}

void RoutineRunner::RunFrame() {
    ++depth_;
    // Only routines that existed before this pass; new ones already ran to their first wait.
    // Nothing is removed during the pass (Stop defers its sweep while a routine runs).
    size_t n = entries_.size();
    for (size_t i = 0; i < n && i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (!e.stopped && e.owner && Due(e, false)) Advance(e);
    }
    --depth_;
    Sweep();
}

void RoutineRunner::RunFixed() {
    ++depth_;
    size_t n = entries_.size();
    for (size_t i = 0; i < n && i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (!e.stopped && e.owner && Due(e, true)) Advance(e);
    }
    --depth_;
    Sweep();
}

}  // namespace engine
