/*
 * Drives the dragon's state machine frame by frame in a harness world and compares its state, its
 * destination and the times of its events with the expected flight. The fixture places four corner
 * points, and two listeners log each destination and each drop, so a test can check a whole
 * crossing after it is over. One test follows half a cycle from the right side to the left; the
 * other starts the same descent with awkward radii and speeds.
 */
#include "enemies/bosses/Boss2Controller.h"
#include "engine/time/Time.h"
#include "tests/enemies/bosses/BossWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct SecondBoss : ::testing::Test {
    // Stays the first member: the initialisers below create their objects in it, and members are
    // built in the order they are declared.
    engine::testing::Harness world{EnemyWorldOptions()};
    engine::GameObject& body = world.Create("Dragon");
    Boss2Controller* boss = body.AddComponent<Boss2Controller>();
    engine::Transform* left = bosstest::Point(world, "Left", {-100, 0, 0});
    engine::Transform* right = bosstest::Point(world, "Right", {100, 0, 0});
    engine::Transform* leftTop = bosstest::Point(world, "LeftTop", {-100, 80, 0});
    engine::Transform* rightTop = bosstest::Point(world, "RightTop", {100, 80, 0});
    std::vector<engine::Transform*> destinations;
    std::vector<float> drops; // game time of each fireball drop

    SecondBoss() {
        body.transform().SetPosition({100, 80, 0});
        boss->moveSpeed = 100;
        boss->leftPoint = left;
        boss->rightPoint = right;
        boss->leftTopPoint = leftTop;
        boss->rightTopPoint = rightTop;
        boss->OnMovementEvent.AddListener(this, [this](engine::Transform* to) { destinations.push_back(to); });
        boss->OnMoveAttackEvent.AddListener(this, [this] { drops.push_back(engine::Time::time()); });
        world.Step();
    }
    // Gives up quietly after the given time (300 frames for 5 seconds), so the check after a call
    // has to catch a state that never came.
    void FlyUntil(DragonBossStates state, float seconds = 5.0f) {
        for (int frame = 0; frame < seconds * 60 && boss->currentState != state; ++frame) world.Step();
    }
};

// One side of the cycle from the start point: (what happens) -> state, destination, flying.
TEST_F(SecondBoss, DescendsBurstsThreeTimesRisesAndCrossesDroppingFireballs) {
    EXPECT_EQ(boss->currentPoint.Get(), rightTop);
    boss->StartStateMachine();
    EXPECT_EQ(boss->currentState, DragonBossStates::fireballAttackStart);
    EXPECT_EQ(boss->currentPoint.Get(), right);
    EXPECT_TRUE(boss->flying());
    FlyUntil(DragonBossStates::fireballAttack);
    EXPECT_FALSE(boss->flying());
    EXPECT_NEAR(body.transform().position().y, 0.0f, 0.1f);
    // Each row is one reported burst end: the count goes from 1 to 2, then 3, and the third report
    // sets it back to 0 with the attack over.
    const struct {
        int iteration;
        bool attacking;
    } bursts[] = {{2, true}, {3, true}, {0, false}};
    EXPECT_EQ(boss->fireballAttackIteration(), 1) << "the arrival starts the first burst";
    for (const auto& b : bursts) {
        boss->PerformNextFireballAttack();
        EXPECT_EQ(boss->fireballAttackIteration(), b.iteration);
        EXPECT_EQ(boss->fireballAttacking(), b.attacking);
    }
    world.StepSeconds(2.9f);
    EXPECT_EQ(boss->currentState, DragonBossStates::fireballAttack) << "3 whole seconds after the last burst";
    world.StepSeconds(0.2f);
    EXPECT_EQ(boss->currentState, DragonBossStates::movementAttackStart);
    EXPECT_EQ(boss->currentPoint.Get(), rightTop);
    FlyUntil(DragonBossStates::movementAttack);
    EXPECT_EQ(boss->currentPoint.Get(), leftTop);
    ASSERT_EQ(drops.size(), 1u) << "the first drop comes with the crossing's start";
    const float crossingStart = drops[0];
    FlyUntil(DragonBossStates::fireballAttackStart);
    EXPECT_EQ(boss->currentPoint.Get(), left);
    // 200 units at 100 a second: drops at 0, 0.5, 1.0, 1.5 and (at the arrival) 2.0 at most.
    ASSERT_GE(drops.size(), 4u);
    // Times are taken from the first drop, so the descent and the waits before it don't matter:
    // drop 3 is due 1.5 s later, give or take little more than a frame.
    for (std::size_t i = 1; i < drops.size(); ++i) EXPECT_NEAR(drops[i] - crossingStart, 0.5f * i, 0.02f) << i;
    world.StepSeconds(1.0f);
    EXPECT_LE(drops.size(), 5u) << "no drops after the crossing";
    EXPECT_EQ(destinations, (std::vector<engine::Transform*>{right, rightTop, leftTop, left}));
}

// A radius of 0 and a speed that is no number: the flight still arrives, or stays where it is.
TEST_F(SecondBoss, ArrivesWithNoRadiusAndHoldsWithoutASpeed) {
    // With radius 0 the 80 units down take 0.8 s of the 2 s allowed; the other two speeds must
    // leave the state short of the arrival.
    const struct {
        float radius, speed;
        bool arrives;
    } cases[] = {{0.0f, 100.0f, true}, {0.1f, NAN, false}, {0.1f, 0.0f, false}};
    for (const auto& c : cases) {
        // The cases share one boss, so position and current point are put back by hand; otherwise
        // the second case would start at the bottom.
        body.transform().SetPosition({100, 80, 0});
        boss->currentPoint = rightTop;
        boss->distanceCheck = c.radius;
        boss->moveSpeed = c.speed;
        boss->StartStateMachine();
        world.StepSeconds(2.0f);
        EXPECT_EQ(boss->currentState == DragonBossStates::fireballAttack, c.arrives) << c.radius << " " << c.speed;
        EXPECT_TRUE(std::isfinite(body.transform().position().x));
        boss->StopMovement();
    }
}

} // namespace
