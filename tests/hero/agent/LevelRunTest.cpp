#include "engine/input/InputRecording.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/testing/Harness.h"
#include "hero/Agent.h"
#include "tests/core/CoreWorld.h"
#include "world/checkpoints/Banner.h"
#include "world/detectors/BoxDetector.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// The committed recording of the tour, played through its level: the hero runs and jumps to the
// level end and ends the level there, not by a timer.
TEST(LevelRunTest, TheRecordingTakesTheHeroThroughLevelTwoToItsEndZone) {
    engine::testing::Harness world{CoreWorld()};
    engine::InputRecording recording;
    std::string error;
    ASSERT_TRUE(engine::InputRecording::Load(std::string(PLATFORMER_CONTENT_DIR) + "/recordings/Level2.replay.json",
                                             recording, error))
        << error;
    ASSERT_EQ(world.LoadScene(recording.scene), "");
    auto* finish = Banner::LevelFinale(world.runtime());
    auto* agent = world.runtime().FindObjectOfType<Agent>();
    ASSERT_TRUE(finish && agent);
    const auto* zone = finish->GetComponent<BoxDetector>();
    ASSERT_NE(zone, nullptr);
    bool atFlag = false;
    bool ended = false; // the flag is gone once the level end has loaded the next scene
    finish->OnFinaleEvent.AddListener(&world, [&] {
        ended = true;
        atFlag = std::abs(agent->transform().position().x - finish->transform().position().x) <
                 zone->boxCastWidth / 2 + agent->capsuleCollider->size().x;
    });
    engine::InputReplay replay(recording);
    while (!ended && replay.Step(world.runtime())) {
    }
    ASSERT_TRUE(ended) << "the hero stopped at x=" << agent->transform().position().x;
    EXPECT_TRUE(atFlag);
}
} // namespace
