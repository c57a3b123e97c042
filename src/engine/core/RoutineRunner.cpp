#include "engine/core/RoutineRunner.h"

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
}

RoutineHandle RoutineRunner::Start(Component* owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    Entry e{nextId_++, Ref<Component>(owner), {h}, false};
    uint64_t id = e.id;
    entries_.push_back(std::move(e));
    // Runs synchronously up to its first wait, as a caller would expect.
    Advance(entries_.back());
    return RoutineHandle{id};
}

void RoutineRunner::Stop(RoutineHandle handle) {
    for (auto& e : entries_) if (e.id == handle.id) e.stopped = true;
    if (depth_ == 0) Sweep();
}

void RoutineRunner::StopAll(const Component* owner) {
    for (auto& e : entries_) if (e.owner.getUnchecked() == owner) e.stopped = true;
    if (depth_ == 0) Sweep();
}

void RoutineRunner::StopAllOnObject(const GameObject* obj) {
    for (auto& e : entries_) {
        Component* c = e.owner.getUnchecked();
        if (e.owner && c->gameObject() == obj) e.stopped = true;
    }
    if (depth_ == 0) Sweep();
}

void RoutineRunner::Advance(Entry& e) {
    uint64_t id = e.id;
    size_t index = static_cast<size_t>(&e - entries_.data());
    ++depth_;
    // Entries may be appended while a routine runs (the list may move), so re-find ours after
    // each resume. Nothing is removed while depth_ > 0, so its index still holds.
    auto find = [this, id, index]() -> Entry* {
        if (index < entries_.size() && entries_[index].id == id) return &entries_[index];
        for (auto& x : entries_) if (x.id == id) return &x;
        return nullptr;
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
            break;
        }
        if (top.done()) {
            top.destroy();
            cur->stack.pop_back();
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

void RoutineRunner::Sweep() {
    std::erase_if(entries_, [](Entry& e) {
        bool dead = e.stopped || e.stack.empty() || !e.owner;
        if (dead) DestroyStack(e);
        return dead;
    });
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
