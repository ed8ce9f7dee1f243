#include "core/data/AgentDataSO.h"
#include "core/data/EnemyDataSO.h"
#include "core/effects/AudioFeedback.h"
#include "core/values/IntVariable.h"
#include "core/values/StringVariable.h"
#include "enemies/attacks/DashAttack.h"
#include "enemies/body/Enemy.h"
#include "enemies/movement/AgentNPCRenderer.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "hero/Agent.h"
#include "hero/detectors/StompDetector.h"
#include "hero/health/Damageable.h"
#include "hero/projectiles/Bullet.h"
#include "hero/states/State.h"
#include "tests/enemies/EnemyWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The hero prefab against level-size enemies on a long floor.
struct HeroMeetsEnemiesTest : ::testing::Test {
    engine::testing::Harness world{EnemyWorldOptions()};
    Agent* hero = nullptr;
    IntVariable* kills = nullptr;

    // Also called by hand for each case of the gunner test, so it has to look up hero and kills
    // again: the old hero pointer belongs to the scene loaded before.
    void SetUp() override {
        ASSERT_EQ(world.LoadScene("../tests/enemies/data/HeroMeetsEnemies.scene.json"), "");
        hero = world.runtime().FindObjectOfType<Agent>();
        kills = world.runtime().assets.Load<IntVariable>("values/progress/EnemiesKilled.json");
        ASSERT_TRUE(hero && kills);
    }
    engine::Vector3 HeroAt() { return hero->transform().position(); }
    // Press and release each get a frame of their own, so the game sees the key go down before it
    // comes up. A tap therefore costs two frames.
    void Tap(const char* key) {
        auto* input = world.runtime().GetModule<engine::InputSystem>();
        input->QueueKey(key, true);
        world.Step();
        input->QueueKey(key, false);
        world.Step();
    }
    // The pooled objects with this tag that are out in the scene.
    int Out(const std::string& tag) {
        // The condition before the question mark is the whole "active and tagged" test, so a child
        // adds 1 only when both hold.
        int n = 0;
        for (engine::Transform* child : world.Find("Pooled")->transform().children())
            n += child->gameObject().activeSelf() && child->gameObject().CompareTag(tag) ? 1 : 0;
        return n;
    }
};

TEST_F(HeroMeetsEnemiesTest, TheHerosFistsKillTheKnightWhichDropsGemsAndCountsOnce) {
    engine::GameObject* knight = world.Find("Knight");
    auto* body = knight->GetComponent<Enemy>();
    int before = kills->Value;
    // Walk toward the knight and strike as it closes in, before its sword comes down.
    auto* input = world.runtime().GetModule<engine::InputSystem>();
    input->QueueKey("d", true);
    for (int frame = 0; frame < 120 && knight->transform().position().x - HeroAt().x > 30.0f; ++frame) world.Step();
    input->QueueKey("d", false);
    Tap("enter");
    for (int frame = 0; frame < 30 && !body->Dead(); ++frame) world.Step();
    EXPECT_TRUE(body->Dead());
    EXPECT_EQ(kills->Value, before + 1);
    EXPECT_EQ(Out("EnemyPop"), 1);
    EXPECT_GE(Out("Green_Gem"), 1) << "the drop";
    Tap("enter");
    world.Step(20);
    EXPECT_EQ(kills->Value, before + 1) << "counted once";
}

