/*
 * Plays the sample enemies scene frame by frame and checks what its creatures do: a patrol between
 * gap and wall, a chase with strikes and guard, a waking sleeper, and a kill. Each test loads the
 * scene into a world of its own, finds the objects by name, moves the hero or camera where needed
 * and steps. The bounds on positions are tied to the scene's layout, so moving things in the scene
 * can break them.
 */
#include "core/interfaces/IHittable.h"
#include "core/values/IntVariable.h"
#include "enemies/ai/actions/ChaseAction.h"
#include "enemies/body/Enemy.h"
#include "enemies/movement/AgentPatrol.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/enemies/EnemyWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// Stands in for the hero's health: counts the strikes that land.
class StrikeCounter : public engine::Behaviour, public IHittable {
public:
    int hits = 0;
    // Never hit or invincible, whatever is set, so these flags give no reason to withhold a
    // strike. GetHit counts blows and ignores their damage.
    bool IsHit() const override { return false; }
    void SetIsHit(bool) override {}
    bool IsInvincible() const override { return false; }
    void SetIsInvincible(bool) override {}
    void GetHit(engine::GameObject*, int, engine::Vector2) override { ++hits; }
};

struct EnemySceneTest : ::testing::Test {
    engine::testing::Harness world{EnemyWorldOptions()};
    // LoadScene answers with an empty text on success. A fatal failure here keeps the test body
    // from running without its scene.
    void SetUp() override { ASSERT_EQ(world.LoadScene("scenes/samples/Enemies.scene.json"), ""); }
};

TEST_F(EnemySceneTest, ThePatrollerTurnsAtTheGapAndAtTheWall) {
    engine::GameObject* slime = world.Find("Slime");
    ASSERT_NE(slime, nullptr);
    float lowest = 0, highest = 0;
    int turns = 0;
    float facing = slime->transform().localScale().x;
    for (int frame = 0; frame < 600; ++frame) {
        world.Step();
        float x = slime->transform().position().x;
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
        // An exact comparison is enough, because facing is a copy of the last scale read; a change
        // in x is a turn.
        if (slime->transform().localScale().x != facing) {
            facing = slime->transform().localScale().x;
            ++turns;
        }
    }
    EXPECT_GT(highest, 1.0f) << "walked up to the gap";
    EXPECT_LT(highest, 2.0f) << "and not over it";
    EXPECT_LT(lowest, -4.0f) << "walked up to the wall";
    EXPECT_GT(lowest, -5.5f) << "and not into it";
    // Three turns need a return trip, such as gap, wall, gap, so a slime that gets stuck at the
    // first edge fails.
    EXPECT_GE(turns, 3);
}

TEST_F(EnemySceneTest, TheChaserComesStrikesInReachAndGuardsAfter) {
    engine::GameObject* hero = world.Find("Hero");
    engine::GameObject* knight = world.Find("Knight");
    ASSERT_TRUE(hero && knight);
    auto* counter = hero->AddComponent<StrikeCounter>();
    auto* body = knight->GetComponent<Enemy>();
    bool guarded = false;
    float start = knight->transform().position().x;
    for (int frame = 0; frame < 240; ++frame) {
        world.Step();
        // Latched, since the guard may be over before the last frame.
        guarded = guarded || body->GuardActive();
    }
    EXPECT_GT(knight->transform().position().x, start + 1.0f) << "came toward the hero";
    EXPECT_GE(counter->hits, 1);
    EXPECT_TRUE(guarded);
    EXPECT_EQ(knight->transform().localScale().x, 1.0f) << "faces the hero on its right";
}

TEST_F(EnemySceneTest, TheSleeperWakesWhenTheHeroComesNear) {
    engine::GameObject* hero = world.Find("Hero");
    engine::GameObject* bat = world.Find("Bat");
    ASSERT_TRUE(hero && bat);
    auto* sprite = bat->GetComponent<engine::SpriteRenderer>();
    engine::Vector3 rest = bat->transform().position();
    auto* asleep = world.runtime().assets.Load<engine::Sprite>("sprites/enemies/enemies.sheet.json#Bat_0");
    auto* awake = world.runtime().assets.Load<engine::Sprite>("sprites/enemies/enemies.sheet.json#Bat_1");
    ASSERT_TRUE(asleep && awake);
    world.Step(60);
    EXPECT_EQ(sprite->sprite, asleep);
    EXPECT_NEAR((bat->transform().position() - rest).magnitude(), 0.0f, 1e-3f) << "asleep, it stays";
    hero->transform().SetPosition({-3, 1, 0});
    world.Step(60);
    EXPECT_EQ(sprite->sprite, awake);
    // Both distances are taken to the hero's new place, so the hero's own move doesn't count as
    // the bat closing in.
    EXPECT_LT((bat->transform().position() - hero->transform().position()).magnitude(),
              (rest - hero->transform().position()).magnitude())
        << "awake, it closes in";
}
TEST_F(EnemySceneTest, TheHerosStrikesKillTheChaserOnceButNotWhileItIsUnseen) {
    engine::GameObject* hero = world.Find("Hero");
    engine::GameObject* knight = world.Find("Knight");
    engine::GameObject* camera = world.Find("Main Camera");
    ASSERT_TRUE(hero && knight && camera);
    auto* body = knight->GetComponent<Enemy>();
    auto* sprite = knight->GetComponent<engine::SpriteRenderer>();
    auto* kills = world.runtime().assets.Load<IntVariable>("values/progress/EnemiesKilled.json");
    ASSERT_TRUE(body && kills);
    hero->transform().SetPosition({6.5f, 0.5f, 0});
    world.Step();
    // The counter is a loaded asset that needn't start at 0, so the kill is measured as a
    // difference.
    int before = kills->Value;
    auto strike = [&] { body->GetHit(hero, 1, {}); };
    auto strikeOnce = [&] {
        strike();
        // Long enough for the hit flash to end before the next strike.
        world.StepSeconds(0.35f);
    };

    camera->transform().SetPosition({60, 1, -10});
    // A strike depends on whether the sprite is in view, so each camera move gets a step to take
    // effect.
    world.Step();
    strikeOnce();
    EXPECT_EQ(body->Health, 3) << "off screen, the strike does nothing";
    camera->transform().SetPosition({0, 1, -10});
    world.Step();

    strike();
    EXPECT_EQ(body->Health, 2);
    EXPECT_NE(sprite->material, nullptr) << "the flash";
    world.StepSeconds(0.35f);
    EXPECT_EQ(sprite->material, nullptr) << "and back";
    strikeOnce();
    // Noted before the last blow, to compare with where the explosion appears. Health runs 3, 2,
    // 1, 0 over the three strikes that count.
    engine::Vector3 fell = knight->transform().position();
    strike();
    EXPECT_TRUE(body->Dead());
    EXPECT_FALSE(knight->activeSelf());
    EXPECT_EQ(kills->Value, before + 1);
    engine::GameObject* pop = nullptr;
    for (engine::Transform* pooled : world.Find("Pooled")->transform().children())
        if (pooled->gameObject().activeSelf()) pop = &pooled->gameObject();
    ASSERT_NE(pop, nullptr) << "the death explosion from the pool";
    EXPECT_NEAR((pop->transform().position() - fell).magnitude(), 0.0f, 0.2f);
    world.StepSeconds(0.35f);
    strikeOnce();
    EXPECT_EQ(kills->Value, before + 1) << "counted once";
}
} // namespace
