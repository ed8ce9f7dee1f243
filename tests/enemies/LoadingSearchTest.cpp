#include "core/framework/GameLogicSingletonComponent.h"
#include "engine/asset/Prefab.h"
#include "tests/enemies/EnemyWorld.h"

#include <gtest/gtest.h>

namespace {

// Scene searches made while `knights` large knights wake in a world with a hero and an update
// registry that has not woken yet (objects of one scene file wake in turn).
std::uint64_t SearchesToWake(int knights) {
    engine::testing::Harness world{EnemyWorldOptions()};
    world.Create("Hero").SetTag("Player");
    world.Create("Registry").AddComponent<GameLogicSingletonComponent>();
    GameLogicSingletonComponent::singleton.Reset();
    auto* prefab = world.runtime().assets.Load<engine::Prefab>("prefabs/enemies/large/Knight.prefab.json");
    EXPECT_TRUE(prefab);
    if (!prefab) return 0;
    const std::uint64_t before = world.runtime().searchCount();
    for (int i = 0; i < knights; ++i) world.runtime().Instantiate(*prefab, {40.0f * static_cast<float>(i), 0, 0}, {});
    return world.runtime().searchCount() - before;
}

// The hero and the registry are found once and kept: waking more enemies searches no more.
TEST(LoadingSearchTest, WakingEnemiesSearchesTheScenesNoMoreForMoreOfThem) {
    const std::uint64_t few = SearchesToWake(5);
    const std::uint64_t many = SearchesToWake(40);
    EXPECT_EQ(many, few);
    EXPECT_LE(few, 2u);
}

} // namespace
