#include "core/data/LevelIdentityAssets.h"
#include "core/saves/SaveSystem.h"
#include "core/values/ListVariable.h"
#include "engine/input/InputRecording.h"
#include "hero/Agent.h"
#include "tests/world/LevelObjectWorld.h"
#include "world/checkpoints/Banner.h"
#include "world/checkpoints/CheckpointCollision.h"
#include "world/switches/Gate.h"

#include <gtest/gtest.h>

namespace {
struct LevelTourTest : LevelObjectWorld {};
} // namespace

// The committed recording of level 2, played through the level objects' section: the children are
// rescued, the keys picked up on the way open the chests, the switch opens the gate, the flags are raised, the secret
// area is found, and the finale flag ends the level with the progress saved.
TEST_F(LevelTourTest, TheRecordingRescuesTheChildrenOpensTheChestsAndTheGateAndEndsAtTheFinale) {
    engine::InputRecording recording;
    std::string error;
    ASSERT_TRUE(engine::InputRecording::Load(
        std::string(PLATFORMER_CONTENT_DIR) + "/recordings/courses/Level2.replay.json", recording, error))
        << error;
    ASSERT_EQ(world.LoadScene(recording.scene), ""); // the test course
    world.Step(1);
    Banner* finale = Banner::LevelFinale(world.runtime());
    auto* gate = world.Find<Gate>("levelobj_gate");
    auto* flag = world.Find<CheckpointCollision>("levelobj_checkpoint2");
    ASSERT_TRUE(finale && gate && flag);
    bool ended = false, gateOpen = false, flagRaised = false;
    finale->OnFinaleEvent.AddListener(&world, [&] {
        ended = true;
        gateOpen = gate->state() == "on";
        flagRaised = flag->checkpointActive();
    });
    engine::InputReplay replay(recording);
    while (!ended && replay.Step(world.runtime())) {
    }
    ASSERT_TRUE(ended) << "the hero stopped at x="
                       << world.runtime().FindObjectOfType<Agent>()->transform().position().x;
    EXPECT_TRUE(gateOpen);
    EXPECT_TRUE(flagRaised);
    EXPECT_FALSE(data()->GameSequenceActive);
    auto saved = SaveSystem::LoadGameData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->levelOneKidsRescued,
              (std::vector<std::string>{"LevelTwoChildOne", "LevelTwoChildTwo", "LevelTwoChildThree"}));
    // Each key picked up on the way opened the chest of its colour.
    EXPECT_EQ(saved->levelOneChestsCollected,
              (std::vector<std::string>{"LevelTwoChestOne", "LevelTwoChestTwo", "LevelTwoChestThree"}));
    // The level end cleared the checkpoint and saved.
    EXPECT_EQ(saved->spawnPointX, 0.0f);
    EXPECT_EQ(saved->secretAreaLocations, std::vector<std::string>{"LevelTwoSecret"});
    EXPECT_EQ(saved->levelsCleared, 1);
}
