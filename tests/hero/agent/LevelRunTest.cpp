#include "core/data/AgentDataSO.h"
#include "core/saves/SaveSystem.h"
#include "core/saves/ShopController.h"
#include "core/saves/ShopDataController.h"
#include "core/shop/ShopItemDataSO.h"
#include "core/values/BoolVariable.h"
#include "core/values/ListVariable.h"
#include "engine/input/InputRecording.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/Tilemap.h"
#include "engine/testing/Harness.h"
#include "hero/Agent.h"
#include "hero/health/ForceFieldController.h"
#include "hero/states/StateFactory.h"
#include "tests/core/CoreWorld.h"
#include "tests/core/saves/SaveWorld.h"
#include "world/checkpoints/Banner.h"
#include "world/detectors/BoxDetector.h"
#include "world/motion/JumpPad.h"

#include "core/effects/TrailEffect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {
// The committed recording of the tour, played through its level: the hero runs and jumps to the
// level end and ends the level there, not by a timer. On the way its knives fell the knight and
// break the crate and a gap into the tile wall, and the jump pad launches it; the force-field
// power-up on its way switches the hero's shield on.
TEST(LevelRunTest, TheRecordingTakesTheHeroThroughLevelTwoToItsEndZone) {
    engine::testing::Harness world{CoreWorld()};
    engine::InputRecording recording;
    std::string error;
    ASSERT_TRUE(engine::InputRecording::Load(
        std::string(PLATFORMER_CONTENT_DIR) + "/recordings/courses/Level2.replay.json", recording, error))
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
    auto* field = agent->gameObject().GetComponentInChildren<ForceFieldController>(true);
    ASSERT_NE(field, nullptr);
    bool knightDown = false, crateBroken = false, wallOpened = false, padRidden = false, shielded = false;
    finish->OnFinaleEvent.AddListener(&world, [&] {
        knightDown = !knight->activeInHierarchy();
        crateBroken = !crate->activeInHierarchy();
        wallOpened = wall->GetComponent<engine::Tilemap>()->tileCount() < wallTiles;
    });
    engine::InputReplay replay(recording);
    while (!ended && replay.Step(world.runtime())) {
        if (ended) break; // the level end may have loaded the next scene within that frame
        const float overPad = std::abs(agent->transform().position().x - pad->transform().position().x);
        padRidden = padRidden || (pad->GetComponent<JumpPad>()->IsSpeedingUp() && overPad < 30.0f);
        shielded = shielded || field->ForceFieldEnabled();
    }
    ASSERT_TRUE(ended) << "the hero stopped at x=" << agent->transform().position().x;
    EXPECT_TRUE(atFlag);
    EXPECT_TRUE(knightDown);
    EXPECT_TRUE(crateBroken);
    EXPECT_TRUE(wallOpened);
    EXPECT_TRUE(padRidden);
    EXPECT_TRUE(shielded);
    // Every pickup's floating score found its pool.
    EXPECT_FALSE(world.LogContains("No object pool"));
}

// Level 3's first section through the tour's own recording, with the dash bought: the hero hangs
// from the ledge and climbs onto it, slides down the wall, climbs the ladder and dashes over the
// gap, then clears the step where both ways across the gap meet again.
struct LevelThreeRunTest : SaveWorld {};

TEST_F(LevelThreeRunTest, TheRecordingHangsSlidesClimbsAndDashesThroughTheFirstSection) {
    engine::InputRecording recording;
    std::string error;
    ASSERT_TRUE(engine::InputRecording::Load(
        std::string(PLATFORMER_CONTENT_DIR) + "/recordings/courses/Level3.replay.json", recording, error))
        << error;
    ASSERT_EQ(world.LoadScene(recording.scene), "");
    world.Step(); // the level's own start reads the (empty) shop record
    auto* agent = world.runtime().FindObjectOfType<Agent>();
    auto* shop = world.runtime().FindObjectOfType<ShopController>();
    auto* bridge = world.runtime().FindObjectOfType<ShopDataController>();
    ASSERT_TRUE(agent && shop && bridge);
    ASSERT_FALSE(agent->agentData->dashAbility->Value);
    // The dash is owned through the shop record, as a purchase leaves it.
    auto* dash = Make<ShopItemDataSO>("DashUpgrade");
    dash->ShopID = "dash";
    dash->InGamePurchased = agent->agentData->dashAbility;
    shop->shopItems.push_back(dash);
    bridge->itemsPurchasedRef.Value().push_back("dash");
    ASSERT_TRUE(SaveSystem::SaveShopData(*bridge));
    shop->ProcessShopData();
    ASSERT_TRUE(agent->agentData->dashAbility->Value);

    std::vector<std::string> seen;
    bool afterImage = false;
    engine::InputReplay replay(recording);
    while (agent->transform().position().x < 1180.0f && replay.Step(world.runtime())) {
        StateType kind{};
        if (!agent->stateFactory->KindOf(agent->currentState.Get(), kind)) continue;
        if (kind == StateType::Dash && agent->trailEffect && agent->trailEffect->lastCopy())
            afterImage = afterImage || agent->trailEffect->lastCopy()->activeInHierarchy();
        if (kind != StateType::Hanging && kind != StateType::WallSlide && kind != StateType::Climb &&
            kind != StateType::Dash)
            continue;
        if (seen.empty() || seen.back() != StateTypeName(kind)) seen.push_back(StateTypeName(kind));
    }
    agent->agentData->dashAbility->Value = false;
    EXPECT_EQ(seen, (std::vector<std::string>{"Hanging", "WallSlide", "Climb", "Dash"}));
    EXPECT_TRUE(afterImage) << "the dash leaves after-images";
    EXPECT_GE(agent->transform().position().x, 1180.0f) << "past the step";
}
} // namespace
