#pragma once
// A set of pointers in one flat table (open addressing, linear probing, at most half full): a
// lookup is a multiply and a probe or two, where a sorted list of a hundred takes seven
// unpredictable branches. Made for the physics pair filter, which asks on every pair the broad
// phase finds.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

template <typename T>
class PointerSet {
public:
    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }

    bool contains(const T* p) const {
        if (count_ == 0 || !p) return false;
        for (size_t i = Home(p);; i = Next(i)) {
            if (slots_[i] == p) return true;
            if (!slots_[i]) return false;
        }
    }

    // False when it was there already.
    bool insert(T* p) {
        if (!p || contains(p)) return false;
        if ((count_ + 1) * 2 > slots_.size()) Resize(slots_.empty() ? 8 : slots_.size() * 2);
        Place(p);
        ++count_;
        return true;
    }

    // False when it was not there.
    bool erase(const T* p) {
        if (count_ == 0 || !p) return false;
        size_t i = Home(p);
        while (slots_[i] != p) {
            if (!slots_[i]) return false;
            i = Next(i);
        }
        // Shift the rest of the run back over the hole, so no probe stops early at it.
        for (size_t j = Next(i); slots_[j]; j = Next(j)) {
            size_t home = Home(slots_[j]);
            bool homeInHole = i <= j ? (home <= i || home > j) : (home <= i && home > j);
            if (homeInHole) {
                slots_[i] = slots_[j];
                i = j;
            }
        }
        slots_[i] = nullptr;
        --count_;
        return true;
    }

    template <typename F>
    void ForEach(F&& f) const {
        for (T* p : slots_)
            if (p) f(p);
    }

private:
    size_t Home(const T* p) const {
        // Fibonacci hashing: the top bits of the product mix every bit of the address.
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(p) * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    size_t Next(size_t i) const { return (i + 1) & (slots_.size() - 1); }
    void Place(T* p) {
        size_t i = Home(p);
        while (slots_[i]) i = Next(i);
        slots_[i] = p;
    }
    void Resize(size_t capacity) {
        std::vector<T*> old;
        old.swap(slots_);
        slots_.assign(capacity, nullptr);
        shift_ = 64 - std::countr_zero(capacity);
        for (T* p : old)
            if (p) Place(p);
    }

    std::vector<T*> slots_;
    size_t count_ = 0;
    int shift_ = 64;
};

}  // namespace engine
