#include "core/flow/LevelEndTrigger.h"
#include "engine/input/InputRecording.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/testing/Harness.h"
#include "hero/Agent.h"
#include "tests/core/CoreWorld.h"

#include <gtest/gtest.h>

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
    auto* finish = world.runtime().FindObjectOfType<LevelEndTrigger>();
    auto* agent = world.runtime().FindObjectOfType<Agent>();
    ASSERT_TRUE(finish && agent);
    const auto* zone = finish->GetComponent<engine::Collider2D>();
    ASSERT_NE(zone, nullptr);
    bool inZone = false;
    bool ended = false; // the trigger is gone once the level end has loaded the next scene
    finish->OnLevelEnd.AddListener(&world, [&] {
        ended = true;
        const engine::Vector3 at = agent->transform().position();
        inZone = zone->bounds().Contains({at.x, at.y}) || zone->IsTouching(*agent->capsuleCollider);
    });
    engine::InputReplay replay(recording);
    while (!ended && replay.Step(world.runtime())) {
    }
    ASSERT_TRUE(ended) << "the hero stopped at x=" << agent->transform().position().x;
    EXPECT_TRUE(inZone);
}
} // namespace
