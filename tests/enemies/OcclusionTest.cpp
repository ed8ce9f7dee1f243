/*
 * Checks that OcclusionManager switches enemies and level objects off beyond a distance and on
 * again within it. Each test places its objects first and then calls Manager(), because the
 * manager's lists are filled as soon as it is activated. world.Step() then applies the distances,
 * and between steps the tests move the manager or change the shared data and paused assets.
 */
#include "core/data/GameManagerDataSO.h"
#include "core/scene/SceneRelays.h"
#include "core/values/BoolVariable.h"
#include "enemies/body/Enemy.h"
#include "enemies/occlusion/OcclusionManager.h"
#include "tests/enemies/EnemyWorld.h"

#include <gtest/gtest.h>

namespace {
// Counts how often its object is switched on.
class EnableCounter : public engine::Behaviour {
public:
    int enables = 0;
    void OnEnable() override { ++enables; }
};

struct OcclusionTest : ::testing::Test {
    // Declared first because the initialisers below create their objects through it.
    engine::testing::Harness world{EnemyWorldOptions()};
    GameLogicSingletonComponent* registry = world.Create("Registry").AddComponent<GameLogicSingletonComponent>();
    GameManagerDataSO* data = world.runtime().assets.Create<GameManagerDataSO>("Occlusion");
    BoolVariable* paused = world.runtime().assets.Create<BoolVariable>("Paused");

    engine::GameObject& EnemyAt(const char* name, float x) {
        engine::GameObject& root = world.Create(name);
        root.transform().SetPosition({x, 0, 0});
        // The assignment evaluates its right side first, so Enemy is added before the brain that
        // points to it.
        root.AddComponent<EnemyAIBrain>()->Enemy = root.AddComponent<Enemy>();
        // Added while the object is active, so the count is already 1 before any occlusion.
        root.AddComponent<EnableCounter>();
        return root;
    }

    OcclusionManager& Manager() {
        // Overwrites the limit on each call, so a test that wants another one must set it
        // afterwards.
        data->EnemyOcclusionDistance = 10;
        engine::GameObject& object = world.Create("Occlusion");
        // Kept inactive until both fields are set, so that activation does not run the component
        // without its data.
        object.SetActive(false);
        auto* manager = object.AddComponent<OcclusionManager>();
        manager->gameData = data;
        manager->gamePausedFlag = paused;
        object.SetActive(true);
        return *manager;
    }
};

TEST_F(OcclusionTest, EnemiesBeyondTheLimitSleepAndWakeWhenTheManagerNears) {
    engine::GameObject& near = EnemyAt("Near", 9);
    engine::GameObject& edge = EnemyAt("Edge", 10);
    engine::GameObject& far = EnemyAt("Far", 30);
    OcclusionManager& manager = Manager();
    EXPECT_EQ(manager.enemies.size(), 3u);
    std::size_t ticking = registry->Count();
    world.Step();
    EXPECT_TRUE(near.activeSelf());
    EXPECT_TRUE(edge.activeSelf()) << "exactly at the limit stays on";
    EXPECT_FALSE(far.activeSelf());
    EXPECT_EQ(registry->Count(), ticking - 1) << "a sleeping brain does not tick";

    // From 25 the distances are 16, 15 and 5, so Near falls asleep and Far wakes.
    manager.transform().SetPosition({25, 0, 0});
    world.Step();
    EXPECT_FALSE(near.activeSelf());
    EXPECT_TRUE(far.activeSelf());
    // One from its creation and one from waking; the three further steps in range must add none.
    EXPECT_EQ(far.GetComponent<EnableCounter>()->enables, 2) << "once per crossing";
    world.Step(3);
    EXPECT_EQ(far.GetComponent<EnableCounter>()->enables, 2);
}

TEST_F(OcclusionTest, NothingIsSwitchedWhilePausedOrWithEnemyOcclusionOff) {
    engine::GameObject& far = EnemyAt("Far", 30);
    OcclusionManager& manager = Manager();
    paused->Value = true;
    world.Step();
    EXPECT_TRUE(far.activeSelf());
    paused->Value = false;
    data->OccludeEnemies = false;
    world.Step();
    EXPECT_TRUE(far.activeSelf());
    // Far was out of range all along, so its going to sleep now shows that the two flags alone
    // kept it awake.
    data->OccludeEnemies = true;
    world.Step();
    EXPECT_FALSE(far.activeSelf());
    (void)manager;
}

TEST_F(OcclusionTest, AnEnemyInactiveAtTheStartIsNeverManaged) {
    engine::GameObject& asleep = EnemyAt("Asleep", 1);
    // Must come before Manager(), which collects the enemies. At distance 1 a managed enemy would
    // be woken by the step.
    asleep.SetActive(false);
    OcclusionManager& manager = Manager();
    world.Step();
    EXPECT_TRUE(manager.enemies.empty());
    EXPECT_FALSE(asleep.activeSelf());
}

TEST_F(OcclusionTest, DestroyedAndDeadEnemiesAreDroppedNotFollowedOrWokenEachFrame) {
    engine::GameObject& gone = EnemyAt("Gone", 30);
    engine::GameObject& dead = EnemyAt("Dead", 30);
    OcclusionManager& manager = Manager();
    world.Step();
    EXPECT_FALSE(dead.activeSelf());
    world.runtime().Destroy(&gone);
    dead.GetComponent<Enemy>()->dead = true;
    // Puts the manager right on top of both, where a living enemy would be woken.
    manager.transform().SetPosition({30, 0, 0});
    world.Step(5);
    EXPECT_TRUE(manager.enemies.empty());
    EXPECT_FALSE(dead.activeSelf());
    EXPECT_EQ(dead.GetComponent<EnableCounter>()->enables, 1) << "never woken again";
}
TEST_F(OcclusionTest, LevelObjectsFollowTheirOwnLimitAndSwitch) {
    auto objectAt = [this](const char* name, float x) -> engine::GameObject& {
        engine::GameObject& object = world.Create(name);
        object.transform().SetPosition({x, 0, 0});
        object.AddComponent<ObjectOcclusion>();
        return object;
    };
    engine::GameObject& near = objectAt("Lamp", 15);
    engine::GameObject& far = objectAt("Crate", 25);
    data->ObjectOcclusionDistance = 20;
    OcclusionManager& manager = Manager();
    EXPECT_EQ(manager.objectOcclusions.size(), 2u);
    int disabled = 0;
    // Added before the first step, which is when Crate is switched off.
    far.GetComponent<ObjectOcclusion>()->OnDisabled.AddListener(this, [&disabled] { ++disabled; });
    world.Step(2);
    EXPECT_TRUE(near.activeSelf()) << "beyond the enemies' limit, within the objects'";
    EXPECT_FALSE(far.activeSelf());
    EXPECT_EQ(disabled, 1);

    data->OccludeObjects = false;
    // Lamp is now 85 away, far beyond 20, and stays on only because of the flag.
    manager.transform().SetPosition({100, 0, 0});
    world.Step();
    EXPECT_TRUE(near.activeSelf()) << "object switching off";
}
} // namespace
