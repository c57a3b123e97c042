// Arena layouts: the library's messages, the shipped layouts standing up in real physics, the
// slide between waves and the spawn lists.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderComponent.h"
#include "gameplay/LayoutBuilder.h"
#include "gameplay/LayoutLibrary.h"
#include "gameplay/MapPrefab.h"

namespace {
using namespace engine;
using gameplay::LayoutBuilder;
using gameplay::LayoutDef;
using gameplay::LayoutLibrary;
using gameplay::MapPrefab;
using nlohmann::json;

// Turns layout JSON into arenas and checks them at three levels: the messages for faulty files,
// the shipped layouts probed by rays and spheres in real physics, and the behaviour of a built
// arena as it slides in and out. The scenery hangs under a child called "tweener", which is what
// moves, while the spawn points stay direct children of the root. Most scene tests need frames to
// pass before they look, since building, sliding and destroying take effect over time. The frame
// length here is also the physics step.
constexpr float kFrame = 1.0f / 60.0f;

// A layout that loads without a fault and serves as the base for the error cases, each of which
// spoils it in one place. It sits close to some limits: four bot points are the fewest allowed,
// and the points of each list run from left to right.
json SmallLayout() {
    return json::parse(R"({
      "prefabID": 7, "prefabWorld": 2, "curve": "BackOut", "bounds": [-20, 20, -6, 20],
      "pieces": [{"name": "ground", "role": "ground", "pos": [0, -3], "size": [40, 6]},
                 {"name": "dat heap", "role": "platform", "pos": [10, 1], "size": [4, 2]}],
      "spawns": {"player": [[-10, 0], [-5, 0]], "bot": [[-15, 0], [0, 0], [5, 0], [15, 0]],
                 "weapon": [[-8, 1.5], [2, 1.5], [6, 1.5]]},
      "hazards": []})");
}

class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine_ = std::make_unique<Engine>();
        // With the physics step equal to the frame length, each frame advances the physics by one
        // step.
        engine_->time.fixedDeltaTime = kFrame;
        world_ = std::make_unique<PhysicsWorld>(*engine_);
    }
    void TearDown() override {
        // The physics world was built on a reference to the engine, so it has to go first.
        world_.reset();
        engine_.reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Frame(kFrame);
    }
    // Reads a layout that is expected to be valid. The first error is fetched only when the check
    // fails, so an empty list is not read.
    static LayoutDef Def(const json& j) {
        std::vector<std::string> errors;
        LayoutDef d = LayoutDef::FromJson(j, "test.json", errors);
        EXPECT_TRUE(errors.empty()) << errors.front();
        return d;
    }

    std::unique_ptr<Engine> engine_;
    std::unique_ptr<PhysicsWorld> world_;
};

