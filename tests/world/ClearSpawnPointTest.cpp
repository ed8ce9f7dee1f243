#include "core/events/GameEvent.h"
#include "core/saves/SaveSystem.h"
#include "engine/Runtime.h"
#include "tests/core/flow/FlowWorld.h"
#include "world/checkpoints/SpawnPointController.h"

#include <gtest/gtest.h>

namespace {

struct ClearSpawnPointTest : FlowWorld {
    GameEvent* clearSpawnPoint() {
        return world.runtime().assets.Load<GameEvent>("events/options/ClearSpawnPoint.json");
    }
};

// A difficulty change raises the clear-checkpoint channel. In a level it drops the checkpoint
// reached in this run and the one in the progress file, so the restart that follows starts the
// level from its beginning; in the home it drops the run's checkpoint.
TEST_F(ClearSpawnPointTest, TheChannelDropsTheCheckpointInALevelAndInTheHome) {
    Enter(2);
    auto* checkpoints = world.runtime().FindObjectOfType<SpawnPointController>();
    ASSERT_NE(checkpoints, nullptr);
    engine::GameObject& flag = world.Create("levelobj_flag");
    flag.transform().SetPosition({120, 35, 0});
    checkpoints->SaveSpawnPoint(&flag);
    ASSERT_FALSE(data()->SpawnPointObjectsActive.empty());
    ASSERT_TRUE(SaveSystem::LoadGameData() && SaveSystem::LoadGameData()->spawnPointX == 120.0f);

    clearSpawnPoint()->Raise();
    EXPECT_TRUE(data()->SpawnPointObjectsActive.empty());
    EXPECT_EQ(data()->SpawnPoint, (engine::Vector3{}));
    const auto saved = SaveSystem::LoadGameData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->spawnPointX, 0.0f);
    EXPECT_EQ(saved->spawnPointFlagName.value_or(""), "");

    Enter(1);
    data()->SpawnPoint = {120, 35, 0};
    data()->SpawnPointObjectsActive = {"levelobj_flag"};
    clearSpawnPoint()->Raise();
    EXPECT_TRUE(data()->SpawnPointObjectsActive.empty());
    EXPECT_EQ(data()->SpawnPoint, (engine::Vector3{}));
}

} // namespace
