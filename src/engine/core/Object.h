#pragma once
// Base of everything a Ref can point at: scene objects and components. The life handle is
// shared with every Ref so that a Ref reads null once the object is destroyed.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

struct LifeHandle {
    bool alive = true;
};

class Object {
public:
    Object() : life_(std::make_shared<LifeHandle>()), id_(nextId_++) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { life_->alive = false; }

    uint64_t id() const { return id_; }
    bool alive() const { return life_->alive; }
    const std::shared_ptr<LifeHandle>& life() const { return life_; }

protected:
    void MarkDead() { life_->alive = false; }

private:
    std::shared_ptr<LifeHandle> life_;
    uint64_t id_;
    static inline uint64_t nextId_ = 1;
};

}  // namespace engine