TEST(LayoutLibraryTest, ErrorsNameTheFileAndTheField) {
    struct Case {
        const char* why;
        // Changes one thing in a fresh copy of the valid layout, so the first error reported
        // belongs to that change.
        std::function<void(json&)> spoil;
        const char* message;
    };
    const Case cases[] = {
        {"no id", [](json& j) { j.erase("prefabID"); }, "t.json: prefabID: is missing"},
        {"world out of range", [](json& j) { j["prefabWorld"] = 9; }, "t.json: prefabWorld: must be a world from 0 to 6"},
        {"unknown curve", [](json& j) { j["curve"] = "Wobbly"; }, "t.json: curve: \"Wobbly\" is not an easing curve"},
        {"upside-down bounds", [](json& j) { j["bounds"] = {10, -10, 0, 5}; }, "t.json: bounds: each minimum must be below"},
        {"flat box", [](json& j) { j["pieces"][1]["size"] = {4, 0}; }, "t.json: pieces[1].size: must be positive"},
        {"ground named otherwise", [](json& j) { j["pieces"][0]["name"] = "floor"; }, "t.json: pieces[0].name: \"floor\""},
        {"name that marks spawns", [](json& j) { j["pieces"][1]["name"] = "bottom"; }, "t.json: pieces[1].name: \"bottom\" holds \"bot\""},
        {"unknown role", [](json& j) { j["pieces"][1]["role"] = "roof"; }, "t.json: pieces[1].role: \"roof\""},
        {"too few bot points", [](json& j) { j["spawns"]["bot"] = {{0, 0}}; }, "t.json: spawns.bot: must list 4 to 6 points"},
        {"points out of order", [](json& j) { j["spawns"]["player"] = {{5, 0}, {-5, 0}}; }, "t.json: spawns.player[1]: points must be listed from left to right"},
        {"hazard without kind", [](json& j) { j["hazards"] = {{{"x", 1}}}; }, "t.json: hazards[0].kind: every hazard needs a \"kind\" text"},
        {"no hazards array", [](json& j) { j.erase("hazards"); }, "t.json: hazards: must be an array"},
        // Found by fuzzing: a wrong type where the reader takes a default used to throw out of the load.
        {"flip that is no flag", [](json& j) { j["props"] = {{{"prop", "tree"}, {"pos", {0, 0}}, {"flip", "yes"}}}; }, "t.json: "},
    };
    for (const Case& c : cases) {
        json j = SmallLayout();
        c.spoil(j);
        // A new library for each case keeps errors and ids from one case out of the next.
        LayoutLibrary lib;
        lib.AddText("t.json", j.dump());
        ASSERT_FALSE(lib.errors().empty()) << c.why;
        EXPECT_NE(lib.errors().front().find(c.message), std::string::npos) << c.why << ": " << lib.errors().front();
        EXPECT_EQ(lib.Find(7), nullptr) << c.why << ": a faulty file is left out";
    }

    // Of three texts, the first does not parse, the second is accepted and the third repeats its
    // id. The layout loaded first keeps the id, and the error names both files.
    LayoutLibrary lib;
    lib.AddText("broken.json", "{ not json");
    lib.AddText("a.json", SmallLayout().dump());
    lib.AddText("b.json", SmallLayout().dump());
    ASSERT_EQ(lib.errors().size(), 2u);
    EXPECT_EQ(lib.errors()[0], "broken.json: (root): does not parse as JSON");
    EXPECT_EQ(lib.errors()[1], "b.json: prefabID: 7 is taken by a.json");
    ASSERT_NE(lib.Find(7), nullptr);
    EXPECT_EQ(lib.Find(7)->file, "a.json");
    EXPECT_EQ(lib.Ids(), std::vector<int>{7});
}

