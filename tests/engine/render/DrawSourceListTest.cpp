#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawSourceList.h"

using namespace engine;

namespace {
struct Named : DrawSource {
    explicit Named(std::string n) : name(std::move(n)) {}
    std::string name;
    void EmitDraw(DrawList&) override {}
};

std::vector<std::string> Walk(DrawSourceList& list, const std::function<void(Named*)>& during = {}) {
    std::vector<std::string> out;
    list.ForEach([&](DrawSource* s) {
        auto* n = static_cast<Named*>(s);
        out.push_back(n->name);
        if (during) during(n);
    });
    return out;
}
}  // namespace

// Many sources come and go between walks (hit effects among the scene's renderers): the rest stay
// in registration order through the holes and the compactions, and each is in the list once.
TEST(DrawSourceListTest, RegistrationOrderSurvivesChurnAndCompaction) {
    DrawSourceList list;
    std::vector<std::unique_ptr<Named>> all;
    std::vector<std::string> expected;
    for (int i = 0; i < 40; ++i) {
        all.push_back(std::make_unique<Named>("s" + std::to_string(i)));
        list.Add(all.back().get());
        list.Add(all.back().get());  // a second add changes nothing
        expected.push_back(all.back()->name);
    }
    // Remove every other one, a few at a time, checking the walk as the holes build and close.
    for (int i = 0; i < 40; i += 2) {
        list.Remove(all[i].get());
        list.Remove(all[i].get());  // and neither does a second remove
        std::erase(expected, all[i]->name);
        ASSERT_EQ(Walk(list), expected) << "after removing " << all[i]->name;
        ASSERT_EQ(list.size(), expected.size());
        EXPECT_FALSE(list.Contains(all[i].get()));
    }
    // Back in, they go last.
    list.Add(all[0].get());
    expected.push_back("s0");
    EXPECT_EQ(Walk(list), expected);
    EXPECT_TRUE(list.Contains(all[0].get()));
}

TEST(DrawSourceListTest, AWalkSkipsSourcesRemovedOnTheWayAndLeavesNewOnesForTheNext) {
    DrawSourceList list;
    Named a("a"), b("b"), c("c"), d("d"), late("late");
    for (Named* n : {&a, &b, &c, &d}) list.Add(n);
    // While walking, "a" removes "c" and "b" (already visited itself) and adds "late".
    auto first = Walk(list, [&](Named* n) {
        if (n == &a) {
            list.Remove(&c);
            list.Remove(&b);
            list.Add(&late);
        }
    });
    EXPECT_EQ(first, (std::vector<std::string>{"a", "d"}));
    EXPECT_EQ(Walk(list), (std::vector<std::string>{"a", "d", "late"}));
}

// A copy of a registered source (a cloned renderer) is a source of its own, not yet registered.
TEST(DrawSourceListTest, ACopiedSourceIsNotRegistered) {
    DrawSourceList list;
    Named a("a");
    list.Add(&a);
    Named copy = a;
    copy.name = "copy";
    EXPECT_FALSE(list.Contains(&copy));
    list.Remove(&copy);  // no effect on the original
    EXPECT_EQ(Walk(list), (std::vector<std::string>{"a"}));
    list.Add(&copy);
    EXPECT_EQ(Walk(list), (std::vector<std::string>{"a", "copy"}));
}
