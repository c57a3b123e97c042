#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Singleton.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
std::vector<std::string> gCalls;

class Recorder : public Component {
public:
    explicit Recorder(std::string t) : tag(std::move(t)) {}
    std::string tag;
    void Awake() override { gCalls.push_back(tag + ".Awake"); }
    void OnEnable() override { gCalls.push_back(tag + ".OnEnable"); }
    void Start() override { gCalls.push_back(tag + ".Start"); }
    void FixedUpdate() override { gCalls.push_back(tag + ".FixedUpdate"); }
    void Update() override { gCalls.push_back(tag + ".Update"); }
    void LateUpdate() override { gCalls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { gCalls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { gCalls.push_back(tag + ".OnDestroy"); }
};

Recorder* AddRecorder(GameObject* go, std::string tag) { return go->AddComponent<Recorder>(std::move(tag)); }

class LifecycleTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gCalls.clear();
        eng().time.fixedDeltaTime = 1.0f / 60.0f;  // one fixed step per frame keeps the order readable
    }
};
}  // namespace

TEST_F(LifecycleTest, HooksRunInOrderAcrossAFrameAndDestruction) {
    GameObject* go = GameObject::Create("obj");
    Recorder* r = AddRecorder(go, "r");
    Frames(1);
    Destroy(go);
    EXPECT_TRUE(Ref<Recorder>(r));  // still alive until the end of the frame
    Frames(1);
    std::vector<std::string> expected = {
        "r.Awake", "r.OnEnable", "r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate",
        "r.FixedUpdate", "r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"};
    EXPECT_EQ(gCalls, expected);
}

namespace {
// Destroys itself at once in its first Update and makes a new recorder there.
class Replacer : public Recorder {
public:
    Replacer() : Recorder("b") {}
    void Update() override {
        Recorder::Update();
        AddRecorder(GameObject::Create("d"), "d");
        Engine::current().DestroyImmediate(this);
    }
};
}  // namespace

// The frame passes keep creation order while components die and are born in them, and after the
// registry drops the dead ones at the end of the frame.
TEST_F(LifecycleTest, PassesKeepCreationOrderThroughDeathsAndBirths) {
    AddRecorder(GameObject::Create("a"), "a");
    GameObject::Create("plain")->AddComponent<Component>();  // no hooks of its own
    GameObject::Create("b")->AddComponent<Replacer>();
    AddRecorder(GameObject::Create("c"), "c");
    Frames(1);
    auto updates = [] {
        std::vector<std::string> u;
        for (const auto& call : gCalls)
            if (call.ends_with(".Update") || call.ends_with(".LateUpdate")) u.push_back(call);
        return u;
    };
    EXPECT_EQ(updates(), (std::vector<std::string>{"a.Update", "b.Update", "c.Update", "a.LateUpdate", "c.LateUpdate"}));
    gCalls.clear();
    Frames(2);
    EXPECT_EQ(updates(), (std::vector<std::string>{"a.Update", "c.Update", "d.Update", "a.LateUpdate", "c.LateUpdate",
                                                   "d.LateUpdate", "a.Update", "c.Update", "d.Update", "a.LateUpdate",
                                                   "c.LateUpdate", "d.LateUpdate"}));
}

