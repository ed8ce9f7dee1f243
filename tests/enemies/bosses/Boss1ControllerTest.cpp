/*
 * Drives the first boss through its state machine and checks which state follows, where the boss
 * stands, which way it faces and what it reports. Moves between the floor and the raised points go
 * through a vanish: the wanted state is queued, a start effect and then an end effect play, and
 * only then does the queued state take over. No animation runs here, so the tests end both effects
 * by hand. Random choices are fixed by seeding coins before the call or the wait in which the boss
 * draws them.
 */
#include "enemies/bosses/Boss1Controller.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "tests/enemies/bosses/BossWorld.h"
#include "world/detectors/BoxDetector.h"
#include "world/props/AnimationRelays.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The floor points lie at x -100 and 100, the raised ones at -80 and 80, 60 units up. The objects
// and points are created in world by their initializers, so world must stay the first member.
struct FirstBoss : ::testing::Test {
    engine::testing::Harness world{EnemyWorldOptions()};
    engine::GameObject& body = world.Create("Boss");
    Boss1Controller* boss = nullptr;
    engine::GameObject& vanishStart = world.Create("VanishStart");
    engine::GameObject& vanishEnd = world.Create("VanishEnd");
    engine::Transform* left = bosstest::Point(world, "Left", {-100, 0, 0});
    engine::Transform* right = bosstest::Point(world, "Right", {100, 0, 0});
    engine::Transform* topLeft = bosstest::Point(world, "TopLeft", {-80, 60, 0});
    engine::Transform* topRight = bosstest::Point(world, "TopRight", {80, 60, 0});
    std::vector<std::pair<engine::Transform*, int>> throws;
    std::vector<std::string> sides;

    FirstBoss() {
        body.transform().SetPosition({100, 0, 0});
        body.AddComponent<engine::SpriteRenderer>();
        body.AddComponent<BoxDetector>();
        vanishStart.AddComponent<VanishExplosion>();
        vanishEnd.AddComponent<VanishExplosion>();
        vanishStart.SetActive(false);
        vanishEnd.SetActive(false);
        boss = body.AddComponent<Boss1Controller>();
        boss->moveSpeed = 200;
        boss->leftPoint = left;
        boss->rightPoint = right;
        boss->topLeftPoint = topLeft;
        boss->topRightPoint = topRight;
        boss->throwTransformPoint = &body.transform();
        boss->vanishExplosionStart = &vanishStart;
        boss->vanishExplosionEnd = &vanishEnd;
        boss->ThrowBullets.AddListener(this, [this](engine::Transform* from, int way) {
            throws.push_back({from, way});
        });
        boss->OnGroundAttackEnd.AddListener(this, [this](std::string side) { sides.push_back(side); });
        // The step comes last, so the boss's first frame already finds its points, effects,
        // sprite, detector and listeners.
        world.Step();
    }
    // Both vanish effects run to their end, as their animations do.
    void FinishVanish() {
        // The end effect is switched on by the end of the start effect, so the order cannot be
        // changed. A failed assertion leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(vanishStart.activeSelf());
        vanishStart.GetComponent<VanishExplosion>()->OnAnimationEnd();
        ASSERT_TRUE(vanishEnd.activeSelf());
        vanishEnd.GetComponent<VanishExplosion>()->OnAnimationEnd();
    }
};

TEST_F(FirstBoss, WaitsInAttackIdleWithItsDetectorOnThenDashesASecondAfterTheStart) {
    EXPECT_EQ(boss->currentState, BossStates::attackIdle);
    EXPECT_TRUE(body.GetComponent<BoxDetector>()->enabled());
    EXPECT_EQ(boss->currentPoint.Get(), right);
    boss->StartStateMachine();
    world.StepSeconds(0.9f);
    EXPECT_EQ(boss->currentState, BossStates::attackIdle);
    world.StepSeconds(0.2f);
    EXPECT_EQ(boss->currentState, BossStates::dash);
    // currentPoint names the goal of the dash, not the place reached: it is already the left point
    // while the boss has barely left the right one.
    EXPECT_EQ(boss->currentPoint.Get(), left);
    EXPECT_FALSE(body.GetComponent<BoxDetector>()->enabled()) << "on in attackIdle only";
}

