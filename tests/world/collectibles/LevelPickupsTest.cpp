#include "core/values/IntVariable.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/testing/Harness.h"
#include "hero/Agent.h"
#include "tests/core/CoreWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A gem taken in level 2 reaches its colour's total (the one the HUD shows and the shop file
// saves) through the level's relay of the gem event to the game manager.
TEST(LevelPickupsTest, AGemTakenInTheLevelCountsToItsColoursTotal) {
    engine::testing::Harness world{CoreWorld()};
    ASSERT_EQ(world.LoadScene("scenes/Level2.scene.json"), "");
    world.Step(1);
    auto* agent = world.runtime().FindObjectOfType<Agent>();
    ASSERT_NE(agent, nullptr);
    for (const char* colour : {"Green", "Blue", "Purple"}) {
        SCOPED_TRACE(colour);
        auto* total =
            world.runtime().assets.Load<IntVariable>(std::string("values/currency/") + colour + "GemsCollected.json");
        engine::GameObject* gem = world.runtime().Find(std::string("Items_") + colour + "Gem");
        ASSERT_TRUE(total && gem);
        const int before = total->Value;
        agent->transform().SetPosition(gem->transform().position());
        world.Step(3);
        EXPECT_EQ(total->Value, before + 1);
    }
}

} // namespace