// The registry closes the holes of the dead only now and then. Between and after those moments
// the passes and the lookups keep creation order, and newcomers come last.
TEST_F(LifecycleTest, CreationOrderHoldsWhileTheRegistryFillsWithHolesAndCompacts) {
    std::vector<GameObject*> shortLived;
    std::vector<std::string> expected;
    for (int i = 0; i < 12; ++i) {
        AddRecorder(GameObject::Create("keep"), "k" + std::to_string(i));
        expected.push_back("k" + std::to_string(i));
        for (int j = 0; j < 3; ++j) {
            GameObject* go = GameObject::Create("brief");
            AddRecorder(go, "x");
            shortLived.push_back(go);
        }
    }
    auto seen = [] {
        std::vector<std::string> u;
        for (const auto& call : gCalls)
            if (call.ends_with(".Update") && !call.starts_with("x.")) u.push_back(call.substr(0, call.size() - 7));
        return u;
    };
    auto found = [this] {
        std::vector<std::string> u;
        for (Recorder* r : eng().FindObjectsOfType<Recorder>())
            if (r->tag != "x") u.push_back(r->tag);
        return u;
    };
    // A few deaths a frame: some frames end with holes left, some with the registry compacted.
    for (size_t frame = 0; !shortLived.empty(); ++frame) {
        for (int k = 0; k < 5 && !shortLived.empty(); ++k) {
            Destroy(shortLived.back());
            shortLived.pop_back();
        }
        std::string born = "n" + std::to_string(frame);
        AddRecorder(GameObject::Create("new"), born);
        gCalls.clear();
        Frames(1);
        expected.push_back(born);
        EXPECT_EQ(seen(), expected) << "frame " << frame;
        EXPECT_EQ(found(), expected) << "frame " << frame;
    }
    EXPECT_EQ(eng().FindObjectsOfType<Recorder>().size(), expected.size());
}

namespace {
// Activates its target in its own Update of the given frame (counting from 1).
class Activator : public Recorder {
public:
    Activator(std::string t, int at) : Recorder(std::move(t)), atUpdate(at) {}
    GameObject* target = nullptr;
    int atUpdate;
    int updates = 0;
    void Update() override {
        Recorder::Update();
        if (++updates == atUpdate) target->SetActive(true);
    }
};

std::vector<std::string> CallsEndingWith(const std::string& hook) {
    std::vector<std::string> out;
    for (const auto& call : gCalls)
        if (call.ends_with(hook)) out.push_back(call.substr(0, call.size() - hook.size()));
    return out;
}
}  // namespace

// Components that cannot run (inactive object, disabled) leave the passes and come back in their
// place by creation order. One woken during a pass runs in it when its place is still ahead,
// as it would had it never left.
TEST_F(LifecycleTest, ComponentsThatCouldNotRunComeBackInTheirPlace) {
    auto* p = GameObject::Create("p")->AddComponent<Activator>("p", 3);
    GameObject* xo = GameObject::Create("x");
    Recorder* x = AddRecorder(xo, "x");
    GameObject* yo = GameObject::Create("y");
    AddRecorder(yo, "y");
    auto* q = GameObject::Create("q")->AddComponent<Activator>("q", 3);
    p->target = yo;  // ahead of p: runs in the pass that wakes it
    q->target = xo;  // behind q: waits for the next pass
    Frames(1);
    xo->SetActive(false);
    yo->SetActive(false);
    gCalls.clear();
    Frames(1);
    EXPECT_EQ(CallsEndingWith(".Update"), (std::vector<std::string>{"p", "q"}));
    gCalls.clear();
    Frames(1);  // p and q's third Update wakes y and x
    EXPECT_EQ(CallsEndingWith(".Update"), (std::vector<std::string>{"p", "y", "q"}));
    EXPECT_EQ(CallsEndingWith(".LateUpdate"), (std::vector<std::string>{"p", "x", "y", "q"}));
    gCalls.clear();
    Frames(1);
    EXPECT_EQ(CallsEndingWith(".FixedUpdate"), (std::vector<std::string>{"p", "x", "y", "q"}));
    EXPECT_EQ(CallsEndingWith(".Update"), (std::vector<std::string>{"p", "x", "y", "q"}));

    // Disabled and enabled again, between frames.
    x->SetEnabled(false);
    Frames(1);
    x->SetEnabled(true);
    gCalls.clear();
    Frames(1);
    EXPECT_EQ(CallsEndingWith(".Update"), (std::vector<std::string>{"p", "x", "y", "q"}));

    // Put under an inactive parent and taken out again: re-parenting alone changes its activity.
    GameObject* shelf = GameObject::Create("shelf");
    shelf->SetActive(false);
    GameObject* zo = GameObject::Create("z");
    AddRecorder(zo, "z");
    Frames(1);
    zo->transform()->SetParent(shelf->transform());
    Frames(2);
    zo->transform()->SetParent(nullptr);
    gCalls.clear();
    Frames(1);
    EXPECT_EQ(CallsEndingWith(".Update"), (std::vector<std::string>{"p", "x", "y", "q", "z"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilActivated) {
    GameObject* go = GameObject::CreateInactive("template");
    AddRecorder(go, "r");
    Frames(2);
    EXPECT_TRUE(gCalls.empty());
    go->SetActive(true);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    go->SetActive(false);
    EXPECT_EQ(gCalls.back(), "r.OnDisable");
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenButKeepsTheirOwnFlag) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    AddRecorder(child, "c");
    Frames(1);
    gCalls.clear();
    parent->SetActive(false);
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    Frames(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"c.OnDisable"}));
    gCalls.clear();
    parent->SetActive(true);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"c.OnEnable"}));  // no second Awake or Start
}

