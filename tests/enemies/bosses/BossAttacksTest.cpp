/*
 * Plays the bosses' attacks in their real arenas and checks that they reach the hero, then counts
 * the dragon's bursts in a fight that runs by itself. Arena loads a level, finds the hero and the
 * boss, and places them relative to the middle of the floor. The attack table starts each attack
 * directly, through an animation, a controller or an event, and compares the hero's health before
 * and after. The burst test leaves the dragon to its own controller and watches its animator.
 */
#include "core/data/EnemyDataSO.h"
#include "enemies/body/Enemy.h"
#include "enemies/bosses/Boss1Controller.h"
#include "enemies/bosses/Boss2Controller.h"
#include "enemies/bosses/DemonBossFireballController.h"
#include "enemies/spawners/BossBulletsController.h"
#include "engine/animation/Animator.h"
#include "hero/Agent.h"
#include "hero/health/Damageable.h"
#include "tests/enemies/EnemyWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A plain struct and not a fixture, so that a test can build one for each attack and choose the
// level.
struct Arena {
    engine::testing::Harness world{EnemyWorldOptions()};
    Agent* hero = nullptr;
    engine::GameObject* boss = nullptr;

    // Places below are from the middle of the arena's floor.
    static constexpr engine::Vector3 kFloorMiddle{328, 48, 0};

    // Uses EXPECT because gtest's fatal assertions don't work in a constructor. A level without a
    // hero or a boss leaves a null pointer, so tests check before using them.
    explicit Arena(int level) {
        EXPECT_EQ(world.LoadScene("maps/Level" + std::to_string(level) + ".tmj"), "");
        world.Step();
        hero = world.runtime().FindObjectOfType<Agent>();
        for (Enemy* enemy : world.runtime().FindObjectsOfType<Enemy>())
            if (enemy->EnemyData && enemy->EnemyData->BossEnemy) boss = &enemy->gameObject();
    }
    int Health() { return hero->GetComponent<Damageable>()->CurrentHealth(); }
    // PutHero(100) gives x 428 and y 62, 14 above the floor. The two frames let the world take up
    // the new place before an attack starts.
    void PutHero(float x) {
        hero->transform().SetPosition({kFloorMiddle.x + x, kFloorMiddle.y + 14, 0});
        world.Step(2);
    }
    // Runs no frame of its own: the boss is still exactly here when the attack starts.
    void PutBoss(engine::Vector3 at) {
        boss->transform().SetPosition({kFloorMiddle.x + at.x, kFloorMiddle.y + at.y, 0});
    }
    // Sets the animator's state by hand, so the attack has to come out of the animation without
    // the boss's state machine being started.
    void Play(int animState) { boss->GetComponent<engine::Animator>()->SetInteger("AnimState", animState); }
};

// Every attack of the three bosses, through its real prefab in its arena, costs the hero health.
TEST(BossAttacks, EveryAttackReachesTheHero) {
    const struct {
        const char* attack;
        int level;
        std::function<void(Arena&)> start;
    } attacks[] = {
        {"the swordsman's slam", 7,
         [](Arena& a) {
             a.PutHero(100);
             a.Play(6);
         }},
        {"the swordsman's swing", 7,
         [](Arena& a) {
             a.PutHero(100);
             a.Play(5);
         }},
        {"the swordsman's dash", 7,
         [](Arena& a) {
             a.PutHero(60);
             a.boss->GetComponent<Boss1Controller>()->StartStateMachine();
         }},
        {"the swordsman's blades", 7,
         [](Arena& a) {
             a.PutHero(-20);
             a.boss->GetComponent<BossBulletsController>()->ThrowBullets(&a.hero->transform(), 1);
         }},
        {"the dragon's breath", 13,
         [](Arena& a) {
             a.PutHero(0);
             // Puts the boss at y 98, straight above the hero at y 62.
             a.PutBoss({0, 50, 0});
             a.Play(1);
         }},
        {"the dragon's drops", 13,
         [](Arena& a) {
             a.PutHero(0);
             a.PutBoss({0, 100, 0});
             // Raises the event itself, which tests what listens to it in the arena without
             // waiting for a crossing.
             a.boss->GetComponent<Boss2Controller>()->OnMoveAttackEvent.Invoke();
         }},
        {"the dragon's body", 13,
         [](Arena& a) {
             a.PutHero(120); // where it comes down first
             a.boss->GetComponent<Boss2Controller>()->StartStateMachine();
         }},
        {"the demon's rapid fire", 19,
         [](Arena& a) {
             a.PutHero(88);
             a.PutBoss({0, 66, 0});
             a.boss->GetComponent<DemonBossFireballController>()->StartRapidFireballsSequence();
         }},
        {"the demon's ground fire", 19,
         [](Arena& a) {
             a.PutHero(30);
             a.PutBoss({0, 66, 0});
             a.boss->GetComponent<DemonBossFireballController>()->StartGroundFireballSequence();
         }},
        {"the demon's targeted shots", 19,
         [](Arena& a) {
             a.PutHero(-30);
             // Far to the side and above: 140 units across and 66 up from the hero, so the shots
             // have to aim.
             a.PutBoss({110, 80, 0});
             a.boss->GetComponent<DemonBossFireballController>()->StartTargetedAttackSequence();
         }},
    };
    for (const auto& attack : attacks) {
        // A new world for each row, so no lost health, running attack or moved boss carries over
        // to the next.
        Arena arena(attack.level);
        ASSERT_TRUE(arena.hero && arena.boss) << attack.attack;
        const int before = arena.Health();
        attack.start(arena);
        arena.world.StepSeconds(3.0f);
        // Any loss within the 3 s counts; how much, and what caused it, is not checked.
        EXPECT_LT(arena.Health(), before) << attack.attack;
    }
}

} // namespace

namespace {

// In its arena, through its own controller: the dragon's burst plays three times on each side it
// comes down to, each burst's end asking for the next.
TEST(DragonArena, TheBurstPlaysThreeTimesPerSide) {
    Arena arena(13);
    ASSERT_NE(arena.boss, nullptr);
    auto* animator = arena.boss->GetComponent<engine::Animator>();
    auto* dragon = arena.boss->GetComponent<Boss2Controller>();
    // Keeps the hero from dying while it stands through several rounds of the fight.
    arena.hero->GetComponent<Damageable>()->SetIsInvincible(true);
    std::vector<int> burstsPerSide; // the title card's end starts the fight
    std::string last = animator->currentStateName();
    // One minute of frames at most; a dragon that stops attacking fails the count below instead of
    // hanging the test.
    for (int frame = 0; frame < 60 * 60 && burstsPerSide.size() < 4; ++frame) {
        arena.world.Step();
        const std::string& now = animator->currentStateName();
        // Counts entries into the state, not frames spent in it, so a burst that lasts many frames
        // adds one.
        if (now != last && now == "Breathe") {
            // An iteration of 1 marks the first burst after a descent and opens a new entry:
            // iterations 1, 2, 3, 1 give {3, 1}.
            if (burstsPerSide.empty() || dragon->fireballAttackIteration() == 1) burstsPerSide.push_back(0);
            ++burstsPerSide.back();
        }
        last = now;
    }
    ASSERT_EQ(burstsPerSide.size(), 4u) << "four descents";
    burstsPerSide.pop_back(); // the fourth has only begun
    EXPECT_EQ(burstsPerSide, (std::vector<int>{3, 3, 3}));
}

} // namespace
