/*
 * Checks a registry that ticks objects once per frame, and the rule that a manager exists once and
 * outlives scene loads. The registry tests share a fixture with a stepped world, register
 * recording objects and read back the deltas they were given. The singleton tests build their own
 * world, because who creates the manager, and when, is what they examine. Creation steps run when
 * a component is added to an active object or when an inactive one is activated, and the tests
 * depend on that order.
 */
#include "core/framework/GameLogicSingletonComponent.h"
#include "core/framework/SDKManager.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"
#include "tests/core/CoreWorld.h"

#include <gtest/gtest.h>

namespace {
// Records the delta of each tick, then runs a hook that lets a test act in the middle of the
// registry's pass.
class Ticked : public engine::Behaviour, public IUpdateable {
public:
    std::vector<float> deltas;
    std::function<void()> onTick;
    void OnUpdate(float deltaTime) override {
        deltas.push_back(deltaTime);
        // Calling an empty std::function throws, and most tests set no hook.
        if (onTick) onTick();
    }
};

struct UpdateRegistryTest : ::testing::Test {
    // Must stay above registry: members are initialised in the order they are declared, and
    // registry is created in this world.
    engine::testing::Harness world{CoreWorld()};
    GameLogicSingletonComponent* registry = world.Create("Registry").AddComponent<GameLogicSingletonComponent>();
    Ticked& Make(const char* name) { return *world.Create(name).AddComponent<Ticked>(); }
};
} // namespace

TEST_F(UpdateRegistryTest, BecomesTheSingletonAndTicksOncePerFrameEvenWhenRegisteredTwice) {
    EXPECT_EQ(GameLogicSingletonComponent::singleton.Get(), registry);
    Ticked& a = Make("A");
    registry->RegisterUpdateableObject(&a);
    // A second registration of the same object must not add a second tick: two frames give two
    // deltas, not four.
    registry->RegisterUpdateableObject(&a);
    world.Step(2);
    EXPECT_EQ(a.deltas.size(), 2u);
    EXPECT_FLOAT_EQ(a.deltas[0], 1.0f / 60.0f);
}

TEST_F(UpdateRegistryTest, PausedFramesTickWithZeroTime) {
    Ticked& a = Make("A");
    registry->RegisterUpdateableObject(&a);
    engine::Time::SetTimeScale(0.0f);
    world.Step();
    // Put back before the checks, because a failing ASSERT leaves the test at once and the time
    // scale is static.
    engine::Time::SetTimeScale(1.0f);
    ASSERT_EQ(a.deltas.size(), 1u);
    // The object is still called while paused, with a delta of 0, so an OnUpdate must not divide
    // by it.
    EXPECT_EQ(a.deltas[0], 0.0f);
}

TEST_F(UpdateRegistryTest, ObjectRegisteredDuringTheTickRunsThatFrameAfterTheOthers) {
    Ticked& a = Make("A");
    Ticked& b = Make("B");
    std::vector<std::string> order;
    // Adds B while the registry is walking its objects, so the registry must cope with growth
    // during its own pass.
    a.onTick = [&] {
        order.push_back("A");
        registry->RegisterUpdateableObject(&b);
    };
    b.onTick = [&] { order.push_back("B"); };
    registry->RegisterUpdateableObject(&a);
    // A single frame: B appears in the order only if it is reached in the same pass that
    // registered it.
    world.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B"}));
}

TEST_F(UpdateRegistryTest, DestroyedObjectsAndRegistryReadAsNone) {
    Ticked& a = Make("A");
    registry->RegisterUpdateableObject(&a);
    registry->DeregisterUpdateableObject(&a);
    registry->DeregisterUpdateableObject(&a); // absent: silent
    EXPECT_EQ(registry->Count(), 0u);
    registry->RegisterUpdateableObject(&a);
    // From here on a may refer to a dead object, so the test reads the registry's count and not
    // a.deltas.
    world.runtime().Destroy(&a.gameObject());
    world.Step(2); // destroyed without deregistering: never called on a dead object
    EXPECT_EQ(registry->Count(), 0u);
    world.runtime().Destroy(&registry->gameObject());
    world.Step();
    // The singleton reads as empty once its object is destroyed, so callers can test it instead of
    // holding a stale pointer.
    EXPECT_FALSE(GameLogicSingletonComponent::singleton);
}

TEST(SingletonTest, InstanceMadeOnceNamedAfterTheTypeAndSurvivesLoads) {
    engine::testing::Harness world(CoreWorld());
    // No manager exists in this world yet, so the first call creates both the object and its
    // component.
    auto* first = SDKServices::SDKManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "SDKManager");
    EXPECT_EQ(SDKServices::SDKManager::Instance(), first);
    // Being in the persistent scene is what keeps the manager alive when other scenes are
    // replaced.
    EXPECT_EQ(first->gameObject().scene(), &world.runtime().scenes.persistent());
    // A second one (as in a scene loaded again) removes itself.
    engine::GameObject& copy = world.Create("Copy");
    copy.AddComponent<SDKServices::SDKManager>();
    // The copy is switched off while it is being added, but its object goes away during the next
    // frame, hence the step before the search by name.
    EXPECT_FALSE(copy.activeSelf());
    world.Step();
    EXPECT_EQ(world.runtime().Find("Copy"), nullptr);
    EXPECT_EQ(SDKServices::SDKManager::Instance(), first);
}

namespace {
// Asks for the singleton in its own creation step, before the manager beside it has had its own.
class EarlyCaller : public engine::Behaviour {
public:
    SDKServices::SDKManager* seen = nullptr;
    void Awake() override { seen = SDKServices::SDKManager::Instance(); }
};
} // namespace

TEST(SingletonTest, FoundBeforeItsOwnCreationStepStaysTheInstance) {
    engine::testing::Harness world(CoreWorld());
    engine::GameObject& holder = world.Create("Holder");
    // Holds back the creation steps until both components are in place. On an active object the
    // caller would run its own before the manager was added.
    holder.SetActive(false);
    auto* caller = holder.AddComponent<EarlyCaller>();
    auto* manager = holder.AddComponent<SDKServices::SDKManager>(); // neither awake: object inactive
    holder.SetActive(true); // the caller wakes first and finds the manager not yet awake
    EXPECT_EQ(caller->seen, manager);
    EXPECT_TRUE(holder.activeSelf()) << "its own creation step must not take it for a second copy";
    world.Step();
    EXPECT_EQ(SDKServices::SDKManager::Instance(), manager);
    // A count of 1 shows that the early call found the waiting manager and did not create another
    // beside it.
    EXPECT_EQ(world.runtime().FindObjectsOfType<SDKServices::SDKManager>().size(), 1u);
    EXPECT_EQ(holder.scene(), &world.runtime().scenes.persistent());
}

TEST(SingletonTest, WebGamesPlatformChoiceWarnsAtStart) {
    engine::testing::Harness world(CoreWorld());
    auto* manager = SDKServices::SDKManager::Instance();
    // Set before the first step, because the choice is looked at when the manager starts.
    manager->sdkService = SDKServices::SDKService::WebGamesPlatform;
    world.Step();
    EXPECT_TRUE(world.LogContains("web games platform SDK is required"));
}
