/*
 * Each source carries its own index into slots_, so membership, adding and removal need no search;
 * Remove nulls a slot, and CompactIfSparse later slides the survivors down in order and rewrites
 * their indices.
 */
#include "engine/render/DrawSourceList.h"

namespace engine {

bool DrawSourceList::Contains(const DrawSource* source) const {
    return source && source->drawSlot_ < slots_.size() && slots_[source->drawSlot_] == source;
}

void DrawSourceList::Add(DrawSource* source) {
    if (!source || Contains(source)) return;
    source->drawSlot_ = slots_.size();
    slots_.push_back(source);
}

void DrawSourceList::Remove(DrawSource* source) {
    if (!Contains(source)) return;
    slots_[source->drawSlot_] = nullptr;
    source->drawSlot_ = DrawSource::kNoSlot;
    ++holes_;
    CompactIfSparse();
}

// With 8 slots, one hole gives 4 < 8 and stays; a second gives 8 and compacts.
void DrawSourceList::CompactIfSparse() {
    // A walk holds indices into the list, so it is never moved under one.
    if (walking_ > 0 || holes_ == 0 || holes_ * 4 < slots_.size()) return;
    size_t kept = 0;
    for (DrawSource* s : slots_) {
        if (!s) continue;
        s->drawSlot_ = kept;
        slots_[kept++] = s;
    }
    slots_.resize(kept);
    holes_ = 0;
}

}  // namespace engine
