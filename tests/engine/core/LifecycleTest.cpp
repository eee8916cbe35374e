/*
 * Checks the order in which components receive their hooks, and how objects are activated,
 * destroyed, instantiated and carried over a scene switch. Most tests attach a Recorder, which
 * writes each hook into a journal owned by the test, then step the scene and compare the journal
 * as a whole. Awake and OnEnable run at once when a component is added to an active object, unless
 * a build scope or a prefab build holds them back. Start and the updates need a Step, so tests
 * clear the journal between acts to look at one stage alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

using namespace engine;

namespace {

// Records every hook it receives into a shared journal.
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& journal, std::string tag, int order = 0)
        : journal_(journal), tag_(std::move(tag)), order_(order) {}
    int ExecutionOrder() const override { return order_; }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // Entries read "tag:hook", the form that the expectations and Without rely on.
    void Note(const char* hook) { journal_.push_back(tag_ + ":" + hook); }
    std::vector<std::string>& journal_;
    std::string tag_;
    int order_;
};

// Matches any part of an entry, so "Update" also removes FixedUpdate and LateUpdate.
std::vector<std::string> Without(const std::vector<std::string>& all, const std::string& part) {
    std::vector<std::string> out;
    for (const auto& s : all) {
        if (s.find(part) == std::string::npos)
            out.push_back(s);
    }
    return out;
}

}  // namespace

TEST(Lifecycle, AwakeAndEnableAtAddStartBeforeFirstUpdate) {
    std::vector<std::string> j;  // outlives the scene, whose teardown still writes to it
    Scene scene;
    GameObject* o = scene.CreateGameObject("o");
    o->AddComponent<Recorder>(j, "a");
    EXPECT_EQ(j, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    scene.Step(0.02);
    EXPECT_EQ(j, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:FixedUpdate",
                                           "a:Update", "a:LateUpdate"}));
}

TEST(Lifecycle, ExecutionOrderDecidesWhoRunsFirstInEveryPhase) {
    std::vector<std::string> j;  // outlives the scene, whose teardown still writes to it
    Scene scene;
    scene.CreateGameObject("late")->AddComponent<Recorder>(j, "late", 5);
    scene.CreateGameObject("loader")->AddComponent<Recorder>(j, "loader", -100);
    // Drops the Awake and OnEnable entries that adding the components has already written.
    j.clear();
    scene.Step(0.02);
    // Start follows the order in which the components were added, so "late" comes first there; the
    // three update phases are sorted by execution order, where -100 runs before 5.
    EXPECT_EQ(j, (std::vector<std::string>{"late:Start", "loader:Start", "loader:FixedUpdate",
                                           "late:FixedUpdate", "loader:Update", "late:Update",
                                           "loader:LateUpdate", "late:LateUpdate"}));
}

TEST(Lifecycle, ObjectsBuiltTogetherWakeInExecutionOrder) {
    std::vector<std::string> j;  // outlives the scene, whose teardown still writes to it
    Scene scene;
    {
        // While the scope is open, new components are held back; closing it wakes them together,
        // sorted by execution order.
        Scene::BuildScope scope(scene);
        scene.CreateGameObject("page")->AddComponent<Recorder>(j, "page");
        scene.CreateGameObject("loader")->AddComponent<Recorder>(j, "loader", -100);
        scene.CreateGameObject("hud")->AddComponent<Recorder>(j, "hud");
        EXPECT_TRUE(j.empty());
    }
    // Page and hud share order 0 and keep their creation order. Each component gets Awake and
    // OnEnable as a pair before the next one wakes.
    EXPECT_EQ(j, (std::vector<std::string>{"loader:Awake", "loader:OnEnable", "page:Awake",
                                           "page:OnEnable", "hud:Awake", "hud:OnEnable"}));
}

TEST(Lifecycle, SetActiveOfParentCascadesEnableAndDisable) {
    std::vector<std::string> j;  // outlives the scene, whose teardown still writes to it
    Scene scene;
    GameObject* parent = scene.CreateGameObject("parent");
    GameObject* child = scene.CreateGameObject("child", parent);
    GameObject* hiddenChild = scene.CreateGameObject("hidden", parent);
    child->AddComponent<Recorder>(j, "child");
    // Switched off before the Recorder is added, so that not even its Awake runs.
    hiddenChild->SetActive(false);
    hiddenChild->AddComponent<Recorder>(j, "hidden");
    EXPECT_EQ(j, (std::vector<std::string>{"child:Awake", "child:OnEnable"}));

    j.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag is unchanged; only the state it inherits from its parent is off.
    EXPECT_TRUE(child->activeSelf());
    // The hidden child was never enabled, so it gets no OnDisable.
    EXPECT_EQ(j, (std::vector<std::string>{"child:OnDisable"}));
    scene.Step(0.02);
    EXPECT_EQ(j, (std::vector<std::string>{"child:OnDisable"}))
        << "inactive objects get no updates";

    j.clear();
    parent->SetActive(true);
    // Switching back on repeats OnEnable but not Awake, and leaves the hidden child off because
    // its own flag is still false.
    EXPECT_EQ(j, (std::vector<std::string>{"child:OnEnable"}));
    j.clear();
    hiddenChild->SetActive(true);
    EXPECT_EQ(j, (std::vector<std::string>{"hidden:Awake", "hidden:OnEnable"}))
        << "Awake waits until the object is first active";
}

TEST(Lifecycle, StartWaitsUntilComponentIsEnabled) {
    std::vector<std::string> j;  // outlives the scene, whose teardown still writes to it
    Scene scene;
    auto* r = scene.CreateGameObject("o")->AddComponent<Recorder>(j, "r");
    // Adding it has already run Awake and OnEnable, so this produces an OnDisable and leaves Start
    // outstanding.
    r->SetEnabled(false);
    scene.Step(0.02);
    EXPECT_EQ(Without(j, "Update"),
              (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:OnDisable"}));
    r->SetEnabled(true);
    scene.Step(0.02);
    // The first three entries are those checked above, as the disabled frame added nothing; a new
    // OnEnable and the late Start follow.
    EXPECT_EQ(j.at(3), "r:OnEnable");
    EXPECT_EQ(j.at(4), "r:Start");
}

TEST(Lifecycle, DestroyIsDeferredAndRefReadsNullAfterwards) {
    std::vector<std::string> j;  // outlives the scene, whose teardown still writes to it
    Scene scene;
    GameObject* parent = scene.CreateGameObject("parent");
    GameObject* child = scene.CreateGameObject("child", parent);
    auto* rec = child->AddComponent<Recorder>(j, "child");
    Ref<GameObject> parentRef(parent);
    Ref<Recorder> recRef(rec);
    // Lets the recorder start and update once, so that the journal below holds only what the
    // destroy causes.
    scene.Step(0.02);
    j.clear();

    scene.Destroy(parent);
    EXPECT_TRUE(parentRef) << "destroy waits for the end of the frame";
    EXPECT_TRUE(recRef);
    scene.Step(0.02);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(recRef);
    // Only the parent was destroyed, yet the child's component gets both exit hooks, OnDisable
    // first.
    EXPECT_EQ(j, (std::vector<std::string>{"child:OnDisable", "child:OnDestroy"}))
        << "a doomed object gets no more updates, then its exit hooks";
    EXPECT_EQ(scene.Find("child"), nullptr);
}

TEST(Lifecycle, DestroyWithDelayWaitsScaledSeconds) {
    Scene scene;
    Ref<GameObject> o(scene.CreateGameObject("o"));
    scene.Destroy(o.get(), 0.5f);
    // 20 frames are 0.40 s, short of the half second; the six below bring it to 0.52 s.
    for (int i = 0; i < 20; ++i)
        scene.Step(0.02);
    EXPECT_TRUE(o);
    for (int i = 0; i < 6; ++i)
        scene.Step(0.02);
    EXPECT_FALSE(o);
}

TEST(Instantiate, BuildsUnderParentAtLocalPositionAndAwakesAfterBuild) {
    std::vector<std::string> j;  // outlives the scene, whose teardown still writes to it
    Scene scene;
    GameObject* holder = scene.CreateGameObject("holder");
    holder->transform().SetPosition(Vector3(10, 0, 0));
    // The build function fills in a root that the scene has already made. It captures the journal
    // by reference and therefore must not outlive this test.
    Prefab prefab{"segment", [&](GameObject& root) {
                      root.AddComponent<Recorder>(j, "root");
                      j.push_back("built root");
                      GameObject* coin = root.scene().CreateGameObject("coin", &root);
                      coin->transform().SetLocalPosition(Vector3(0, 1, 0));
                      coin->AddComponent<Recorder>(j, "coin");
                  }};
    // The position is local to the holder: (0, 0, 5) under (10, 0, 0) gives (10, 0, 5), and the
    // coin sits one higher.
    GameObject* copy = scene.Instantiate(prefab, holder, Vector3(0, 0, 5));
    EXPECT_EQ(copy->name, "segment");
    EXPECT_EQ(copy->transform().parent(), &holder->transform());
    EXPECT_EQ(copy->transform().position(), Vector3(10, 0, 5));
    EXPECT_EQ(copy->transform().Find("coin")->position(), Vector3(10, 1, 5));
    // "built root" comes before "root:Awake", which shows that the hooks wait until the build
    // function has returned, for the children too.
    EXPECT_EQ(j, (std::vector<std::string>{"built root", "root:Awake", "root:OnEnable",
                                           "coin:Awake", "coin:OnEnable"}));
}

TEST(Scene, FindSkipsInactiveAndSearchesDepthFirst) {
    Scene scene;
    GameObject* a = scene.CreateGameObject("a");
    GameObject* target1 = scene.CreateGameObject("target", a);
    GameObject* b = scene.CreateGameObject("b");
    scene.CreateGameObject("target", b);
    // Both targets have the same name and depth; the one under "a" is found first because "a" was
    // created first.
    EXPECT_EQ(scene.Find("target"), target1);
    // An inactive parent hides its whole subtree from Find, so the search moves on to the target
    // under "b".
    a->SetActive(false);
    EXPECT_EQ(scene.Find("target")->transform().parent(), &b->transform());
    EXPECT_EQ(scene.Find("nothing"), nullptr);
}

TEST(Scene, SwitchKeepsSurvivorsWithTheirChildren) {
    Scene scene;
    scene.RegisterScene("MainGame", [](Scene& s) { s.CreateGameObject("MainCamera"); });
    GameObject* pool = scene.CreateGameObject("pool");
    scene.CreateGameObject("segment", pool);
    // Only the pool is marked; its segment has to survive as its child.
    scene.DontDestroyOnLoad(pool);
    Ref<GameObject> loadingUi(scene.CreateGameObject("loading"));
    // Returns whether the name is registered, not whether the switch has happened.
    ASSERT_TRUE(scene.LoadSceneAsync("MainGame"));
    EXPECT_TRUE(loadingUi) << "the switch happens at the end of the frame";
    // The end of this frame removes the loading object and runs the builder registered for
    // "MainGame".
    scene.Step(0.02);
    EXPECT_FALSE(loadingUi);
    EXPECT_EQ(scene.activeSceneName(), "MainGame");
    ASSERT_NE(scene.Find("pool"), nullptr);
    EXPECT_NE(scene.Find("segment"), nullptr);
    EXPECT_NE(scene.Find("MainCamera"), nullptr);
    EXPECT_FALSE(scene.LoadSceneAsync("NoSuchScene"));
}

TEST(Scene, ObjectsAddedDuringUpdateStartNextPhaseWithoutInvalidatingTheLoop) {
    std::vector<std::string> j;  // outlives the scene, whose teardown still writes to it
    Scene scene;
    struct Spawner : Component {
        // A pointer rather than a reference, because Spawner is added without constructor
        // arguments and gets its journal afterwards.
        std::vector<std::string>* j;
        int spawned = 0;
        void Update() override {
            for (int i = 0; i < 50; ++i) {
                // Adds components while the scene is walking its update list, so a list that grows
                // in place would invalidate the loop.
                scene().CreateGameObject("spawn")->AddComponent<Recorder>(*j, "s");
            }
            ++spawned;
        }
    };
    auto* spawner = scene.CreateGameObject("spawner")->AddComponent<Spawner>();
    spawner->j = &j;
    scene.Step(0.01);
    scene.Step(0.01);
    EXPECT_EQ(spawner->spawned, 2);
    // The spawner itself and 50 new objects from each of the two frames.
    EXPECT_EQ(scene.objectCount(), 101u);
}

namespace {

// Switches a pooled object on from inside a phase of the frame.
class Switcher : public Component {
public:
    enum class When { update, lateUpdate };
    Switcher(GameObject* target, When when) : target_(target), when_(when) {}
    // Stays false during the warm-up frames, so the switch happens at the moment the test chooses.
    bool armed = false;
    void Update() override { Fire(When::update); }
    void LateUpdate() override { Fire(When::lateUpdate); }

private:
    void Fire(When when) {
        if (armed && when == when_) {
            // Disarmed before SetActive, which runs the target's Awake and OnEnable right away; it
            // therefore fires once for each arming.
            armed = false;
            target_->SetActive(true);
        }
    }
    GameObject* target_;
    When when_;
};

struct PoolStart {
    const char* name;
    bool fromInsideAFrame;
    // Has no effect when fromInsideAFrame is false, as the switcher is then never armed.
    Switcher::When when;
};

void PrintTo(const PoolStart& c, std::ostream* os) {
    *os << c.name;
}

class PooledStart : public ::testing::TestWithParam<PoolStart> {};

}  // namespace

// A pooled object kept off for many frames starts exactly once, before its first update,
// whenever in the frame it is switched on.
TEST_P(PooledStart, StartsOnceBeforeItsFirstUpdate) {
    std::vector<std::string> j;  // outlives the scene, whose teardown still writes to it
    Scene scene;
    GameObject* coin = scene.CreateGameObject("coin");
    // Switched off before the component is added, so that Awake is still outstanding too.
    coin->SetActive(false);
    coin->AddComponent<Recorder>(j, "coin");
    auto* switcher = scene.CreateGameObject("pool")->AddComponent<Switcher>(coin, GetParam().when);
    for (int i = 0; i < 5; ++i)
        scene.Step(0.02);
    // Five frames in the pool must leave no trace, not even an Awake.
    EXPECT_TRUE(j.empty());
    if (GetParam().fromInsideAFrame) {
        // The switch then happens inside the first of the three frames below, in the phase named
        // by the case.
        switcher->armed = true;
    } else {
        coin->SetActive(true);
    }
    for (int i = 0; i < 3; ++i)
        scene.Step(0.02);
    // Which fixed and late updates come first depends on the moment of switching on, so they are
    // taken out. "Update" matches neither filter and stays.
    const auto hooks = Without(Without(j, "FixedUpdate"), "LateUpdate");
    // Fatal, because the lines below index the first four entries.
    ASSERT_GE(hooks.size(), 4u);
    EXPECT_EQ(hooks[0], "coin:Awake");
    EXPECT_EQ(hooks[1], "coin:OnEnable");
    EXPECT_EQ(hooks[2], "coin:Start");
    EXPECT_EQ(hooks[3], "coin:Update");
    // Counted over the whole journal, so that a second Start in a later frame would be noticed.
    EXPECT_EQ(std::count(j.begin(), j.end(), "coin:Start"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, PooledStart,
    ::testing::Values(PoolStart{"BetweenFrames", false, Switcher::When::update},
                      PoolStart{"DuringUpdate", true, Switcher::When::update},
                      PoolStart{"DuringLateUpdate", true, Switcher::When::lateUpdate}),
    [](const auto& info) { return std::string(info.param.name); });
