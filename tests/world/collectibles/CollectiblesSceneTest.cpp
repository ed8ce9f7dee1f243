/*
 * Plays the pickups sample scene with the real hero, mostly by holding a movement key until he has
 * passed a given position, and then reads the shared counter assets. SetUp loads the scene and
 * zeroes those counters, so every expected total starts from nothing. The tests cover counting,
 * boosters, key animation, the magnet, scattered drops and the force field power-up. Positions
 * passed to RunTo are tied to the layout of the scene: moving a pickup there can change what a run
 * collects.
 */
#include "core/data/CollectibleDataSO.h"
#include "core/data/LevelDataSO.h"
#include "core/data/LevelIdentityAssets.h"
#include "core/values/IntVariable.h"
#include "core/values/ListVariable.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "hero/Agent.h"
#include "hero/health/Damageable.h"
#include "hero/health/ForceFieldController.h"
#include "hero/weapons/AgentWeaponManager.h"
#include "hero/weapons/WeaponData.h"
#include "tests/core/CoreWorld.h"
#include "world/collectibles/AgentSpawnItems.h"
#include "world/collectibles/AttractBehavior.h"
#include "world/collectibles/Collectible.h"
#include "world/collectibles/PowerUp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The pickups sample: the hero runs right through coins, gems, a key of each colour, a heart and
// a knife; further on a coin for the magnet and a dropper of gems.
class CollectiblesSceneTest : public ::testing::Test {
protected:
    // Also called in the middle of a test by the booster test, so it has to work again on a world
    // that has already been played.
    void SetUp() override {
        ASSERT_EQ(world.LoadScene("scenes/samples/Collectibles.scene.json"), "");
        agent = world.runtime().FindObjectOfType<Agent>();
        ASSERT_NE(agent, nullptr);
        // The counters are shared assets that other tests of the run may have moved.
        for (IntVariable* value :
             {Value("currency/CoinsCollected"), Value("currency/GemsCollected"), Value("progress/GameScore")})
            value->Value = 0;
        levelData()->KeysCollected.clear();
        world.Step(30);
    }
    // Tests read and write the counter through this pointer, which relies on Load handing out the
    // same object that the game code changes.
    IntVariable* Value(const std::string& name) {
        return world.runtime().assets.Load<IntVariable>("values/" + name + ".json");
    }
    LevelDataSO* levelData() { return world.runtime().assets.Load<LevelDataSO>("data/LevelData.json"); }
    // The first letter of the key decides the direction of the comparison: 'd' stops at or beyond
    // x, any other key at or below it. If the hero gets stuck, the loop ends after 900 frames
    // without a failure of its own, and the caller's checks have to notice.
    void RunTo(float x, const char* key = "d") {
        auto* input = world.runtime().GetModule<engine::InputSystem>();
        input->QueueKey(key, true);
        for (int frame = 0; frame < 900; ++frame) {
            float at = agent->transform().position().x;
            if (key[0] == 'd' ? at >= x : at <= x) break;
            world.Step();
        }
        // Without the release the key would stay down and the hero would run on through every
        // later step. The 20 frames after it let him slow down, so he ends somewhat beyond x.
        input->QueueKey(key, false);
        world.Step(20);
    }
    Collectible* Item(const char* name) { return world.Find<Collectible>(name); }
    int Coins() { return Value("currency/CoinsCollected")->Value; }
    int Gems() { return Value("currency/GemsCollected")->Value; }

    engine::testing::Harness world{CoreWorld()};
    Agent* agent = nullptr;
};

} // namespace