// The knight's sword follows its data: the damage by difficulty and the push it gives the hero; and
// once it has given chase, the hero's blow pushes it back when its data allows knock-back.
TEST_F(HeroMeetsEnemiesTest, TheKnightsStrikeAndItsKnockBackFollowItsData) {
    struct Case {
        const char* difficulty;
        bool knockBack;
        int damage;
    };
    for (const Case& c :
         {Case{"normal", true, 1}, Case{"hard", true, 2}, Case{"normal", false, 1}, Case{"hard", false, 2}}) {
        SCOPED_TRACE(std::string(c.difficulty) + (c.knockBack ? ", knock-back" : ", no knock-back"));
        SetUp();
        world.runtime().assets.Load<StringVariable>("values/options/GameDifficulty.json")->Value = c.difficulty;
        auto* data = world.runtime().assets.Load<EnemyDataSO>("data/enemies/LargeKnight.json");
        ASSERT_NE(data, nullptr);
        data->ExecuteKnockback = c.knockBack;
        for (const char* other : {"Slime Patrol", "Boar", "Gunner"}) world.Find(other)->SetActive(false);
        engine::GameObject* knightObject = world.Find("Knight");
        auto* knight = knightObject->GetComponent<Enemy>();
        world.Step();
        knight->Health = 5; // outlives the hero's blow, so the push can be seen

        const int health = hero->damageable->CurrentHealth();
        int frame = 0;
        for (; frame < 300 && hero->damageable->CurrentHealth() == health; ++frame) world.Step();
        ASSERT_LT(frame, 300) << "the knight came and struck";
        const float struckAt = HeroAt().x;
        world.StepSeconds(0.2f);
        EXPECT_LT(HeroAt().x, struckAt - 8.0f) << "pushed away by the data's knock-back";
        world.StepSeconds(1.0f);
        EXPECT_EQ(health - hero->damageable->CurrentHealth(), c.damage) << "one blow of the difficulty's damage";

        // Guarding after its strike, then on the hero again: strike it from close by.
        for (frame = 0; frame < 240 && knight->GuardActive(); ++frame) world.Step();
        world.Step(5);
        const engine::Vector3 at = knightObject->transform().position();
        hero->transform().SetPosition({at.x - 14, at.y + 4.5f, 0});
        hero->transform().SetLocalScale({1, 1, 1});
        const int knightHealth = knight->Health;
        Tap("enter");
        for (frame = 0; frame < 30 && knight->Health == knightHealth; ++frame) world.Step();
        ASSERT_LT(knight->Health, knightHealth) << "the hero's blow landed";
        world.StepSeconds(0.25f);
        const float moved = knightObject->transform().position().x - at.x;
        if (c.knockBack)
            EXPECT_GT(moved, 1.0f) << "knocked back";
        else
            EXPECT_LT(moved, 0.5f) << "stands its ground";
    }
}

TEST_F(HeroMeetsEnemiesTest, TheHeroStompsASlimeAndBouncesOff) {
    engine::GameObject* slime = world.Find("Slime");
    auto* body = slime->GetComponent<Enemy>();
    world.Step();
    const int health = body->Health;
    // The stomp is an upgrade.
    hero->stompDetector->SetEnabled(true);
    engine::Vector3 at = slime->transform().position();
    hero->transform().SetPosition({at.x + 10, at.y + 40, 0});
    bool bounced = false, hit = false, heard = false, impact = false;
    const engine::AudioSource* sound = hero->stompDetector->audioFeedback->targetAudioSource.Get();
    ASSERT_NE(sound, nullptr);
    for (int frame = 0; frame < 60; ++frame) {
        world.Step();
        hit = hit || body->Health < health;
        bounced = bounced || (hit && hero->rb2d->velocity().y > 0.0f);
        heard = heard || sound->isPlaying();
        impact = impact || Out("ImpactBurst") > 0;
    }
    EXPECT_TRUE(hit) << "the stomp reaches a level-size enemy";
    EXPECT_TRUE(bounced);
    EXPECT_TRUE(heard) << "the stomp's sound";
    EXPECT_TRUE(impact) << "and its impact";
}

// Jumps used up (as after a double jump), the hero comes down on a slime: the stomp's bounce is a
// fresh jump, so one more press in the air is a double jump again.
TEST_F(HeroMeetsEnemiesTest, AStompGivesBackTheDoubleJump) {
    engine::GameObject* slime = world.Find("Slime");
    auto* body = slime->GetComponent<Enemy>();
    world.Step();
    const int health = body->Health;
    hero->stompDetector->SetEnabled(true);
    engine::Vector3 at = slime->transform().position();
    hero->transform().SetPosition({at.x + 10, at.y + 40, 0});
    world.Step();
    hero->agentData->jumpCount = 3;
    for (int frame = 0; frame < 60 && body->Health == health; ++frame) world.Step();
    ASSERT_LT(body->Health, health) << "stomped";
    world.Step(6);
    ASSERT_GT(hero->rb2d->velocity().y, 0.0f) << "bounced";
    Tap("space");
    ASSERT_NE(hero->currentState.Get(), nullptr);
    EXPECT_STREQ(hero->currentState->TypeName(), "DoubleJumpState");
}