TEST_F(LifecycleTest, DisabledComponentGetsNoFrameCallsAndStartsWhenEnabled) {
    GameObject* go = GameObject::Create("obj");
    Recorder* r = AddRecorder(go, "r");
    r->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable"}));
    gCalls.clear();
    r->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r.OnEnable", "r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, RefReadsNullAfterDelayedDestruction) {
    GameObject* go = GameObject::Create("obj");
    Recorder* r = AddRecorder(go, "r");
    Ref<GameObject> ref(go);
    Ref<Recorder> cref(r);
    Ref<Transform> tref(go->transform());
    Destroy(go, 0.5f);
    RunFor(0.4f);
    EXPECT_TRUE(ref);
    RunFor(0.2f);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(cref);
    EXPECT_FALSE(tref);
    EXPECT_EQ(ref.get(), nullptr);
}

namespace {
// Asks for another object's destruction when it is destroyed itself.
class Chain : public Recorder {
public:
    using Recorder::Recorder;
    GameObject* next = nullptr;
    void OnDestroy() override {
        Recorder::OnDestroy();
        if (next) Destroy(next);
    }
};
}  // namespace

// Delayed destructions happen when due, never before, whatever their number; those due in the
// same frame go in the order they were asked for, and one asked for by an OnDestroy that is
// already due goes in the same frame.
TEST_F(LifecycleTest, DelayedDestructionsGoWhenDueInTheOrderAskedFor) {
    std::vector<Ref<GameObject>> later;
    for (int i = 0; i < 300; ++i) {  // a brawl's worth of effects waiting to go
        GameObject* go = GameObject::Create("later");
        Destroy(go, 1.0f + 0.01f * static_cast<float>(i % 50));
        later.emplace_back(go);
    }
    GameObject* a = GameObject::Create("a");
    AddRecorder(a, "a");
    GameObject* b = GameObject::Create("b");
    auto* chain = b->AddComponent<Chain>("b");
    GameObject* c = GameObject::Create("c");
    AddRecorder(c, "c");
    chain->next = c;
    Destroy(a, 0.01f);   // due second, asked first
    Destroy(b, 0.005f);  // due first, asked second; takes c with it
    gCalls.clear();
    Frames(1);
    std::vector<std::string> destroyed;
    for (const auto& call : gCalls)
        if (call.ends_with(".OnDestroy")) destroyed.push_back(call);
    EXPECT_EQ(destroyed, (std::vector<std::string>{"a.OnDestroy", "b.OnDestroy", "c.OnDestroy"}));
    RunFor(0.95f);
    for (auto& r : later) EXPECT_TRUE(r);
    RunFor(0.6f);
    for (auto& r : later) EXPECT_FALSE(r);
}

TEST_F(LifecycleTest, DestroyingAParentDestroysItsChildren) {
    GameObject* parent = GameObject::Create("parent");
    Ref<GameObject> child = GameObject::Create("child", parent->transform());
    Ref<GameObject> grandChild = GameObject::Create("grand", child->transform());
    Destroy(parent);
    Frames(1);
    EXPECT_FALSE(child);
    EXPECT_FALSE(grandChild);
    EXPECT_EQ(eng().activeScene()->objectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    GameObject* go = GameObject::Create("obj");
    Recorder* r = AddRecorder(go, "r");
    Destroy(r);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);  // hidden at once
    Frames(1);
    EXPECT_TRUE(Ref<GameObject>(go));
    EXPECT_TRUE(go->components().empty());
}

