/*
 * Runs the enemies' movement, facing and patrol components frame by frame in a simulated world and
 * checks the speeds, turns and target points that come out. Each test builds its own enemy in a
 * fresh world, then alternates component calls with world steps, because the components work with
 * the frame time and a step is what supplies it. A frame lasts a sixtieth of a second, and the
 * expected numbers rest on that. The patrol tests fill in a component's fields while its object is
 * inactive and switch it on afterwards, so that the component starts with its points and speeds in
 * place.
 */
#include "core/data/AgentMovementDataSO.h"
#include "enemies/movement/AgentMovement.h"
#include "enemies/movement/AgentNPCRenderer.h"
#include "enemies/movement/AgentPatrol.h"
#include "enemies/movement/AgentSmoothPatrol.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "tests/enemies/EnemyWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>

namespace {
// Members are built in the order they are declared, so world has to stay above registry, whose
// initializer already creates an object in it.
struct MovementTest : ::testing::Test {
    engine::testing::Harness world{EnemyWorldOptions()};
    GameLogicSingletonComponent* registry = world.Create("Registry").AddComponent<GameLogicSingletonComponent>();

    // The world owns the object made here. Patrols store the address of the returned transform,
    // which is why this hands back a reference into the world and not a copy of the position.
    engine::Transform& Point(const char* name, float x, float y = 0.0f) {
        engine::GameObject& point = world.Create(name);
        point.transform().SetPosition({x, y, 0});
        return point.transform();
    }
};

// Each MoveAgent call changes the speed once, by the rate times the last frame time: up while
// there is an input, down while the input is zero, held between 0 and MaxSpeed.
TEST_F(MovementTest, SpeedEasesUpAndDownWithinZeroAndTheTopSpeed) {
    auto* tuning = world.runtime().assets.Create<AgentMovementDataSO>("Tuning");
    tuning->Acceleration = 60.0f; // one unit a frame
    tuning->Decelartion = 30.0f;  // half a unit a frame
    tuning->MaxSpeed = 3.0f;
    engine::GameObject& enemy = world.Create("Walker");
    enemy.AddComponent<engine::Rigidbody2D>()->SetGravityScale(0.0f);
    auto* movement = enemy.AddComponent<AgentMovement>();
    movement->MovementData = tuning;
    movement->StopMovement();
    // The first MoveAgent needs a frame time to multiply by, so one frame passes before the speeds
    // are recorded.
    world.Step();
    std::vector<float> speeds;
    for (int i = 0; i < 5; ++i) {
        movement->MoveAgent({1, 0});
        speeds.push_back(movement->currentVelocity());
        world.Step();
    }
    // At 60 per second the speed gains 60 / 60 = 1 a call, so the recorded values run 1, 2, 3, 3,
    // 3.
    EXPECT_NEAR(speeds[0], 1.0f, 1e-4f);
    EXPECT_NEAR(speeds[2], 3.0f, 1e-4f);
    EXPECT_NEAR(speeds[4], 3.0f, 1e-4f) << "never above the top speed";
    int frames = 0;
    // No frame passes inside this loop. Every call reuses the last frame time and takes off 30 /
    // 60 = 0.5, so 3 reaches 0 after six calls. The limit of 100 only ends the loop if the speed
    // never gets there.
    while (movement->currentVelocity() > 0.0f && frames < 100) {
        movement->MoveAgent({0, 0});
        ++frames;
    }
    EXPECT_EQ(frames, 6) << "3 / 30 per second = 0.1 s = 6 frames, not at once";
    movement->MoveAgent({0, 0});
    EXPECT_EQ(movement->currentVelocity(), 0.0f) << "never below 0";
}

// BOTH normalizes the input: (3, 4) becomes (0.6, 0.8), times the speed 2 gives (1.2, 1.6). The
// single-axis modes drop the other axis and use theirs as given, so 0.5 gives 1 and -1 gives -2.
TEST_F(MovementTest, TheVelocityFollowsTheDirectionModeEachPhysicsStep) {
    struct Case {
        AgentMovementDirection mode;
        engine::Vector2 input, expected;
    };
    auto* tuning = world.runtime().assets.Create<AgentMovementDataSO>("Tuning");
    for (const Case& c : {Case{AgentMovementDirection::BOTH, {3, 4}, {1.2f, 1.6f}},
                          Case{AgentMovementDirection::HORIZONTAL, {0.5f, 4}, {1.0f, 0.0f}},
                          Case{AgentMovementDirection::VERTICAL, {3, -1}, {0.0f, -2.0f}},
                          Case{AgentMovementDirection::BOTH, {0, 0}, {0, 0}}}) {
        engine::GameObject& enemy = world.Create("Mover");
        auto* body = enemy.AddComponent<engine::Rigidbody2D>();
        body->SetGravityScale(0.0f);
        auto* movement = enemy.AddComponent<AgentMovement>();
        movement->MovementData = tuning;
        movement->_agentMovementDirection = c.mode;
        tuning->MaxSpeed = 2.0f;
        tuning->Acceleration = 1000.0f; // straight to the top speed
        // With no deceleration the speed stays at 2 even for the zero input. The last case
        // therefore shows that the missing direction stops the body, not a speed that ran out.
        tuning->Decelartion = 0.0f;
        movement->StopMovement();
        world.Step(); // a frame time for the speed to grow by
        // This call brings the speed to the top, since 1000 / 60 is far above 2. The case's own
        // input then decides the direction alone.
        movement->MoveAgent({1, 0});
        movement->MoveAgent(c.input);
        world.Step(2);
        EXPECT_NEAR(body->velocity().x, c.expected.x, 1e-3f) << static_cast<int>(c.mode);
        EXPECT_NEAR(body->velocity().y, c.expected.y, 1e-3f) << static_cast<int>(c.mode);
    }
}

TEST_F(MovementTest, KnockBackPushesByImpulseOnceAtATimeAndItsRoutineStopsByName) {
    auto* tuning = world.runtime().assets.Create<AgentMovementDataSO>("Tuning");
    engine::GameObject& enemy = world.Create("Pushed");
    auto* body = enemy.AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0.0f);
    body->SetMass(2.0f);
    auto* movement = enemy.AddComponent<AgentMovement>();
    movement->MovementData = tuning;
    movement->StopMovement();