TEST_F(FirstBoss, ADashHoldsWhilePausedAndEndsInAGroundAttackAtTheOtherSide) {
    boss->StartStateMachine();
    world.StepSeconds(1.05f);
    ASSERT_EQ(boss->currentState, BossStates::dash);
    // The time scale is shared by the whole program, so it has to go back to 1 for the steps below
    // and for later tests.
    engine::Time::SetTimeScale(0.0f);
    float x = body.transform().position().x;
    world.Step(20);
    EXPECT_EQ(body.transform().position().x, x) << "no step at frame time 0";
    engine::Time::SetTimeScale(1.0f);
    // From 100 to -100 is 200 units, one second at a speed of 200, so 1.5 seconds see the dash
    // finished and the ground attack begun.
    world.StepSeconds(1.5f);
    EXPECT_EQ(boss->currentState, BossStates::groundAttack);
    EXPECT_NEAR(body.transform().position().x, -100.0f, 0.1f);
    EXPECT_EQ(boss->groundAttackIterations, 1);
    boss->GroundSlamEnd();
    EXPECT_EQ(sides, std::vector<std::string>{"left"});
}

TEST_F(FirstBoss, ADashLegOfNoLengthEndsAtOnce) {
    boss->currentPoint = left; // the dash goes to the right point, where the boss already stands
    boss->StartStateMachine();
    // The dash begins one second after the start. A tenth of a second later it must be over, where
    // a leg across the arena would take a full second.
    world.StepSeconds(1.1f);
    EXPECT_EQ(boss->currentState, BossStates::groundAttack);
    EXPECT_EQ(body.transform().position().x, 100.0f) << "not NaN";
}

// The choice after an attack: (where it stands, counters, sword swing, coin) -> next state and
// the state queued behind a vanish.
TEST_F(FirstBoss, TheNextStateFollowsTheCoinAndTheCounters) {
    enum Where { ground, raised };
    const struct {
        const char* name;
        Where where;
        int groundCount, platformCount;
        bool swinging;
        int coin;
        BossStates next, queued;
        int groundAfter, platformAfter;
    } cases[] = {
        {"0 with fewer than 2 ground attacks dashes", ground, 1, 0, false, 0, BossStates::dash, BossStates::idle, 1, 0},
        {"0 after 2 ground attacks vanishes up", ground, 2, 0, false, 0, BossStates::startVanishTransition,
         BossStates::platformAttack, 0, 0},
        {"-1 after 2 platform attacks dashes", ground, 0, 2, false, -1, BossStates::dash, BossStates::idle, 0, 0},
        {"-1 after 1 platform attack vanishes up", ground, 0, 1, false, -1, BossStates::startVanishTransition,
         BossStates::platformAttack, 0, 1},
        {"a ground attack from a raised point vanishes down", raised, 0, 0, false, 0, BossStates::startVanishTransition,
         BossStates::groundAttack, 0, 0},
        {"a sword swing always vanishes up", ground, 0, 2, true, -1, BossStates::startVanishTransition,
         BossStates::platformAttack, 0, 2},
    };
    // The rows run on one boss, so each sets everything its choice depends on. A counter that has
    // reached 2 sends the boss to the other kind of attack and returns to 0; a lower one is kept.
    // The sword swing passes over the counters: with the same 2 platform attacks and coin that
    // dash in the third row, it vanishes and the 2 stays. Its row is the last, so the swing cannot
    // carry over into another.
    for (const auto& c : cases) {
        // Starting from idle shows that a dash queues nothing, since the value is still idle
        // afterwards.
        boss->queuedState = BossStates::idle;
        boss->currentPoint = c.where == ground ? right : topLeft;
        boss->groundAttackIterations = c.groundCount;
        boss->platformAttackIterations = c.platformCount;
        if (c.swinging) boss->PerformSwordAttack();
        bosstest::SeedCoins({c.coin});
        boss->DecideNextState();
        EXPECT_EQ(boss->currentState, c.next) << c.name;
        EXPECT_EQ(boss->queuedState, c.queued) << c.name;
        EXPECT_EQ(boss->groundAttackIterations, c.groundAfter) << c.name;
        EXPECT_EQ(boss->platformAttackIterations, c.platformAfter) << c.name;
        // The vanish is not played out here, so its start effect has to be put away before the
        // next row.
        vanishStart.SetActive(false);
    }
}