// An enemy told to ignore the tagged object's own transform still takes the hero's body, found
// under it, and so turns toward the hero.
TEST_F(HeroMeetsEnemiesTest, ARendererIgnoringThePlayerTransformStillFindsTheHerosBodyAndTurns) {
    engine::GameObject& enemy = world.Create("Watcher");
    enemy.transform().SetPosition({hero->transform().position().x + 50, 14, 0});
    auto* renderer = enemy.AddComponent<AgentNPCRenderer>();
    renderer->ingorePlayerTransform = true;
    renderer->intialLookAtPlayer = true;
    world.Step();
    EXPECT_EQ(renderer->playerTransform.Get(), &hero->transform());
    EXPECT_LT(enemy.transform().localScale().x, 0.0f) << "faces the hero on its left";
}

TEST_F(HeroMeetsEnemiesTest, TheBoarChargesAtTheHeroAndEndsItsDash) {
    engine::GameObject* boar = world.Find("Boar");
    auto* dash = boar->GetComponent<DashAttack>();
    int ended = 0;
    dash->OnAttackCompleted.AddListener(this, [&ended] { ++ended; });
    float start = boar->transform().position().x;
    hero->transform().SetPosition({start - 80, 14, 0});
    world.StepSeconds(2.0f);
    // The hero stands 80 to the left, so the boar has to cover more than half of that distance.
    EXPECT_LT(boar->transform().position().x, start - 40) << "charged";
    // Exactly one completed dash within the two seconds, and no second one under way at the end.
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(dash->dashing());
}

// The gunner on open ground with the hero 100 to one side; in the last case the knight stands in the
// line of fire.
TEST_F(HeroMeetsEnemiesTest, TheGunnersVolleyFliesAtTheHeroAndPassesEnemies) {
    struct Case {
        const char* name;
        float side;
        bool knightBetween;
    };
    for (const Case& c : {Case{"hero on the left", -100, false}, Case{"hero on the right", 100, false},
                          Case{"a knight in the way", 100, true}}) {
        SCOPED_TRACE(c.name);
        // Every case starts from a newly loaded scene, so damage from one case doesn't carry over
        // into the next.
        SetUp();
        // Fetched before the loop below switches it off, so that the last case can switch the same
        // object on again.
        engine::GameObject* knightObject = world.Find("Knight");
        for (const char* other : {"Knight", "Slime Patrol", "Boar"}) world.Find(other)->SetActive(false);
        engine::GameObject* gunnerObject = world.Find("Gunner");
        auto* gunner = gunnerObject->GetComponent<Enemy>();
        const float x = gunnerObject->transform().position().x;
        Enemy* knight = nullptr;
        if (c.knightBetween) {
            // Halfway to the hero's firing position: with side 100 the knight stands 50 from the
            // gunner.
            knightObject->transform().SetPosition({x + c.side / 2, 9.5f, 0});
            knightObject->SetActive(true);
            knight = knightObject->GetComponent<Enemy>();
        }
        // Out of its range first, so that it has turned to the hero before it fires.
        hero->transform().SetPosition({x + 3 * c.side, 14, 0});
        world.Step(10);
        // The starting healths are read after the settling frames and before the hero comes close,
        // so any loss found later comes from the volley phase.
        const int gunnerHealth = gunner->Health;
        const int knightHealth = knight ? knight->Health : 0;
        const int heroHealth = hero->damageable->CurrentHealth();
        hero->transform().SetPosition({x + c.side, 14, 0});
        int flying = 0, away = 0;
        for (int frame = 0; frame < 100; ++frame) {
            world.Step();
            for (Bullet* shot : world.runtime().FindObjectsOfType<Bullet>()) {
                // The search can also return shots that are not in play or have no body yet; these
                // have no flight to judge.
                if (!shot->gameObject().activeInHierarchy() || !shot->RigidBody()) continue;
                // Counts shots per frame, not shots: one bullet seen for 20 frames adds 20.
                ++flying;
                // The product is negative when the shot flies away from the hero. With the hero at
                // -100, a velocity of -50 gives 5000 and passes, while +50 gives -5000 and counts
                // as away.
                away += shot->RigidBody()->velocity().x * c.side < 0.0f ? 1 : 0;
            }
        }
        EXPECT_GT(flying, 0) << "the volley leaves the muzzle";
        EXPECT_EQ(away, 0) << "the fan faces the hero";
        EXPECT_EQ(gunner->Health, gunnerHealth) << "no shot strikes its gunner";
        // The hero must lose health only on open ground; with the knight between them, it is the
        // knight's health that has to stay the same.
        if (knight) {
            EXPECT_EQ(knight->Health, knightHealth) << "nor another enemy";
        } else {
            EXPECT_LT(hero->damageable->CurrentHealth(), heroHealth);
        }
    }
}

} // namespace