    movement->KnockBack({0, 0}, 10.0f, 1.0f);
    EXPECT_FALSE(movement->isKnockedBack) << "a push with no direction is no push";

    movement->KnockBack({3, 4}, 10.0f, 0.5f);
    EXPECT_TRUE(movement->isKnockedBack);
    // Were this push taken as well, it would add -100 / 2 = -50 to the sideways velocity, which
    // the check for 3 would show at once.
    movement->KnockBack({-1, 0}, 100.0f, 0.5f);
    world.Step(2);
    EXPECT_NEAR(body->velocity().x, 3.0f, 1e-3f) << "impulse (6, 8) on mass 2; the second push was ignored";
    EXPECT_NEAR(body->velocity().y, 4.0f, 1e-3f);
    world.StepSeconds(0.5f);
    EXPECT_FALSE(movement->isKnockedBack) << "reset after its duration";
    EXPECT_NEAR(body->velocity().x, 0.0f, 1e-3f);

    // The push is set to last five seconds and only one frame passes, so its own end cannot be
    // what clears the flag below.
    movement->KnockBack({1, 0}, 10.0f, 5.0f);
    world.Step();
    movement->ResetKnockBack();
    EXPECT_FALSE(movement->isKnockedBack);
    movement->KnockBack({1, 0}, 10.0f, 5.0f);
    EXPECT_TRUE(movement->isKnockedBack) << "a new push is taken once the old one was stopped";
}