// From the floor the boss goes up on its own side, and after that it changes sides each time. It
// faces outward, 1 at the right and -1 at the left, and throws the opposite way: -1 from the right
// point is toward the middle.
TEST_F(FirstBoss, PlatformAttacksAlternateTheRaisedPointsAndThrowTowardTheMiddle) {
    const struct {
        engine::Transform* from;
        engine::Transform* to;
        float facing;
        int throwWay;
    } cases[] = {{right, topRight, 1, -1}, {topRight, topLeft, -1, 1}, {topLeft, topRight, 1, -1}};
    for (const auto& c : cases) {
        boss->currentPoint = c.from;
        boss->PerformPlatformAttack();
        EXPECT_EQ(body.GetComponent<engine::SpriteRenderer>()->color.a, 0.0f) << "hidden while it vanishes";
        FinishVanish();
        EXPECT_EQ(boss->currentState, BossStates::platformAttack);
        EXPECT_EQ(boss->currentPoint.Get(), c.to);
        EXPECT_EQ(body.transform().position(), c.to->position());
        EXPECT_EQ(body.transform().localScale().x, c.facing);
        EXPECT_EQ(body.GetComponent<engine::SpriteRenderer>()->color.a, 1.0f);
        EXPECT_FALSE(vanishStart.activeSelf() || vanishEnd.activeSelf());
        // The list keeps every throw since the boss was made, so it is emptied for the count of
        // one below.
        throws.clear();
        boss->PerformThrowBullets();
        ASSERT_EQ(throws.size(), 1u);
        EXPECT_EQ(throws[0].second, c.throwWay);
    }
}

// Two coins are drawn in turn. The first makes the choice, which from a raised point with no
// ground attacks counted is a ground attack; the second picks the side, -1 for left and 0 for
// right.
TEST_F(FirstBoss, AGroundAttackFromARaisedPointReappearsOnTheCoinsSide) {
    const struct {
        int coin;
        engine::Transform* side;
        float facing;
    } cases[] = {{-1, left, -1}, {0, right, 1}};
    for (const auto& c : cases) {
        boss->currentPoint = topRight;
        // Ground attacks are counted, and one from the first round must not weigh on the choice in
        // the second.
        boss->groundAttackIterations = 0;
        bosstest::SeedCoins({0, c.coin}); // the choice, then the side
        boss->DecideNextState();
        ASSERT_EQ(boss->queuedState, BossStates::groundAttack);
        FinishVanish();
        EXPECT_EQ(boss->currentState, BossStates::groundAttack);
        EXPECT_EQ(boss->currentPoint.Get(), c.side);
        EXPECT_EQ(body.transform().localScale().x, c.facing);
    }
}

TEST_F(FirstBoss, APlatformAttackDecidesAgainAfterItsTime) {
    boss->currentPoint = right;
    boss->PerformPlatformAttack();
    FinishVanish();
    ASSERT_EQ(boss->currentState, BossStates::platformAttack);
    EXPECT_EQ(boss->platformAttackIterations, 1);
    // A platform attack lasts about two seconds: it still holds at 1.9, and by 2.1 the boss has
    // decided again by itself, without a call from the test. The coin is seeded between the two,
    // just ahead of that draw.
    world.StepSeconds(1.9f);
    EXPECT_EQ(boss->currentState, BossStates::platformAttack);
    bosstest::SeedCoins({-1}); // one platform attack so far: vanish for another
    world.StepSeconds(0.2f);
    EXPECT_EQ(boss->currentState, BossStates::startVanishTransition);
    EXPECT_EQ(boss->queuedState, BossStates::platformAttack);
}

} // namespace
