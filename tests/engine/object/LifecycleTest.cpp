/*
 * Checks the order in which behaviours get their lifecycle hooks, how activation and destruction
 * spread through a tree of objects, and how transforms convert between local and world space.
 * Recorder components write their hook names, prefixed with their id, into the journal the fixture
 * provides. The tests act, compare the journal with the exact expected sequence, and clear it
 * between phases. Activation changes show at once, while Start, updates and destruction wait for a
 * Step.
 */
#include "TestTypes.h"

#include "engine/reflection/TypeBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>

using engine::testing::Harness;
using Journal = std::vector<std::string>;

namespace {
struct LifecycleTest : ::testing::Test {
    Journal journal;
    Harness world{TestWorld()};
    // The pointer is static and shared by all recorders, so it is set for each test and cleared
    // before the journal it points to is gone.
    void SetUp() override { Recorder::journal = &journal; }
    void TearDown() override { Recorder::journal = nullptr; }

    // The id is assigned after AddComponent returns. On an active object Awake and OnEnable have
    // already been logged under the default id "r" by then.
    Recorder& AddRecorder(engine::GameObject& object, const std::string& id) {
        auto* recorder = object.AddComponent<Recorder>();
        recorder->id = id;
        return *recorder;
    }
};
} // namespace

TEST_F(LifecycleTest, AwakeAndEnableAtCreationStartBeforeFirstUpdate) {
    engine::GameObject& object = world.Create("A");
    AddRecorder(object, "a"); // Awake and OnEnable run inside AddComponent; id is set after
    EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable"}));
    journal.clear();
    world.Step();
    EXPECT_EQ(journal, (Journal{"a.Start", "a.Update", "a.LateUpdate"}));
    journal.clear();
    world.Step();
    EXPECT_EQ(journal, (Journal{"a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledBehaviourAwakesButNeitherEnablesNorUpdates) {
    engine::GameObject& object = world.Create("A");
    object.SetActive(false);
    // Nothing runs on an inactive object, so the id is already set when Awake comes and the entry
    // reads "a.Awake".
    Recorder& recorder = AddRecorder(object, "a");
    recorder.SetEnabled(false);
    world.Step();
    EXPECT_TRUE(journal.empty()); // inactive object: not even Awake
    object.SetActive(true);
    EXPECT_EQ(journal, (Journal{"a.Awake"}));
    journal.clear();
    world.Step();
    EXPECT_TRUE(journal.empty());
    recorder.SetEnabled(true);
    world.Step();
    // Start was held back while the behaviour was disabled and now comes right before its first
    // Update.
    EXPECT_EQ(journal, (Journal{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheWholeTree) {
    engine::GameObject& parent = world.Create("Parent");
    engine::GameObject& child = world.Create("Child");
    child.transform().SetParent(&parent.transform());
    Recorder& p = AddRecorder(parent, "p");
    Recorder& c = AddRecorder(child, "c");
    p.id = "p";
    c.id = "c";
    // Gets both Start calls out of the way, so that the journal afterwards shows only the effect
    // of deactivation.
    world.Step();
    journal.clear();
    parent.SetActive(false);
    EXPECT_EQ(journal, (Journal{"p.OnDisable", "c.OnDisable"}));
    // The child's own flag is untouched; it is inactive only through its parent, which is why
    // reactivating the parent brings it back.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    journal.clear();
    world.Step();
    EXPECT_TRUE(journal.empty());
    parent.SetActive(true);
    EXPECT_EQ(journal, (Journal{"p.OnEnable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyHappensAtEndOfFrameAndRefsReadNullAfter) {
    engine::GameObject& object = world.Create("Doomed");
    Recorder& recorder = AddRecorder(object, "d");
    recorder.id = "d";
    engine::Ref<Recorder> ref(&recorder);
    engine::Ref<engine::GameObject> objectRef(&object);
    world.Step();
    journal.clear();
    // This only requests destruction: the object still gets its Update and LateUpdate in the next
    // step, then OnDisable and OnDestroy.
    world.runtime().Destroy(&object);
    EXPECT_TRUE(ref); // still there, and updated, until the frame ends
    world.Step();
    EXPECT_EQ(journal, (Journal{"d.Update", "d.LateUpdate", "d.OnDisable", "d.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objectRef);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(world.Find("Doomed"), nullptr);
}

TEST_F(LifecycleTest, DestroyingAParentTakesItsChildren) {
    engine::GameObject& parent = world.Create("Parent");
    engine::GameObject& child = world.Create("Child");
    child.transform().SetParent(&parent.transform());
    engine::Ref<engine::GameObject> childRef(&child);
    // The child is requested by itself and again through its parent, so the end of the frame has
    // to cope with the same object coming up twice.
    world.runtime().Destroy(&child);
    world.runtime().Destroy(&parent);
    world.Step();
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(world.runtime().scenes.active().objects().empty());
}

TEST_F(LifecycleTest, DestroyedComponentLeavesItsObject) {
    engine::GameObject& object = world.Create("Keeper");
    Recorder& recorder = AddRecorder(object, "k");
    world.runtime().Destroy(&recorder);
    world.Step();
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    EXPECT_NE(world.Find("Keeper"), nullptr);
}

TEST_F(LifecycleTest, ExecutionOrderSortsStarts) {
    // Two types with the same hooks: the one with the lower order starts first whatever the creation order.
    struct Late : Recorder {};
    struct Early : Recorder {};
    auto& registry = world.runtime().types;
    // The types add nothing to Recorder, so only the registered order tells them apart: -10 starts
    // before 10 although Late was added first.
    registry.Add<Late, Recorder>("LateRecorder").ExecutionOrder(10);
    registry.Add<Early, Recorder>("EarlyRecorder").ExecutionOrder(-10);
    engine::GameObject& object = world.Create("Ordered");
    object.AddComponent<Late>()->id = "late";
    object.AddComponent<Early>()->id = "early";
    journal.clear();
    world.Step();
    // Guards the two index reads below.
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[0], "early.Start");
    EXPECT_EQ(journal[1], "late.Start");
}

TEST_F(LifecycleTest, UpdatePassesReachEveryOverrideIncludingInheritedOnes) {
    // Passes skip types without the hook: a hook inherited from a base that has it still runs.
    struct Inherits : Recorder {};
    struct FixedOnly : engine::Behaviour {
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    auto& registry = world.runtime().types;
    registry.Add<Inherits, Recorder>("InheritingRecorder");
    registry.Add<FixedOnly, engine::Behaviour>("FixedOnly");
    // The phases are worked out at compile time from the hooks a type has, inherited ones
    // included. A type left out of a phase by mistake would miss those calls, so this is checked
    // apart from the run below.
    static_assert(engine::FramePhasesOf<Inherits>() == (engine::UpdatePhase | engine::LateUpdatePhase));
    static_assert(engine::FramePhasesOf<FixedOnly>() == engine::FixedUpdatePhase);
    engine::GameObject& object = world.Create("Hooks");
    object.AddComponent<Inherits>()->id = "inherits";
    auto* fixed = object.AddComponent<FixedOnly>();
    world.Step(); // starts
    journal.clear();
    // Long enough for several frames and physics steps, so the journal is searched for the entries
    // and not compared as a whole.
    world.StepSeconds(0.1f);
    EXPECT_GT(fixed->fixed, 0);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "inherits.Update"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "inherits.LateUpdate"), journal.end());
}

TEST_F(LifecycleTest, ABatchOfDestroysTakesEveryTreeAndKeepsTheRest) {
    std::vector<engine::GameObject*> parents;
    for (int i = 0; i < 50; ++i) {
        engine::GameObject& parent = world.Create("Parent");
        world.Create("Child").transform().SetParent(&parent.transform());
        // All parents share one name, so pointers are kept to destroy each of them.
        parents.push_back(&parent);
    }
    engine::GameObject& kept = world.Create("Kept");
    for (engine::GameObject* parent : parents) world.runtime().Destroy(parent);
    world.Step();
    // 50 parents and 50 children go, leaving one of 101 objects; comparing the address shows it is
    // the right one.
    ASSERT_EQ(world.runtime().scenes.active().objects().size(), 1u);
    EXPECT_EQ(world.runtime().scenes.active().objects()[0].get(), &kept);
}

TEST(TransformTest, WorldAndLocalConversionsAndReparenting) {
    Harness world(TestWorld());
    engine::GameObject& parent = world.Create("Parent");
    engine::GameObject& child = world.Create("Child");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetLocalScale({2, 2, 1});
    parent.transform().SetLocalEulerAngles({0, 0, 90});
    // With false the child keeps its local values instead of its world position; the local
    // position is set right after.
    child.transform().SetParent(&parent.transform(), false);
    child.transform().SetLocalPosition({1, 0, 0});
    // Scale, then rotation, then translation: (1, 0) doubles to (2, 0), turns by 90 degrees to (0,
    // 2) and moves to (10, 2). InverseTransformPoint undoes this and gives (1, 0).
    engine::Vector3 world1 = child.transform().position();
    EXPECT_NEAR(world1.x, 10.0f, 1e-4f);
    EXPECT_NEAR(world1.y, 2.0f, 1e-4f);
    engine::Vector3 back = parent.transform().InverseTransformPoint(world1);
    EXPECT_NEAR(back.x, 1.0f, 1e-4f);
    EXPECT_NEAR(back.y, 0.0f, 1e-4f);
    child.transform().SetParent(nullptr); // keeps the world position
    EXPECT_NEAR(child.transform().position().y, 2.0f, 1e-4f);
    EXPECT_NEAR(child.transform().eulerAngles().z, 90.0f, 1e-3f);
}