TEST_F(CollectiblesSceneTest, WalkingThroughThePickupsCountsEachOnce) {
    RunTo(155);
    EXPECT_EQ(Coins(), 3);
    EXPECT_EQ(Gems(), 3);
    int score = 0;
    // The expected score is summed from the items' own data, so changing a pickup's score there
    // doesn't break the test.
    for (const char* name : {"Coin1", "Coin2", "Coin3", "GreenGem", "BlueGem", "PurpleGem"})
        score += Item(name)->CollectibleData()->ScoreAmount;
    EXPECT_EQ(Value("progress/GameScore")->Value, score);
    EXPECT_FALSE(Item("Coin1")->CanCollide());
    EXPECT_FALSE(Item("Coin1")->gameObject().GetComponent<engine::SpriteRenderer>()->enabled()) << "taken: hidden";

    RunTo(-40, "a"); // back over them all
    EXPECT_EQ(Coins(), 3) << "a taken coin is not counted again";
    EXPECT_EQ(Gems(), 3);

    RunTo(430);
    // The list is compared in order, which is the order in which the hero reaches the keys.
    EXPECT_EQ(levelData()->KeysCollected, (std::vector<std::string>{"gold", "blue", "purple", "red", "green"}));
    EXPECT_EQ(agent->agentWeaponManager->GetPlayerWeaponNames(), (std::vector<std::string>{"Fists", "ThrowingKnife"}))
        << "the weapon pickup is the hero's";
    EXPECT_EQ(agent->CurrentWeapon()->weaponName, "Fists") << "auto-pickup is off unless the player turns it on";
    Collectible* heart = Item("Heart");
    EXPECT_FALSE(heart->Collected()) << "full health leaves the heart where it is";

    Damageable& health = *agent->damageable;
    // One point below full is enough for the heart to be accepted. The hero stands beyond it from
    // the run to 430, so running back to 370 crosses it again.
    health.SetCurrentHealth(health.MaxHealth() - 1);
    RunTo(370, "a");
    EXPECT_TRUE(heart->Collected());
    EXPECT_EQ(health.CurrentHealth(), health.MaxHealth());
}

// Each booster adds one to every pickup of its own kind and nothing to the other kind.
TEST_F(CollectiblesSceneTest, TheBoostersAddOneToEachPickupOfTheirKind) {
    auto* bought = world.runtime().assets.Load<ListVariable>("values/shop/ItemsPurchased.json");
    ASSERT_NE(bought, nullptr);
    // A copy, not a reference: the purchase list is a shared asset that each row overwrites, and
    // the last line puts this content back.
    const std::vector<std::string> before = *bought->Value;
    struct Row {
        std::vector<std::string> purchased;
        int coins, gems; // after three of each
    };
    // A pickup counts 1 and its booster adds 1, so three coins give 3 without the booster and 3 *
    // 2 = 6 with it.
    const Row rows[] = {{{}, 3, 3},
                        {{"2x_coin_booster"}, 6, 3},
                        {{"2x_gem_booster"}, 3, 6},
                        {{"2x_coin_booster", "2x_gem_booster"}, 6, 6}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.purchased.size());
        *bought->Value = row.purchased;
        // Reloads the scene under the new purchase list. This brings back the pickups taken in the
        // previous row and sets the counters to zero.
        SetUp();
        RunTo(155);
        EXPECT_EQ(Coins(), row.coins);
        EXPECT_EQ(Gems(), row.gems);
    }
    *bought->Value = before;
}

// A key loops through its look's frames, a pass a second, every colour with its own frames.
TEST_F(CollectiblesSceneTest, AKeyLoopsThroughItsFrames) {
    for (const char* name : {"GoldKey", "RedKey"}) {
        SCOPED_TRACE(name);
        Collectible* key = Item(name);
        const auto& frames = key->keyConfigData->AnimationSprites;
        ASSERT_EQ(frames.size(), 4u);
        auto* renderer = key->gameObject().GetComponent<engine::SpriteRenderer>();
        std::vector<std::size_t> shown;         // the frame indices, each change once
        for (int step = 0; step < 75; ++step) { // 1.25 s
            // If the sprite isn't among the frames, find returns the end and the index becomes 4,
            // the size of the list, which the check below rejects.
            const std::size_t at = std::find(frames.begin(), frames.end(), renderer->sprite) - frames.begin();
            ASSERT_LT(at, frames.size()) << "only the key's own frames";
            // Records an index only when it changes. At four frames a second each one shows for
            // about 15 steps, so 75 steps give at least five entries.
            if (shown.empty() || shown.back() != at) shown.push_back(at);
            world.Step();
        }
        ASSERT_GE(shown.size(), 5u) << "a whole pass and on";
        // The remainder covers the wrap at the end of a pass: after index 3 comes (3 + 1) % 4 = 0.
        for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i], (shown[i - 1] + 1) % frames.size());
    }
}

