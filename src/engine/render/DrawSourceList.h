#pragma once
// The registered draw sources, in registration order. A brawl registers and drops a few
// renderers for every hit effect among a thousand others, so adding and removing are
// constant time: each source remembers its slot, a removed one leaves a hole, and the holes
// are closed once a quarter of the list is empty and no walk is under way.
#include <vector>

#include "engine/render/DrawSource.h"

namespace engine {

class DrawSourceList {
public:
    // Adding a source that is already in the list does nothing.
    void Add(DrawSource* source);
    void Remove(DrawSource* source);
    bool Contains(const DrawSource* source) const;
    size_t size() const { return slots_.size() - holes_; }

    // Visits the sources registered when the walk began, in order. Sources may add or remove
    // sources meanwhile: one removed before its turn is skipped, one added waits for the next walk.
    template <typename Visit> void ForEach(Visit visit) {
        struct Walk {
            DrawSourceList& list;
            explicit Walk(DrawSourceList& l) : list(l) { ++list.walking_; }
            ~Walk() {
                --list.walking_;
                list.CompactIfSparse();
            }
        } walk(*this);  // ends even if a visit throws
        const size_t n = slots_.size();
        for (size_t i = 0; i < n; ++i)
            if (DrawSource* s = slots_[i]) visit(s);
    }

private:
    void CompactIfSparse();

    std::vector<DrawSource*> slots_;
    size_t holes_ = 0;
    int walking_ = 0;
};

}  // namespace engine
