/*
 * Records requests into a draw list and reads back its commands, sorted order, clips and points,
 * with no renderer involved. Space, order and clip are sticky: a request takes the values current
 * when it is recorded, so the sequence of setter and draw calls is what these tests vary. Sorting
 * leaves the recorded commands in place and yields indices into them.
 */
#include <gtest/gtest.h>

#include "engine/render/DrawList.h"

namespace engine {
namespace {

std::vector<float> SortedWidths(const DrawList& list) {
    std::vector<float> out;
    // SortedOrder gives indices into commands(), so the widths come out in drawing order while
    // commands() stays in submission order.
    for (uint32_t i : list.SortedOrder()) out.push_back(list.commands()[i].rect.w);
    return out;
}

TEST(DrawList, SortsWorldBeforeScreenThenByOrderKeepingSubmissionOrder) {
    DrawList list;
    // The rectangle width tags each request.
    list.SetSpace(DrawSpace::Screen);
    list.SetOrder(0);
    list.Rect({0, 0, 1, 1}, Color::white());
    list.SetSpace(DrawSpace::World);
    list.SetOrder(5);
    list.Rect({0, 0, 2, 1}, Color::white());
    list.SetOrder(-3);
    list.Rect({0, 0, 3, 1}, Color::white());
    list.SetOrder(5);
    list.Rect({0, 0, 4, 1}, Color::white());
    list.SetSpace(DrawSpace::Screen);
    list.SetOrder(-10);
    list.Rect({0, 0, 5, 1}, Color::white());
    // World comes first: -3 (width 3), then the tie at 5 in submission order (2, 4). Screen
    // follows with -10 (5) and 0 (1), so a low screen order never gets below the world.
    EXPECT_EQ(SortedWidths(list), (std::vector<float>{3, 2, 4, 5, 1}));
}

TEST(DrawList, LayerRestoresSpaceAndOrder) {
    DrawList list;
    list.SetOrder(7);
    {
        DrawList::Layer layer(list, DrawSpace::Screen, 100);
        list.Circle({0, 0}, 1, Color::white());
        EXPECT_EQ(list.commands().back().space, DrawSpace::Screen);
        EXPECT_EQ(list.commands().back().order, 100);
    }
    // World was never set here: it is the list's starting space, which the layer has to put back
    // along with order 7.
    EXPECT_EQ(list.space(), DrawSpace::World);
    EXPECT_EQ(list.order(), 7);
}

TEST(DrawList, ClipsNestByIntersectionAndStayWithTheirRequests) {
    DrawList list;
    list.SetSpace(DrawSpace::Screen);
    list.PushClip({0, 0, 100, 100});
    list.PushClip({50, 50, 100, 100});
    list.SetOrder(-1);  // sorts first, must keep the inner clip
    list.Rect({0, 0, 1, 1}, Color::white());
    list.PopClip();
    list.Rect({0, 0, 2, 1}, Color::white());
    list.PopClip();
    list.Rect({0, 0, 3, 1}, Color::white());
    const auto& cmds = list.commands();
    ASSERT_EQ(cmds.size(), 3u);
    ASSERT_GE(cmds[0].clip, 0);
    // Both clips start from the same space: 0..100 and 50..150 overlap in 50..100 on each axis,
    // which gives {50, 50, 50, 50}.
    EXPECT_EQ(list.clips()[cmds[0].clip].rect, (Rect{50, 50, 50, 50}));
    EXPECT_EQ(list.clips()[cmds[1].clip].rect, (Rect{0, 0, 100, 100}));
    EXPECT_EQ(cmds[2].clip, -1);
    EXPECT_EQ(list.commands()[list.SortedOrder().front()].clip, cmds[0].clip);
}

TEST(DrawList, ScreenClipDoesNotApplyToWorldRequests) {
    DrawList list;
    list.SetSpace(DrawSpace::Screen);
    list.PushClip({0, 0, 10, 10});
    list.SetSpace(DrawSpace::World);
    list.Circle({0, 0}, 1, Color::white());
    // The screen clip is still pushed at this point; -1 marks a request that has no clip.
    EXPECT_EQ(list.commands().back().clip, -1);
}

TEST(DrawList, CopiesPointsAndDropsDegenerateRequests) {
    DrawList list;
    std::vector<Vector2> pts{{0, 0}, {1, 0}, {0, 1}};
    list.Polygon(pts, Color::white());
    pts[0] = {9, 9};
    EXPECT_EQ(list.points()[0], (Vector2{0, 0}));
    list.Polygon(std::span<const Vector2>(pts.data(), 2), Color::white());  // not a polygon
    list.Text("", {0, 0}, 12);
    list.Particles({});
    // Only the triangle counts: the two-point polygon, the empty text and the empty particle set
    // add no command.
    EXPECT_EQ(list.size(), 1u);
    list.Clear();
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(list.points().empty());
}

}  // namespace
}  // namespace engine
