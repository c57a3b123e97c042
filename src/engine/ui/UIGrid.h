#pragma once
// Lays its children out in cells: the first cell at the grid's origin (TopLeft pivot), then
// along the arrangement, starting a new line every maxPerLine children (0: one line). Other
// pivots put that point of the whole block at the origin (Center centres it). Inactive children
// are skipped when hideInactive, and children marked for destruction always are, so a grid
// emptied and refilled in one frame lays out only the new ones.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/UIPivot.h"

namespace engine {

class Transform;

enum class UIGridArrangement : uint8_t { Horizontal, Vertical };
enum class UIGridSorting : uint8_t { None, Alphabetic };

class UIGrid : public Component {
public:
    UIGridArrangement arrangement = UIGridArrangement::Horizontal;
    float cellWidth = 200;
    float cellHeight = 200;
    int maxPerLine = 0;
    bool hideInactive = true;
    UIGridSorting sorting = UIGridSorting::None;
    UIPivot pivot = UIPivot::TopLeft;
    // Set to lay out again on the next frame.
    bool repositionNow = false;
    Event<> onReposition;

    // The children that take a cell, in cell order.
    std::vector<Transform*> GetChildList() const;
    void Reposition();

    void Start() override;
    void Update() override;
};

}  // namespace engine
