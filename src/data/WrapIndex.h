#pragma once
// Stepping through a list of choices that wraps at both ends (languages, control schemes).

namespace data {

// current + step, wrapped into 0..count-1; current unchanged when the list is empty.
inline int WrapIndex(int current, int step, int count) {
    if (count <= 0) return current;
    int next = (current + step) % count;
    return next < 0 ? next + count : next;
}

}  // namespace data