TEST_F(CollectiblesSceneTest, TheMagnetPullsACoinIn) {
    Collectible* coin = Item("MagnetCoin");
    auto* magnet = coin->gameObject().GetComponent<AttractBehavior>();
    engine::Vector3 start = coin->transform().position();
    magnet->AttractObject(&agent->transform());
    world.Step();
    EXPECT_FALSE(magnet->attractable) << "500 units away: out of reach, the pull stops";
    EXPECT_EQ(coin->transform().position().x, start.x);

    // Running here also collects the three coins on the way, which is why the total below is 4 and
    // not 1.
    RunTo(440);
    // The failed attempt ended the first pull, so it has to be requested again now that the hero
    // is near.
    magnet->AttractObject(&agent->transform());
    world.StepSeconds(1.5f);
    EXPECT_TRUE(coin->Collected()) << "pulled onto the hero and taken";
    EXPECT_EQ(Coins(), 4);
}

TEST_F(CollectiblesSceneTest, ADropScattersWithinTheVelocityRangeAndSettles) {
    auto* dropper = world.Find<AgentSpawnItems>("Dropper");
    const SpawnCollectiblesDataSO& data = *dropper->collectilblesData;
    dropper->SpawnMultipleCollectibles();
    std::vector<engine::Rigidbody2D*> thrown;
    for (auto* item : world.runtime().FindObjectsOfType<Collectible>()) {
        // Gems placed in the scene are marked as environmentCollectible, so this filter keeps only
        // those the dropper has just thrown.
        if (item->gameObject().tag() == "Green_Gem" && !item->environmentCollectible)
            thrown.push_back(item->RigidBody());
    }
    // The dropper throws one item more than spawnAmount() reports; an amount of 3 means 4 gems.
    ASSERT_EQ(static_cast<int>(thrown.size()), dropper->spawnAmount() + 1);
    for (engine::Rigidbody2D* body : thrown) {
        // Read before any world step, while the body still has its launch velocity. Gravity and
        // contacts would soon carry it out of the range.
        engine::Vector2 v = body->velocity();
        EXPECT_GE(v.x, data.MinVelocity.x);
        EXPECT_LE(v.x, data.MaxVelocity.x);
        EXPECT_GE(v.y, data.MinVelocity.y);
        EXPECT_LE(v.y, data.MaxVelocity.y);
    }
    world.StepSeconds(4.0f);
    for (engine::Rigidbody2D* body : thrown) {
        EXPECT_NEAR(body->velocity().magnitude(), 0.0f, 1.0f) << "settled";
        EXPECT_NEAR(body->transform().position().y, 5.0f, 1.0f) << "on the ground";
    }
    EXPECT_EQ(Gems(), 0) << "far from the hero, nothing is taken";
}

// Its box detector sees the hero run in and takes it.
TEST_F(CollectiblesSceneTest, TheForceFieldPowerUpRaisesItsEventScoresAndGoes) {
    auto* powerUp = world.Find<PowerUp>("ForceFieldPowerUp");
    auto* field = agent->gameObject().GetComponentInChildren<ForceFieldController>(true);
    ASSERT_TRUE(powerUp && field);
    // Placing the hero just before the power-up skips the earlier pickups, so the score checked
    // below comes from the power-up alone.
    agent->transform().SetPosition({520, 14, 0});
    RunTo(550);
    EXPECT_TRUE(field->ForceFieldEnabled()) << "the pickup event turns the hero's shield on";
    EXPECT_EQ(Value("progress/GameScore")->Value, powerUp->scoreAmount);
    EXPECT_FALSE(powerUp->gameObject().activeSelf()) << "a power-up placed in the level is switched off";
    field->ToggleForceField(false);
}
