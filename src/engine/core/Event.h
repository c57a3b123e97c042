#pragma once
// A multicast callback. Listeners are added and removed one by one; removal uses the token
// returned by Add, or the owner object given at Add time. Raising while a listener adds or
// removes another is safe: changes take effect for the next raise.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = uint64_t;

    // owner: optional object whose destruction silently drops the listener.
    Token Add(Handler handler, const Object* owner = nullptr) {
        Token t = ++nextToken_;
        Listener l{t, std::move(handler), {}, owner != nullptr, owner};
        if (owner) l.owner = owner->life();
        listeners_.push_back(std::move(l));
        return t;
    }
    void Remove(Token token) {
        std::erase_if(listeners_, [token](const Listener& l) { return l.token == token; });
    }
    // Drops every listener registered with this owner.
    void RemoveOwner(const Object* owner) {
        std::erase_if(listeners_, [owner](const Listener& l) { return l.ownerPtr == owner; });
    }
    void Clear() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }
    size_t size() const { return listeners_.size(); }

    Token operator+=(Handler handler) { return Add(std::move(handler)); }
    void operator-=(Token token) { Remove(token); }

    void Invoke(Args... args) {
        auto snapshot = listeners_;
        for (auto& l : snapshot) {
            if (l.hasOwner && (!l.owner || !l.owner->alive)) continue;
            if (!Contains(l.token)) continue;
            l.handler(args...);
        }
        std::erase_if(listeners_, [](const Listener& l) { return l.hasOwner && !l.owner->alive; });
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    struct Listener {
        Token token;
        Handler handler;
        std::shared_ptr<LifeHandle> owner;
        bool hasOwner = false;
        const Object* ownerPtr = nullptr;
    };
    bool Contains(Token t) const {
        return std::any_of(listeners_.begin(), listeners_.end(), [t](const Listener& l) { return l.token == t; });
    }
    std::vector<Listener> listeners_;
    Token nextToken_ = 0;
};

}  // namespace engine
