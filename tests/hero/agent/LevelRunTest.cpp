#include "engine/input/InputRecording.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/Tilemap.h"
#include "engine/testing/Harness.h"
#include "hero/Agent.h"
#include "tests/core/CoreWorld.h"
#include "world/checkpoints/Banner.h"
#include "world/detectors/BoxDetector.h"
#include "world/motion/JumpPad.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// The committed recording of the tour, played through its level: the hero runs and jumps to the
// level end and ends the level there, not by a timer. On the way its knives fell the knight and
// break the crate and a gap into the tile wall, and the jump pad launches it.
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
    engine::GameObject* knight = world.runtime().Find("motion_Knight");
    engine::GameObject* crate = world.runtime().Find("motion_Crate");
    engine::GameObject* wall = world.runtime().Find("motion_TileWall");
    auto* pad = world.runtime().Find("motion_JumpPad");
    ASSERT_TRUE(knight && crate && wall && pad && pad->GetComponent<JumpPad>());
    const std::size_t wallTiles = wall->GetComponent<engine::Tilemap>()->tileCount();
    bool knightDown = false, crateBroken = false, wallOpened = false, padRidden = false;
    finish->OnFinaleEvent.AddListener(&world, [&] {
        knightDown = !knight->activeInHierarchy();
        crateBroken = !crate->activeInHierarchy();
        wallOpened = wall->GetComponent<engine::Tilemap>()->tileCount() < wallTiles;
    });
    engine::InputReplay replay(recording);
    while (!ended && replay.Step(world.runtime())) {
        const float overPad = std::abs(agent->transform().position().x - pad->transform().position().x);
        padRidden = padRidden || (pad->GetComponent<JumpPad>()->IsSpeedingUp() && overPad < 30.0f);
    }
    ASSERT_TRUE(ended) << "the hero stopped at x=" << agent->transform().position().x;
    EXPECT_TRUE(atFlag);
    EXPECT_TRUE(knightDown);
    EXPECT_TRUE(crateBroken);
    EXPECT_TRUE(wallOpened);
    EXPECT_TRUE(padRidden);
}
} // namespace