// The hero changes sides before every frame, so a renderer that looked each frame would turn each
// frame. The test notes the frame numbers at which the scale changed sign and accepts multiples of
// 3 only. It sets no interval first, so the 3 is the component's default.
TEST_F(MovementTest, TheRendererFacesTheHeroOnlyEveryIntervalFrames) {
    engine::GameObject& hero = world.Create("Hero");
    hero.SetTag("Player");
    hero.transform().SetPosition({-5, 0, 0});
    engine::GameObject& enemy = world.Create("Watcher");
    auto* renderer = enemy.AddComponent<AgentNPCRenderer>();
    renderer->lookAtPlayer = true;
    world.Step();
    // The test never assigns this transform; the renderer has found the hero by itself during the
    // first step.
    ASSERT_EQ(renderer->playerTransform.Get(), &hero.transform());
    std::vector<std::uint64_t> turns;
    // Nine frames in a row hold three multiples of 3. Those lie an odd number of frames apart, so
    // the hero stands on the opposite side at each of them and every look has a turn to make.
    for (int i = 0; i < 9; ++i) {
        hero.transform().SetPosition({i % 2 == 0 ? 5.0f : -5.0f, 0, 0});
        float before = enemy.transform().localScale().x;
        world.Step();
        if (enemy.transform().localScale().x != before) turns.push_back(engine::Time::frameCount());
    }
    // Without a single turn the loop below would check nothing and pass.
    ASSERT_FALSE(turns.empty());
    for (std::uint64_t frame : turns) EXPECT_EQ(frame % 3, 0u) << frame;

    renderer->interval = 0;
    // Start is where the interval is checked, and it ran long ago for this object, so it is called
    // again by hand.
    renderer->Start();
    EXPECT_EQ(renderer->interval, 1) << "an interval of 0 would divide by zero";
    EXPECT_TRUE(world.LogContains("interval 0 is below 1"));
}

// FaceDirection changes only the sign of the x scale, so 2 becomes -2, and a direction with no
// sideways part leaves it alone. FlipNPCDirection drops the size: from -2 it goes to 1, not to 2.
TEST_F(MovementTest, FaceDirectionKeepsTheScaleSizeAndFlipSetsPlusOrMinusOne) {
    engine::GameObject& enemy = world.Create("Facing");
    enemy.transform().SetLocalScale({2, 1, 1});
    auto* renderer = enemy.AddComponent<AgentNPCRenderer>();
    renderer->FaceDirection({-1, 0});
    EXPECT_EQ(enemy.transform().localScale().x, -2.0f);
    EXPECT_TRUE(renderer->isFlipped);
    renderer->FaceDirection({0, 1});
    EXPECT_EQ(enemy.transform().localScale().x, -2.0f);
    renderer->FlipNPCDirection();
    EXPECT_EQ(enemy.transform().localScale().x, 1.0f);
}

TEST_F(MovementTest, TheStraightPatrolGoesToTheSecondPointFirstAndWrapsToTheFirst) {
    engine::GameObject& enemy = world.Create("Patroller");
    enemy.SetActive(false);
    auto* patrol = enemy.AddComponent<AgentPatrol>();
    patrol->_patrolPoints = {&Point("P0", 0), &Point("P1", 2), &Point("P2", 4, 1)};
    patrol->speed = 6.0f;
    patrol->endRange = 0.05f;
    patrol->delayPatrol = true;
    patrol->minDelayTime = 0.1f;
    patrol->maxDelayTime = 0.3f;
    int pauses = 0;
    patrol->OnDelay.AddListener(this, [&] { ++pauses; });
    enemy.SetActive(true);
    world.Step();
    float pause = patrol->delayTime();
    patrol->CanPatrol(true);
    std::vector<int> targets;
    // The four legs are about 10.4 units, or 104 frames at speed 6, and four pauses of at most 0.3
    // seconds add 72. The limit of 600 leaves ample room and still ends a patrol that is stuck.
    for (int frame = 0; frame < 600 && targets.size() < 4; ++frame) {
        int before = patrol->currentTargetIndex();
        world.Step();
        if (patrol->currentTargetIndex() != before) targets.push_back(patrol->currentTargetIndex());
        EXPECT_EQ(patrol->delayTime(), pause) << "one pause length for its life";
    }
    // The patrol starts with index 1 as its target, and only changes are recorded, so the list
    // begins with 2 and then wraps through 0.
    EXPECT_EQ(targets, (std::vector<int>{2, 0, 1, 2}));
    EXPECT_GE(pauses, 3);
}

