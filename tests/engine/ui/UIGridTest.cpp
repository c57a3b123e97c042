/*
 * Checks where a grid puts its children, which of them it counts and when it does so. Cells step
 * right by cellWidth and down by cellHeight, and the whole block is then shifted to suit the
 * pivot. Reposition works at once, while repositionNow leaves the layout to the next frame, which
 * clears the flag and raises onReposition.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UITestSupport.h"
#include "engine/ui/UIGrid.h"

using namespace engine;

namespace {
using UIGridTest = uitest::UITest;

// Collects local positions in child order, leaving out inactive children and those waiting to be
// destroyed.
std::vector<Vector2> Positions(GameObject* grid) {
    std::vector<Vector2> out;
    for (Transform* t : grid->transform()->children())
        if (t->gameObject()->activeSelf() && !t->gameObject()->destroyRequested())
            out.push_back({t->localPosition.x, t->localPosition.y});
    return out;
}
}  // namespace

TEST_F(UIGridTest, CellsFollowArrangementLineLengthAndPivot) {
    struct Case {
        const char* what;
        UIGridArrangement arrangement;
        // With 0 a line has no limit, so all cells share it.
        int maxPerLine;
        UIPivot pivot;
        int count;
        // For four cells in rows of two, the unshifted block runs from (0, 0) to (100, -50). The
        // Center pivot moves it by half of that, (-50, 25), and BottomRight would move it by the
        // whole, (-100, 50).
        std::vector<Vector2> expected;
    } cases[] = {
        {"one row", UIGridArrangement::Horizontal, 0, UIPivot::TopLeft, 3, {{0, 0}, {100, 0}, {200, 0}}},
        {"rows of two", UIGridArrangement::Horizontal, 2, UIPivot::TopLeft, 3, {{0, 0}, {100, 0}, {0, -50}}},
        {"columns of two", UIGridArrangement::Vertical, 2, UIPivot::TopLeft, 3, {{0, 0}, {0, -50}, {100, 0}}},
        {"centred row", UIGridArrangement::Horizontal, 0, UIPivot::Center, 3, {{-100, 0}, {0, 0}, {100, 0}}},
        {"centred block", UIGridArrangement::Horizontal, 2, UIPivot::Center, 4,
         {{-50, 25}, {50, 25}, {-50, -25}, {50, -25}}},
        {"bottom-right block", UIGridArrangement::Horizontal, 3, UIPivot::BottomRight, 4,
         {{-200, 50}, {-100, 50}, {0, 50}, {-200, 0}}},
    };
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create("Grid", root_->transform());
        for (int i = 0; i < c.count; ++i) GameObject::Create("Cell", go->transform());
        auto* grid = go->AddComponent<UIGrid>();
        grid->arrangement = c.arrangement;
        grid->maxPerLine = c.maxPerLine;
        grid->pivot = c.pivot;
        grid->cellWidth = 100;
        grid->cellHeight = 50;
        grid->Reposition();
        EXPECT_EQ(Positions(go), c.expected) << c.what;
    }
}

TEST_F(UIGridTest, SkipsHiddenAndDestroyedChildrenAndRepositionsOnRequest) {
    GameObject* go = GameObject::Create("Grid", root_->transform());
    auto* grid = go->AddComponent<UIGrid>();
    grid->cellWidth = 10;
    std::vector<GameObject*> cells;
    for (int i = 0; i < 4; ++i) cells.push_back(GameObject::Create("Cell" + std::to_string(i), go->transform()));
    cells[1]->SetActive(false);
    Destroy(cells[2]);  // gone at the end of the frame, ignored at once
    grid->Reposition();
    EXPECT_EQ(grid->GetChildList().size(), 2u);
    // Cells 1 and 2 do not count, so cell 3 takes the second slot at 1 * 10.
    EXPECT_FLOAT_EQ(cells[3]->transform()->localPosition.x, 10);

    grid->hideInactive = false;
    grid->repositionNow = true;
    int reports = 0;
    // The handler is added after the direct Reposition above, so it counts only the layout
    // requested for the next frame.
    grid->onReposition.Add([&] { ++reports; });
    Frames(1);
    EXPECT_EQ(reports, 1);
    // The inactive cell 1 has a slot again, but the destroyed cell 2 does not: cells 0, 1 and 3
    // sit at 0, 10 and 20.
    EXPECT_FLOAT_EQ(cells[1]->transform()->localPosition.x, 10);
    EXPECT_FLOAT_EQ(cells[3]->transform()->localPosition.x, 20);
    EXPECT_FALSE(grid->repositionNow);
}
