#include "core/flow/GameManager.h"
#include "core/values/IntVariable.h"
#include "engine/camera/Camera.h"
#include "engine/input/InputSystem.h"
#include "hero/Agent.h"
#include "interface/hud/UIManager.h"
#include "tests/world/LevelObjectWorld.h"
#include "world/checkpoints/Banner.h"

#include <gtest/gtest.h>

namespace {
struct MapLevelTest : LevelObjectWorld {};
} // namespace

// The sample map is a level made of a ground, a hero, a few coins, a finale flag and the level
// core, whose per-level fields the map sets. Running right takes the hero through the coins to the
// flag, which ends the level.
TEST_F(MapLevelTest, TheCoreMakesAMapAPlayableLevel) {
    ASSERT_EQ(world.LoadScene("maps/samples/CoreSample.tmj"), "");
    world.Step(1);
    auto* coins = world.runtime().assets.Load<IntVariable>("values/currency/CoinsCollected.json");
    coins->Value = 0; // a shared asset other tests of the run may have moved
    GameManager* manager = GameManager::instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->audioTrack, 1);
    EXPECT_EQ(world.runtime().FindObjectOfType<UIManager>()->numberOfLevelChests, 0);
    EXPECT_NEAR(world.Find<engine::Camera>("Main Camera")->backgroundColor.r, 230.0f / 255.0f, 1e-4f);

    Banner* finale = Banner::LevelFinale(world.runtime());
    ASSERT_NE(finale, nullptr);
    bool ended = false;
    finale->OnFinaleEvent.AddListener(&world, [&] { ended = true; });
    auto* input = world.runtime().GetModule<engine::InputSystem>();
    input->QueueKey("d", true);
    for (int frame = 0; frame < 900 && !ended; ++frame) world.Step();
    auto* hero = world.runtime().FindObjectOfType<Agent>();
    ASSERT_TRUE(ended) << "the hero stopped at x=" << hero->transform().position().x;
    EXPECT_EQ(coins->Value, 2); // the two on the ground; the third hangs above
}
