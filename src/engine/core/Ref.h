#pragma once
// A weak link to a scene object or component. It reads as null once the target is destroyed,
// so links that outlive the current call never dangle.
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : life_(other.lifeHandle()), ptr_(other.getUnchecked()) {}

    Ref& operator=(T* target) { Reset(target); return *this; }
    Ref& operator=(std::nullptr_t) { Reset(nullptr); return *this; }

    T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    template <typename U> bool operator==(const Ref<U>& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    const std::shared_ptr<LifeHandle>& lifeHandle() const { return life_; }
    T* getUnchecked() const { return ptr_; }

private:
    void Reset(T* target) {
        ptr_ = target;
        if (target) life_ = static_cast<const Object*>(target)->life();
        else life_.reset();
    }
    std::shared_ptr<LifeHandle> life_;
    T* ptr_ = nullptr;
};

}  // namespace engine