TEST_F(LifecycleTest, PersistentObjectsSurviveSceneLoadsOthersDoNot) {
    Ref<GameObject> kept = GameObject::Create("kept");
    Ref<GameObject> keptChild = GameObject::Create("keptChild", kept->transform());
    Ref<GameObject> lost = GameObject::Create("lost");
    DontDestroyOnLoad(kept);
    eng().sceneManager.LoadScene("a");
    Frames(1);
    EXPECT_EQ(eng().activeScene()->name(), "a");
    EXPECT_TRUE(kept);
    EXPECT_TRUE(keptChild);
    EXPECT_FALSE(lost);
    EXPECT_EQ(GameObject::Find("kept"), kept.get());
}

namespace {
class Solo : public Component {
public:
    static inline Ref<Solo> instance;
    void Awake() override { ClaimInstance(instance, this, true); }
};
}  // namespace

TEST_F(LifecycleTest, SecondSingletonCopyDestroysItself) {
    Solo::instance = nullptr;
    auto* first = GameObject::Create("solo")->AddComponent<Solo>();
    Ref<GameObject> second = GameObject::Create("solo");
    second->AddComponent<Solo>();
    Frames(1);
    EXPECT_EQ(Solo::instance.get(), first);
    EXPECT_FALSE(second);
}

TEST(TransformTest, WorldPoseFollowsTheParentChain) {
    Engine e;
    GameObject* parent = GameObject::Create("p");
    parent->transform()->localPosition = {10, 0, 0};
    parent->transform()->localRotation = 90;
    parent->transform()->localScale = {2, 2, 1};
    GameObject* child = GameObject::Create("c", parent->transform());
    child->transform()->localPosition = {1, 0, 0};
    Vector3 p = child->transform()->position();
    EXPECT_NEAR(p.x, 10, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    EXPECT_NEAR(child->transform()->rotation(), 90, 1e-4);
    // Turned between two reads, and back: each read follows the rotation of the moment.
    for (float turn : {180.0f, -90.0f, 90.0f}) {
        parent->transform()->localRotation = turn;
        float r = turn * kDeg2Rad;
        Vector3 q = child->transform()->position();
        EXPECT_NEAR(q.x, 10 + 2 * std::cos(r), 1e-5) << turn;
        EXPECT_NEAR(q.y, 2 * std::sin(r), 1e-5) << turn;
    }
    child->transform()->SetPosition({0, 0, 0});
    EXPECT_NEAR(child->transform()->localPosition.x, 0, 1e-5);
    EXPECT_NEAR(child->transform()->localPosition.y, 5, 1e-5);
    // Re-parenting keeps the world pose by default.
    child->transform()->SetParent(nullptr);
    EXPECT_NEAR(child->transform()->position().x, 0, 1e-5);
    EXPECT_NEAR(child->transform()->localScale.x, 2, 1e-5);
    EXPECT_EQ(parent->transform()->Find("c"), nullptr);
}

TEST_F(LifecycleTest, HierarchyActivityFollowsReparentingAndAncestors) {
    GameObject* hidden = GameObject::CreateInactive("hidden");
    GameObject* top = GameObject::Create("top");
    GameObject* mid = GameObject::Create("mid", top->transform());
    GameObject* leaf = GameObject::Create("leaf", mid->transform());
    EXPECT_TRUE(leaf->activeInHierarchy());
    top->SetActive(false);
    EXPECT_FALSE(leaf->activeInHierarchy());
    top->SetActive(true);
    mid->transform()->SetParent(hidden->transform());
    EXPECT_FALSE(leaf->activeInHierarchy());
    EXPECT_TRUE(top->activeInHierarchy());
    mid->transform()->SetParent(nullptr);
    EXPECT_TRUE(leaf->activeInHierarchy());
    GameObject* born = GameObject::Create("born", hidden->transform());
    EXPECT_FALSE(born->activeInHierarchy());
}
