/*
 * Checks the hero and agent tuning assets in two states: the values a freshly created asset holds,
 * and the values and references it gets when loaded from JSON under the tests' own content root.
 * Each test starts its own Harness and works through its runtime's asset store, where Create is
 * given just a name and Load a path relative to the content root. The loading tests lean on
 * sharing: two loads of one path must give one object.
 */
#include "../CoreWorld.h"

#include "core/audio/SimpleAudioEvent.h"
#include "core/data/AgentCatalogueAssets.h"
#include "core/data/AgentDataSO.h"
#include "core/data/AgentInputDataSO.h"
#include "core/data/AgentMovementDataSO.h"
#include "core/values/BoolVariable.h"
#include "engine/Runtime.h"
#include "engine/physics/PhysicsMaterial2D.h"

#include <gtest/gtest.h>

using engine::testing::Harness;

namespace {
// Starts from the ordinary CoreWorld options and replaces just the content root, so paths such as
// hero/HeroData.json resolve in the test assets. The macro must expand to a string literal, as it
// is joined to the next literal at compile time.
engine::testing::HarnessOptions TuningWorld() {
    engine::testing::HarnessOptions options = CoreWorld();
    options.contentRoot = PLATFORMER_SOURCE_DIR "/tests/core/data/assets";
    return options;
}
} // namespace

TEST(HeroTuningAssetTest, FreshHeroTuningRunsJumpsAndStartsAsDesigned) {
    Harness world(CoreWorld());
    auto* data = world.runtime().assets.Create<AgentDataSO>("hero");
    EXPECT_FLOAT_EQ(data->maxSpeed, 6);
    EXPECT_FLOAT_EQ(data->acceleration, 50);
    EXPECT_FLOAT_EQ(data->jumpForce, 175);
    EXPECT_FLOAT_EQ(data->waterJumpForce, 10);
    EXPECT_EQ(data->maxJumps, 2);
    EXPECT_EQ(data->health, 4);
    EXPECT_EQ(data->wallJumpVelocity, (engine::Vector2{50, 200}));
    EXPECT_FLOAT_EQ(data->slideVelocity, -5);
    EXPECT_EQ(data->stompAbility, nullptr);
    EXPECT_TRUE(data->walkDustPrefabName.empty());

    auto* movement = world.runtime().assets.Create<AgentMovementDataSO>("walker");
    EXPECT_FLOAT_EQ(movement->MaxSpeed, 80);
    EXPECT_FLOAT_EQ(movement->Decelartion, 5);
    auto* player = world.runtime().assets.Create<PlayerDataSO>("player");
    EXPECT_EQ(player->PlayerLives, 3);
    EXPECT_EQ(world.runtime().assets.Create<AgentJumpDataSO>("jump")->JumpSpeed, 120);
    EXPECT_EQ(world.runtime().assets.Create<AgentSpawnItemsData>("drops")->MaxSpawnAmount, 10);
    EXPECT_FLOAT_EQ(world.runtime().assets.Create<AgentGlideDataSO>("glide")->GlideDelay, 0.3f);
}

TEST(HeroTuningAssetTest, TuningFilesLoadTheirFieldsAndShareOneInstance) {
    Harness world(TuningWorld());
    auto* data = world.runtime().assets.Load<AgentDataSO>("hero/HeroData.json");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->maxJumps, 2);
    // Empty on a fresh asset, so this name can come only from the file; maxJumps is 2 either way.
    EXPECT_EQ(data->walkDustPrefabName, "WalkDust");
    ASSERT_NE(data->dashAbility, nullptr);
    EXPECT_FALSE(data->dashAbility->Value);
    // The run-time jump counter lives in the shared asset: every holder sees a write at once.
    data->jumpCount = 1;
    EXPECT_EQ(world.runtime().assets.Load<AgentDataSO>("hero/HeroData.json")->jumpCount, 1);

    auto* input = world.runtime().assets.Load<AgentInputDataSO>("hero/HeroInput.json");
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->MovementVector, (engine::Vector2{0, 0}));

    std::string error;
    // A failed load gives null and puts the reason in error, which must name the path asked for.
    EXPECT_EQ(world.runtime().assets.Load("hero/Missing.json", nullptr, error), nullptr);
    EXPECT_NE(error.find("hero/Missing.json"), std::string::npos);
}

TEST(HeroTuningAssetTest, MaterialSoundAndLayerFieldsTakeOnlyTheirOwnKinds) {
    Harness world(TuningWorld());
    auto& assets = world.runtime().assets;
    auto* data = assets.Load<AgentDataSO>("hero/HeroData.json");
    ASSERT_NE(data, nullptr);
    ASSERT_NE(data->walkMaterial, nullptr);
    EXPECT_FLOAT_EQ(data->walkMaterial->friction, 0.2f);
    EXPECT_TRUE(data->hitLayer.Contains(4));
    // The mask must hold layer 4 and leave out layer 0, so a mask that took in everything would
    // fail here.
    EXPECT_FALSE(data->hitLayer.Contains(0));
    EXPECT_TRUE(data->gameLayer.Contains(0));
    auto* step = assets.Load<SimpleAudioEvent>("hero/Step.json");
    ASSERT_NE(step, nullptr);
    // Compares addresses, so a reference inside another asset must resolve to the very object
    // loaded by path above.
    EXPECT_EQ(assets.Load<AgentJumpDataSO>("hero/HeroJump.json")->JumpAudioEvent, step);
    EXPECT_EQ(assets.Load<AgentMovementDataSO>("hero/Walker.json")->WalkAudioEvent, step);
    auto* player = assets.Load<PlayerDataSO>("hero/Player.json");
    EXPECT_EQ(player->WalkFrictionMaterial, data->walkMaterial);
    EXPECT_EQ(player->WaterFrictionMaterial, data->walkMaterial);

    // A sound where a physics material belongs fails the load, naming the file.
    std::string error;
    EXPECT_EQ(assets.Load("hero/WrongMaterial.json", nullptr, error), nullptr);
    EXPECT_NE(error.find("WrongMaterial.json"), std::string::npos) << error;
    EXPECT_NE(error.find("walkMaterial"), std::string::npos) << error;
}