// Every shipped layout: loaded without a fault, at least three per world, and every spawn
// point stands on solid ground with room for a fighter (5.6 units tall) above it.
TEST_F(LayoutTest, EveryShippedLayoutBuildsAndItsSpawnPointsStandOnGround) {
    const LayoutLibrary& lib = LayoutLibrary::Shared();
    EXPECT_TRUE(lib.errors().empty()) << lib.errors().front();
    // Seven worlds, numbered 0 to 6, with at least three layouts each make 21; the count for each
    // world is checked at the end.
    ASSERT_GE(lib.Ids().size(), 21u);
    int perWorld[LayoutDef::kWorldCount] = {};
    const uint32_t ground = Layers::GetMask("Ground");
    for (int id : lib.Ids()) {
        const LayoutDef* def = lib.Find(id);
        ++perWorld[def->prefabWorld];
        MapPrefab* m = LayoutBuilder::Build(*def, Vector3::zero());
        Frames(1);
        // Physics queries see the colliders where they were last synchronised, so the new layout's
        // transforms are pushed over before any ray is cast.
        Physics::SyncTransforms();
        EXPECT_EQ(m->prefabID, id);
        EXPECT_EQ(m->playerSpawnPosition.size(), def->players.size()) << def->file;
        EXPECT_EQ(m->botSpawnPosition.size(), def->bots.size()) << def->file;
        EXPECT_EQ(m->weaponsSpawnPosition.size(), def->weapons.size()) << def->file;
        // Probes one spawn point, with a drop limit that depends on its kind.
        auto standing = [&](const Ref<Transform>& t, float maxDrop, const char* kind) {
            Vector3 p = t->position();
            std::string where = def->file + " " + kind + " at " + std::to_string(p.x) + "," + std::to_string(p.y);
            RaycastHit hit;
            // The ray starts 0.3 above the point, so one lying exactly on the surface does not
            // begin inside the ground. The same 0.3 is added to the length, which leaves maxDrop
            // as the reach below the point.
            EXPECT_TRUE(Physics::Raycast(p + Vector3{0, 0.3f, 0}, Vector3::down(), hit, maxDrop + 0.3f, ground)) << where << ": no ground below";
            // This sphere covers 0.5 to 1.5 units above the point and so leaves out the floor
            // itself; the next one covers 4.3 to 5.3, near the top of a fighter.
            EXPECT_FALSE(Physics::CheckSphere(p + Vector3{0, 1.0f, 0}, 0.5f, ground)) << where << ": inside the scenery";
            EXPECT_FALSE(Physics::CheckSphere(p + Vector3{0, 4.8f, 0}, 0.5f, ground)) << where << ": no headroom";
            EXPECT_TRUE(p.x > m->boundsMinX && p.x < m->boundsMaxX && p.y > m->boundsMinY && p.y < m->boundsMaxY) << where << ": outside the bounds";
        };
        for (auto& p : m->playerSpawnPosition) standing(p, 0.2f, "player");
        for (auto& p : m->botSpawnPosition) standing(p, 0.2f, "bot");
        // Weapons may hang in the air and fall, so they are allowed 3 units to the ground where
        // fighters get 0.2.
        for (auto& p : m->weaponsSpawnPosition) standing(p, 3.0f, "weapon");
        // The old layout must be gone before the next is built at the same place, or its ground
        // could hold up points that have none of their own.
        Destroy(m->gameObject());
        Frames(1);
    }
    for (int w = 0; w < LayoutDef::kWorldCount; ++w) EXPECT_GE(perWorld[w], 3) << "world " << w;
}