// A patrol turns for its next point once within endRange of the one it walks to: with a range of
// 3 between points 10 apart it walks from 3 to 7 and back.
TEST_F(MovementTest, ALargeEndRangeTurnsThePatrolThatFarFromEachPoint) {
    engine::GameObject& enemy = world.Create("Pacer");
    enemy.SetActive(false);
    enemy.transform().SetPosition({5, 0, 0});
    auto* patrol = enemy.AddComponent<AgentPatrol>();
    patrol->_patrolPoints = {&Point("Q0", 0), &Point("Q1", 10)};
    patrol->speed = 6.0f;
    patrol->endRange = 3.0f;
    patrol->delayPatrol = false;
    enemy.SetActive(true);
    world.Step();
    patrol->CanPatrol(true);
    float lowest = 5.0f, highest = 5.0f;
    for (int frame = 0; frame < 400; ++frame) {
        world.Step();
        lowest = std::min(lowest, enemy.transform().position().x);
        highest = std::max(highest, enemy.transform().position().x);
    }
    // A frame moves the patrol 6 / 60 = 0.1 units, so it may pass the turning point by up to that
    // much. The tolerance of 0.25 covers it.
    EXPECT_NEAR(highest, 7.0f, 0.25f);
    EXPECT_NEAR(lowest, 3.0f, 0.25f);
}

// AgentPatrol has one point and is told to go by CanPatrol; AgentSmoothPatrol has none and tries
// by itself through playOnStart. Both must refuse, leave the enemy where it is and name it in the
// log.
TEST_F(MovementTest, APatrolWithFewerThanTwoPointsStaysPutAndSaysSo) {
    engine::GameObject& enemy = world.Create("Lonely");
    enemy.SetActive(false);
    auto* patrol = enemy.AddComponent<AgentPatrol>();
    patrol->_patrolPoints = {&Point("Only", 3)};
    auto* smooth = enemy.AddComponent<AgentSmoothPatrol>();
    smooth->playOnStart = true;
    enemy.SetActive(true);
    world.Step();
    patrol->CanPatrol(true);
    world.Step(30);
    EXPECT_FALSE(patrol->patrolling());
    EXPECT_FALSE(smooth->patrolling());
    EXPECT_EQ(enemy.transform().position().x, 0.0f);
    EXPECT_TRUE(world.LogContains("AgentPatrol on 'Lonely': a patrol needs at least two points"));
    EXPECT_TRUE(world.LogContains("AgentSmoothPatrol on 'Lonely': a patrol needs at least two points"));
}

TEST_F(MovementTest, TheSmoothPatrolDrawsANewPauseAtEveryPointAndALegOfNoLengthEndsAtOnce) {
    engine::GameObject& enemy = world.Create("Glider");
    enemy.SetActive(false);
    auto* patrol = enemy.AddComponent<AgentSmoothPatrol>();
    // The enemy starts on the second point: its first leg has no length.
    patrol->_patrolPoints = {&Point("A", 3), &Point("B", 0)};
    patrol->speed = 20.0f;
    patrol->endRange = 0.05f;
    patrol->playOnStart = true;
    patrol->delayPatrol = true;
    patrol->minDelayTime = 0.05f;
    patrol->maxDelayTime = 0.5f;
    enemy.SetActive(true);
    world.Step(2);
    EXPECT_TRUE(patrol->pausing()) << "arrived at once";
    // Dividing by the length of a zero leg would turn the position into NaN, and it would stay so
    // for the rest of the patrol.
    EXPECT_FALSE(std::isnan(enemy.transform().position().x));
    std::vector<float> pauses{patrol->delayTime()};
    // A point is recognized by a pause length that differs from the last one noted. Three units at
    // speed 20 take 9 frames and a pause at most 30, so three more points fit well within 600.
    for (int frame = 0; frame < 600 && pauses.size() < 4; ++frame) {
        world.Step();
        if (patrol->delayTime() != pauses.back()) pauses.push_back(patrol->delayTime());
    }
    EXPECT_EQ(pauses.size(), 4u) << "a new pause at each point";
}
} // namespace
