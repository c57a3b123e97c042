/*
 * Collects the children that count, gives each a column and row, then shifts the block to suit the
 * pivot and reports it. This happens at start and whenever repositionNow is set, so children added
 * later stay where they are until someone asks for a new layout.
 */
#include "engine/ui/UIGrid.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

std::vector<Transform*> UIGrid::GetChildList() const {
    std::vector<Transform*> out;
    for (Transform* c : transform()->children()) {
        GameObject* go = c->gameObject();
        if (go->destroyRequested()) continue;
        if (hideInactive && !go->activeSelf()) continue;
        out.push_back(c);
    }
    // The sort is stable, so children with equal names keep their order in the hierarchy.
    if (sorting == UIGridSorting::Alphabetic)
        std::stable_sort(out.begin(), out.end(),
                         [](Transform* a, Transform* b) { return a->gameObject()->name < b->gameObject()->name; });
    return out;
}

void UIGrid::Reposition() {
    // Cleared first, so a listener of onReposition that sets it again gets another layout on the
    // next Update.
    repositionNow = false;
    std::vector<Transform*> list = GetChildList();
    int x = 0, y = 0, maxX = 0, maxY = 0;
    for (Transform* t : list) {
        float z = t->localPosition.z;
        // x counts along a line and y counts lines; Vertical swaps their roles. With maxPerLine 3
        // the fourth child has x 0 and y 1, which is the second row or the second column.
        t->localPosition = arrangement == UIGridArrangement::Horizontal
                               ? Vector3{cellWidth * x, -cellHeight * y, z}
                               : Vector3{cellWidth * y, -cellHeight * x, z};
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
        if (++x >= maxPerLine && maxPerLine > 0) {
            x = 0;
            ++y;
        }
    }
    if (pivot != UIPivot::TopLeft && !list.empty()) {
        // The block spans (columns - 1) cells right and (rows - 1) cells down from the first.
        int cols = arrangement == UIGridArrangement::Horizontal ? maxX : maxY;
        int rows = arrangement == UIGridArrangement::Horizontal ? maxY : maxX;
        Vector2 po = PivotOffset(pivot);
        // Three columns of 200 span 400 between the first and last origins, so Center shifts by
        // 200 and they land at -200, 0 and 200.
        float fx = Mathf::Lerp(0, cols * cellWidth, po.x);
        float fy = Mathf::Lerp(-rows * cellHeight, 0, po.y);
        for (Transform* t : list) {
            t->localPosition.x -= fx;
            t->localPosition.y -= fy;
        }
    }
    onReposition.Invoke();
}

void UIGrid::Start() { Reposition(); }

void UIGrid::Update() {
    if (repositionNow) Reposition();
}

}  // namespace engine
