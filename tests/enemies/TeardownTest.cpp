#include "core/framework/GameLogicSingletonComponent.h"
#include "engine/asset/Prefab.h"
#include "tests/enemies/EnemyWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Large knights (a brain and a facing renderer each, both in the update registry) standing in a
// world with a registry of its own.
struct TeardownTest : ::testing::Test {
    static constexpr int kKnights = 40;
    engine::testing::Harness world{EnemyWorldOptions()};
    GameLogicSingletonComponent* registry = nullptr;
    std::vector<engine::GameObject*> knights;

    void SetUp() override {
        registry = world.Create("Registry").AddComponent<GameLogicSingletonComponent>();
        auto* prefab = world.runtime().assets.Load<engine::Prefab>("prefabs/enemies/large/Knight.prefab.json");
        ASSERT_TRUE(prefab);
        for (int i = 0; i < kKnights; ++i)
            knights.push_back(world.runtime().Instantiate(*prefab, {40.0f * static_cast<float>(i), 0, 0}, {}));
        world.Step(2);
        ASSERT_EQ(registry->Count(), 2u * kKnights);
    }
    void DestroyKnights() {
        for (engine::GameObject* knight : knights) world.runtime().Destroy(knight);
        world.Step();
    }
};

TEST_F(TeardownTest, DestroyedKnightsLeaveTheRegistryTheyJoined) {
    DestroyKnights();
    EXPECT_EQ(registry->Count(), 0u);
}

// The order of a scene's teardown: the registry may go first. What the knights joined is kept, so
// leaving it searches nothing, however many objects there are.
TEST_F(TeardownTest, KnightsDestroyedAfterTheRegistrySearchNothing) {
    world.runtime().Destroy(&registry->gameObject());
    world.Step();
    const std::uint64_t before = world.runtime().searchCount();
    DestroyKnights();
    EXPECT_EQ(world.runtime().searchCount() - before, 0u);
}

} // namespace