TEST_F(LayoutTest, GroundAndSoilDrawInFrontAndScenerySlidesWhileSpawnPointsStay) {
    MapPrefab* m = LayoutBuilder::Build(Def(SmallLayout()), Vector3::zero());
    // Building has already moved the scenery under this child, which is why the pieces are looked
    // up here and not on the root.
    Transform* tweener = m->transform()->Find("tweener");
    ASSERT_NE(tweener, nullptr);
    Transform* ground = tweener->Find("ground");
    Transform* heap = tweener->Find("dat heap");
    ASSERT_TRUE(ground && heap) << "the scenery moved under the slide";
    EXPECT_EQ(ground->gameObject()->GetComponent<RenderComponent>()->sortingOrder, MapPrefab::kGroundOrder);
    EXPECT_EQ(heap->gameObject()->GetComponent<RenderComponent>()->sortingOrder, MapPrefab::kSoilOrder);
    for (auto& p : m->botSpawnPosition) EXPECT_EQ(p->parent(), m->transform()) << "spawn points stay direct children";

    // A loose body in the scenery is held still during the slide-in and let go after it.
    GameObject* crate = GameObject::Create("crate", tweener);
    crate->transform()->localPosition = {0, 3, 0};
    auto* rb = crate->AddComponent<Rigidbody>();
    crate->AddComponent<BoxCollider>();
    Frames(1);

    Vector3 bot0 = m->botSpawnPosition[0]->position();
    // Puts the scenery at the start of the slide, one full slide distance to the left, while the
    // spawn points keep their place.
    m->ResetSlide();
    EXPECT_FLOAT_EQ(tweener->position().x, -MapPrefab::kSlideDistance);
    EXPECT_FLOAT_EQ(m->botSpawnPosition[0]->position().x, bot0.x);

    int raised = 0;
    bool kinematicWhenRaised = false;
    m->OnSlideInDone.Add([&] {
        ++raised;
        // Records the state of the body at the moment of the call, because by the time the test
        // looks again it has been released.
        kinematicWhenRaised = rb->isKinematic();
    });
    m->TweenShow();
    EXPECT_TRUE(rb->isKinematic());
    // The crate is the one loose body in the scenery, so it is the only one remembered for
    // release.
    ASSERT_EQ(m->savedRb.size(), 1u);
    // 10 of the slide's 30 frames leave the scenery on its way; the 30 after them take it past the
    // end, with the callback raised once.
    Frames(10);
    EXPECT_LT(tweener->position().x, -1.0f) << "still sliding";
    EXPECT_FLOAT_EQ(m->botSpawnPosition[0]->position().x, bot0.x);
    EXPECT_EQ(raised, 0);
    Frames(30);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(kinematicWhenRaised) << "the controller hears of the slide before the bodies are let go";
    EXPECT_FALSE(rb->isKinematic());
    EXPECT_NEAR(tweener->position().x, 0, 1e-3f);
    EXPECT_FLOAT_EQ(m->botSpawnPosition[0]->position().x, bot0.x);

    // The slide runs on real time: a paused game still changes arenas.
    engine_->time.timeScale = 0;
    // This reference turns empty when the layout is destroyed, so it can be tested after the raw
    // pointer is no longer usable.
    Ref<MapPrefab> alive = m;
    m->TweenHide();
    Frames(20);
    EXPECT_GT(tweener->position().x, 1.0f);
    engine_->time.timeScale = 1;
    // With the 20 frames before, this makes 45 frames or 0.75 s, enough for the 0.5 s slide and
    // the 0.1 s wait before the layout is removed.
    Frames(25);
    EXPECT_FALSE(alive) << "the layout goes 0.1 s after sliding out";
    EXPECT_EQ(raised, 1) << "sliding out is not a slide-in";
}

TEST_F(LayoutTest, SpawnListsFollowTheNamesAndSortByX) {
    // The root stays inactive while the children are added, so the component does not start its
    // own setup until SetActive below, and the lists can be filled by hand first.
    GameObject* root = GameObject::CreateInactive("layout");
    auto add = [&](const char* name, float x) { GameObject::Create(name, root->transform())->transform()->localPosition = {x, 0, 0}; };
    add("bot far", 9);
    add("player 1", 4);
    add("bot near", -6);
    add("weapon 0", 1);
    add("rock", 0);
    add("player 0", -2);
    add("bot middle", 3);
    add("playerbot", 7);  // "player" is asked first
    auto* m = root->AddComponent<MapPrefab>();
    m->GetSpawnPositions();
    auto xs = [](const std::vector<Ref<Transform>>& list) {
        std::vector<float> out;
        for (auto& t : list) out.push_back(t->position().x);
        return out;
    };
    // The order comes from x and not from the number in the name or the order of creation: "player
    // 1" was added first but stands at 4, behind "player 0" at -2. "playerbot" at 7 lands here and
    // is missing from the bots.
    EXPECT_EQ(xs(m->playerSpawnPosition), (std::vector<float>{-2, 4, 7}));
    EXPECT_EQ(xs(m->botSpawnPosition), (std::vector<float>{-6, 3, 9}));
    EXPECT_EQ(xs(m->weaponsSpawnPosition), (std::vector<float>{1}));
    // Activation is what moves the scenery under the slide: the rock is then found below
    // "tweener", while the bot point still hangs on the root.
    root->SetActive(true);
    Frames(1);
    EXPECT_EQ(root->transform()->Find("tweener/rock")->position().x, 0) << "only the scenery slides";
    EXPECT_EQ(root->transform()->Find("bot far")->parent(), root->transform());
}

}  // namespace
