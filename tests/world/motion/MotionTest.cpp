/*
 * Checks movement behaviours against the motion they should produce, in a world stepped at 60
 * frames to the second. Those with a simple formula go into a table: each row builds its object,
 * reads one number from it and gives the value expected from the clock, and one parameterised test
 * compares the two and then pauses the game. The separate tests below cover limits, turning
 * points, restarts, pauses and events. Time and its scale are reached through static calls, so a
 * test that changes the scale has to put it back.
 */
#include "core/framework/GameLogicSingletonComponent.h"
#include "core/interfaces/IExplodable.h"
#include "core/pools/IPoolable.h"
#include "core/values/StringVariable.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"
#include "tests/core/CoreWorld.h"
#include "world/motion/BounceBehavior.h"
#include "world/motion/CircularMovement.h"
#include "world/motion/FollowAndRepelBehavior.h"
#include "world/motion/JumpPad.h"
#include "world/motion/OscillatingMovement.h"
#include "world/motion/Patrol.h"
#include "world/motion/PendulumBehavior.h"
#include "world/motion/RotateBehavior.h"
#include "world/motion/RotateEffect.h"
#include "world/motion/RotateTowardsBehaviour.h"
#include "world/motion/ShakeTransform.h"
#include "world/motion/SpinBehavior.h"
#include "world/motion/SpinningMovement.h"
#include "world/motion/WaveMovement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

using engine::GameObject;
using engine::Vector3;
using engine::testing::Harness;

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// The angle about z in (-180, 180].
float AngleZ(const GameObject& object) {
    // Folds the reported angle so that small turns either way lie close to 0: 315 becomes -45,
    // while -180 becomes 180.
    float z = object.transform().eulerAngles().z;
    while (z > 180.0f) z -= 360.0f;
    while (z <= -180.0f) z += 360.0f;
    return z;
}

// Same folding for a plain number, used on differences of angles: a turn from 170 to -170 differs
// by -340 and counts as 20. Values already within the range pass through unchanged, which lets the
// patrol row use it for distances.
float Wrap(float degrees) {
    while (degrees > 180.0f) degrees -= 360.0f;
    while (degrees <= -180.0f) degrees += 360.0f;
    return degrees;
}

class MotionTest : public ::testing::Test {
protected:
    Harness world{CoreWorld()};

    // Names need not be unique here. The tests work with the returned reference, and several loops
    // make an object of the same name in each pass.
    GameObject& Make(const std::string& name, Vector3 at = {}) {
        GameObject& object = world.Create(name);
        object.transform().SetPosition(at);
        return object;
    }
};

// One behaviour under test: how to build it, what to read, and what the reading should be at a
// game time t (or real time, for the one that ignores pauses).
struct Row {
    const char* name;
    // Receives a factory because Make is protected in the fixture and the rows are built in a free
    // function, which cannot call it.
    std::function<GameObject&(MotionTest&, std::function<GameObject&(const std::string&, Vector3)>)> make;
    std::function<float(GameObject&)> read;
    // Behaviours whose phase follows the clock use t, while those that add up from where they
    // began use elapsed.
    std::function<float(float t, float elapsed)> expected; // elapsed: since the first reading
    bool realTime = false;
};
} // namespace

// The parameter is an index into Rows rather than a row, so the table is built afresh for each
// test and no state passes between rows.
class MotionTableTest : public MotionTest, public ::testing::WithParamInterface<int> {};

// A row's position is its test parameter, so reordering the table renumbers the tests. The lambdas
// leave most component fields at their defaults, and the expected formulas rely on those, such as
// the swing of 45 degrees.
static std::vector<Row> Rows() {
    using Make = std::function<GameObject&(const std::string&, Vector3)>;
    return {
        {"pendulum",
         [](MotionTest&, Make make) -> GameObject& {
             // sin(t * pi * 0.5) repeats every 4 s, so the swing is at -45 degrees at 1 s, upright
             // at 2 s and at +45 at 3 s.
             GameObject& o = make("Pendulum", {});
             o.AddComponent<PendulumBehavior>()->rotationFrequency = 0.5f;
             return o;
         },
         AngleZ, [](float t, float) { return -45.0f * std::sin(t * kPi * 0.5f); }},
        {"oscillation",
         [](MotionTest&, Make make) -> GameObject& {
             // The formula is that of the pendulum, but the last field of this row marks it as
             // running on real time, so t comes from the other clock.
             GameObject& o = make("Oscillation", {});
             o.AddComponent<OscillatingMovement>()->rotationFrequency = 0.5f;
             return o;
         },
         AngleZ, [](float t, float) { return -45.0f * std::sin(t * kPi * 0.5f); }, true},
        {"rocking tilt",
         [](MotionTest&, Make make) -> GameObject& {
             // The tilt rocks around 45 degrees rather than 0, between 35 and 55, once every pi
             // seconds.
             GameObject& o = make("Tilt", {});
             auto* effect = o.AddComponent<RotateEffect>();
             effect->rotateOnStart = true;
             return o;
         },
         AngleZ, [](float t, float) { return 45.0f + 10.0f * std::sin(t * 2.0f); }},
        {"spin",
         [](MotionTest&, Make make) -> GameObject& {
             GameObject& o = make("Spin", {});
             o.AddComponent<SpinBehavior>()->speed = 90;
             return o;
         },
         AngleZ, [](float, float elapsed) { return Wrap(90.0f * elapsed); }},
        {"spinning right",
         [](MotionTest&, Make make) -> GameObject& {
             // A positive speed turns this one clockwise, hence the minus sign: after 1 s it
             // stands at -90 degrees.
             GameObject& o = make("Spinning", {5, 5, 0});
             o.AddComponent<SpinningMovement>()->rotationSpeed = 90;
             return o;
         },
         AngleZ, [](float, float elapsed) { return Wrap(-90.0f * elapsed); }},
        {"rotation about a point",
         [](MotionTest&, Make make) -> GameObject& {
             // What is read is the direction from the pivot to the orbiter, not the orbiter's own
             // rotation. It starts at (10, 0), which is angle 0, and should be at 90 degrees after
             // 1 s.
             GameObject& pivot = make("Pivot", {0, 0, 0});
             GameObject& o = make("Orbiter", {10, 0, 0});
             auto* rotate = o.AddComponent<RotateBehavior>();
             rotate->rotationTarget = &pivot;
             rotate->rotationAxis = {0, 0, 1};
             rotate->rotationSpeed = 90;
             return o;
         },
         [](GameObject& o) {
             Vector3 p = o.transform().position();
             return std::atan2(p.y, p.x) * 180.0f / kPi;
         },
         [](float, float elapsed) { return Wrap(90.0f * elapsed); }},
        {"circle",
         [](MotionTest&, Make make) -> GameObject& {
             // The component sits on the centre and moves another object, so the rider is returned
             // for reading. The speed is in radians, so 1 s gives about 57.3 degrees.
             GameObject& centre = make("Centre", {0, 0, 0});
             GameObject& o = make("Rider", {});
             auto* circle = centre.AddComponent<CircularMovement>();
             circle->objectToMove = &o;
             circle->circularDirection = CircularDirection::CounterClockwise;
             circle->angularSpeed = 1;
             return o;
         },
         [](GameObject& o) {
             Vector3 p = o.transform().position();
             return std::atan2(p.y, p.x) * 180.0f / kPi;
         },
         [](float, float elapsed) { return Wrap(elapsed * 180.0f / kPi); }},
        {"patrol",
         [](MotionTest&, Make make) -> GameObject& {
             // The points are 100 apart so that the patroller is still on its first leg
             // throughout: at 20 units/s the 2 s of readings take it about 40 units.
             GameObject& a = make("PointA", {0, 0, 0});
             GameObject& b = make("PointB", {100, 0, 0});
             GameObject& o = make("Patroller", {0, 0, 0});
             auto* patrol = o.AddComponent<Patrol>();
             patrol->_patrolPoints = {&a.transform(), &b.transform()};
             patrol->speed = 20;
             return o;
         },
         [](GameObject& o) { return o.transform().position().x; },
         [](float, float elapsed) { return 20.0f * elapsed; }},
    };
}

TEST_P(MotionTableTest, FollowsItsRuleInGameTimeAndOnlyTheRealTimeOneRunsWhilePaused) {
    const Row row = Rows()[static_cast<std::size_t>(GetParam())];
    SCOPED_TRACE(row.name);
    GameObject& object =
        row.make(*this, [this](const std::string& name, Vector3 at) -> GameObject& { return Make(name, at); });
    // One frame lets the behaviour start before the first reading, which then serves as the zero
    // point.
    world.Step(1);
    auto clock = [&] { return row.realTime ? engine::Time::realtimeSinceStartup() : engine::Time::time(); };
    float first = row.read(object);
    float firstTime = clock();
    for (float seconds : {0.5f, 0.5f, 1.0f}) {
        world.StepSeconds(seconds);
        // Changes since the first reading are compared, not the readings themselves, so a constant
        // offset from the start drops out. Both sides are wrapped because a turn may cross 180
        // degrees between readings.
        float now = clock();
        // Physics-step rules lag the frame by up to one step.
        EXPECT_NEAR(Wrap(row.read(object) - first),
                    Wrap(row.expected(now, now - firstTime) - row.expected(firstTime, 0)), 2.5f)
            << "at " << now;
    }
    // At scale 0 frames still run but game time stands still, so a behaviour on game time must
    // keep its reading while one on real time moves on. The scale returns to 1 before the checks,
    // because it is static and would otherwise reach later tests.
    float before = row.read(object);
    engine::Time::SetTimeScale(0);
    world.StepSeconds(0.5f);
    engine::Time::SetTimeScale(1);
    if (row.realTime)
        EXPECT_GT(std::abs(Wrap(row.read(object) - before)), 1.0f) << "runs on while paused";
    else
        EXPECT_NEAR(row.read(object), before, 1e-3f) << "stops while paused";
}

// The range is taken from the table itself, so a new row is run without a change here.
INSTANTIATE_TEST_SUITE_P(Behaviours, MotionTableTest, ::testing::Range(0, static_cast<int>(Rows().size())));

TEST_F(MotionTest, APendulumSwingsThereAndBackInTwoOverItsFrequency) {
    GameObject& o = Make("Pendulum");
    auto* pendulum = o.AddComponent<PendulumBehavior>();
    pendulum->rotationFrequency = 0.5f;
    pendulum->reverse = true;
    world.Step(1);
    float start = engine::Time::time();
    world.StepSeconds(4);
    EXPECT_NEAR(engine::Time::time() - start, 4, 0.05);
    // The angle is compared directly with the clock, not with the time since the pendulum was
    // made, so its phase comes from game time. Reversing flips the sign of the formula used in the
    // table.
    EXPECT_NEAR(AngleZ(o), 45.0f * std::sin(engine::Time::time() * kPi * 0.5f), 2.0f) << "reversed";
}

TEST_F(MotionTest, SwitchEndRotationSetsTheSignOfTheEndAngle) {
    struct Case {
        std::vector<int> switches;
        float end;
    };
    // The two cases ending in 0 belong together: a zero direction leaves the end angle as it was,
    // which is 0 before any switch and 45 after a switch to 1. Each list needs at least one entry,
    // since the failure message reads the last.
    for (const Case& c : {Case{{-1}, -45}, Case{{1}, 45}, Case{{1, -1}, -45}, Case{{0}, 0}, Case{{1, 0}, 45}}) {
        GameObject& o = Make("Swing");
        auto* swing = o.AddComponent<OscillatingMovement>();
        world.Step(1);
        for (int dir : c.switches) swing->SwitchEndRotation(dir);
        EXPECT_EQ(swing->EndRotation().z, c.end) << c.switches.size() << " switches, last " << c.switches.back();
    }
}

TEST_F(MotionTest, AimIsHeldBetweenItsLimits) {
    struct Case {
        Vector3 target;
        float angle;
    };
    // The default limits are 0 and 90 degrees. The target at (-10, 1) lies at about 174 degrees
    // and is held to 90, the one at (10, -10) lies at -45 and is held to 0, and the one at (10,
    // 10) is inside and gives its true 45.
    for (const Case& c : {Case{{0, 10, 0}, 90}, Case{{-10, 1, 0}, 90}, Case{{10, 10, 0}, 45}, Case{{10, -10, 0}, 0}}) {
        GameObject& target = Make("Target", c.target);
        GameObject& o = Make("Aimer");
        auto* aim = o.AddComponent<RotateTowardsBehaviour>();
        aim->target = &target.transform();
        aim->speed = 60; // reaches the aim within a frame
        world.Step(3);
        EXPECT_NEAR(AngleZ(o), c.angle, 0.5f) << c.target.x << "," << c.target.y;
    }
}

TEST_F(MotionTest, AHalfwayCircleTurnsBackPastMinusPiAndAgainNearZero) {
    GameObject& centre = Make("Centre");
    GameObject& rider = Make("Rider");
    auto* circle = centre.AddComponent<CircularMovement>();
    circle->objectToMove = &rider;
    circle->reverseHalfway = true;
    world.Step(1);
    float lowest = 0.0f;
    for (int frame = 0; frame < 60 * 5; ++frame) {
        world.Step(1);
        // Keeping the minimum over 5 s finds the turning point without knowing its frame. A rider
        // that did not turn back would go past -pi and fail the check below.
        lowest = std::min(lowest, circle->Angle());
    }
    EXPECT_NEAR(lowest, -3.14f, 0.05f) << "clockwise, turned back at -pi";
    EXPECT_GT(circle->Angle(), -3.0f) << "on its way back";
    world.StepSeconds(2);
    EXPECT_LT(circle->Angle(), -0.2f) << "turned clockwise again near 0";
}

TEST_F(MotionTest, ShakeReturnsEveryObjectToItsOwnStart) {
    GameObject& a = Make("A", {10, 0, 0});
    GameObject& b = Make("B", {-20, 5, 0});
    auto* shake = Make("Shaker").AddComponent<ShakeTransform>();
    // The two objects start in different places, so putting both back to one shared position would
    // fail. The shaker itself is not in the list.
    shake->shakeObjects = {&a, &b};
    shake->distance = 1;
    world.Step(1);
    shake->StartShake();
    world.StepSeconds(0.5f);
    EXPECT_TRUE(shake->IsShaking());
    EXPECT_NE(a.transform().position(), (Vector3{10, 0, 0}));
    world.StepSeconds(0.6f);
    EXPECT_FALSE(shake->IsShaking());
    // The comparison is exact because the end of a shake sets the saved position again instead of
    // jittering back towards it.
    EXPECT_EQ(a.transform().position(), (Vector3{10, 0, 0}));
    EXPECT_EQ(b.transform().position(), (Vector3{-20, 5, 0}));
}

TEST_F(MotionTest, StopShakeLeavesTheObjectNearbyAndARestartBeginsAgain) {
    GameObject& o = Make("Shaken", {3, 3, 0});
    auto* shake = o.AddComponent<ShakeTransform>();
    shake->distance = 0.5f;
    world.Step(1);
    shake->StartShake();
    world.StepSeconds(0.5f);
    shake->StopShake();
    world.Step(5);
    // A stopped shake does not put the object back, so it may be anywhere within the shake
    // distance of its start.
    EXPECT_LE((o.transform().position() - Vector3{3, 3, 0}).magnitude(), 0.5f);
    EXPECT_FALSE(shake->IsShaking());
    shake->StartShake();
    world.StepSeconds(0.7f);
    shake->StartShake(); // from the start again
    world.StepSeconds(0.7f);
    // 1.4 s have passed since the first of these two starts but only 0.7 s since the second. A
    // shake lasts about 1 s, so one still running shows that the second call began the time again.
    EXPECT_TRUE(shake->IsShaking());
    world.StepSeconds(0.4f);
    EXPECT_EQ(o.transform().position(), (Vector3{3, 3, 0})) << "the stopped shake's place is not its start";
}

// Spaced out, a shake jitters once each delayBetweenShakes, the first at once; its time counts a
// frame's time for each jitter, so three frames' worth take three jitters and the way back.
TEST_F(MotionTest, ASpacedShakeJittersOnlyAtItsSpacing) {
    GameObject& o = Make("Shaken", {3, 3, 0});
    auto* shake = o.AddComponent<ShakeTransform>();
    shake->distance = 0.5f;
    // Half a frame of margin keeps rounding out of the count: two jitters add up to 2/60, still
    // below 2.5/60, and the third passes it.
    shake->time = 2.5f / 60.0f;
    shake->delayBetweenShakes = 0.25f;
    world.Step(1);
    shake->StartShake();
    EXPECT_NE(o.transform().position(), (Vector3{3, 3, 0})) << "the first jitter comes at once";
    std::vector<int> moves;
    Vector3 last = o.transform().position();
    for (int frame = 1; frame <= 120 && shake->IsShaking(); ++frame) {
        world.Step(1);
        if (o.transform().position() != last) moves.push_back(frame);
        last = o.transform().position();
    }
    // The spacing of 0.25 s is 15 frames. The jitter made inside StartShake is not listed because
    // last was read after it, so 15 and 30 are the second and third jitters and 45 is the return
    // to the start.
    EXPECT_EQ(moves, (std::vector<int>{15, 30, 45}));
    EXPECT_EQ(o.transform().position(), (Vector3{3, 3, 0}));
}

TEST_F(MotionTest, WaveMovesPerPhysicsStepAroundItsParent) {
    GameObject& parent = Make("Base", {0, 50, 0});
    GameObject& o = Make("Wave", {7, 0, 0});
    auto* wave = o.AddComponent<WaveMovement>();
    // The wave runs along y around the parent's height of 50, while x must stay at the object's
    // own 7.
    wave->_parentTransform = &parent.transform();
    wave->waveDirection = WaveMovementDirection::vertical;
    wave->playOnStart = true;
    world.Step(1);
    int steps = 0; // the phase of the next step, in tenths
    float last = o.transform().position().y;
    for (int frame = 0; frame < 10; ++frame) {
        world.Step(1);
        float y = o.transform().position().y;
        // Frames and physics steps do not match one to one, so an unchanged height is skipped and
        // the phase goes on only when the object has moved. The first move expects 50 + 10 = 60,
        // the next 50 + 10 * cos(0.1), about 59.95.
        if (y == last) continue; // a frame without a physics step
        EXPECT_NEAR(y, 50 + 10 * std::cos(0.1f * static_cast<float>(steps)), 1e-3f) << "step " << steps;
        EXPECT_EQ(o.transform().position().x, 7);
        last = y;
        ++steps;
    }
    // Without a minimum number of moves, an object that stood still would be skipped on each frame
    // and the test would pass.
    EXPECT_GE(steps, 5);
}

TEST_F(MotionTest, PatrolPausesTheSameDrawnTimeAtEachPoint) {
    GameObject& a = Make("PointA", {0, 0, 0});
    GameObject& b = Make("PointB", {10, 0, 0});
    GameObject& o = Make("Patroller", {0, 0, 0});
    auto* patrol = o.AddComponent<Patrol>();
    patrol->_patrolPoints = {&a.transform(), &b.transform()};
    patrol->speed = 50;
    patrol->delayPatrol = true;
    world.Step(1);
    // The pause is drawn at random between 1 and 5 s, so it is read back once and both stops are
    // measured against that same value.
    float pause = patrol->PatrolTime();
    EXPECT_GE(pause, 1.0f);
    EXPECT_LE(pause, 5.0f);
    // Steps until the patrol changes its target and returns how long it stood at the point. The
    // clock is noted on the first frame within 0.5 units of it. The index passed in must be the
    // current target, or the loop does not run at all.
    auto arrivalAndLeave = [&](int index) {
        float arrived = -1;
        while (patrol->CurrentTargetIndex() == index) {
            world.Step(1);
            if (arrived < 0 && std::abs(o.transform().position().x - (index == 1 ? 10.0f : 0.0f)) < 0.5f)
                arrived = engine::Time::time();
        }
        return engine::Time::time() - arrived;
    };
    // The order matters: the patroller starts on PointA and so heads for index 1 first, and its
    // next target is index 0.
    EXPECT_NEAR(arrivalAndLeave(1), pause, 0.05f);
    EXPECT_NEAR(arrivalAndLeave(0), pause, 0.05f);
}

TEST_F(MotionTest, FollowAndRepelTakesTheEasyValuesOnlyOnEasy) {
    auto* registry = Make("Registry").AddComponent<GameLogicSingletonComponent>();
    (void)registry;
    auto* easy = world.runtime().assets.Create<StringVariable>("easy");
    easy->Value = "easy";
    struct Case {
        StringVariable* difficulty;
        float speed;
    };
    // A missing difficulty counts as not easy. After 1 s the follower should be at x = 2 with the
    // easy value and at x = 8 without it, within 5 percent; the target is 100 away, so the
    // follower is still approaching it.
    for (const Case& c : {Case{easy, 2}, Case{nullptr, 8}}) {
        GameObject& target = Make("Target", {100, 0, 0});
        GameObject& o = Make("Follower");
        auto* follow = o.AddComponent<FollowAndRepelBehavior>();
        follow->targetAgent = false;
        follow->target = &target.transform();
        follow->gameDifficulty = c.difficulty;
        follow->followSpeed = 8;
        follow->easyFollowSpeed = 2;
        world.Step(1);
        follow->CanFollow(true);
        world.StepSeconds(1);
        EXPECT_NEAR(o.transform().position().x, c.speed, c.speed * 0.05f);
    }
}

TEST_F(MotionTest, FollowAndRepelFleesUpAndAwayWhenTooClose) {
    Make("Registry").AddComponent<GameLogicSingletonComponent>();
    // The target stands 1 unit to the right, close enough to repel, so fleeing has to lead to
    // negative x and, by the behaviour's own rule, upwards as well.
    GameObject& target = Make("Target", {1, 0, 0});
    GameObject& o = Make("Follower");
    auto* follow = o.AddComponent<FollowAndRepelBehavior>();
    follow->targetAgent = false;
    follow->target = &target.transform();
    follow->delayMode = true;
    follow->delayTime = 0.5f;
    int ended = 0;
    follow->OnDelayEndEvent.AddListener(this, std::function<void()>([&] { ++ended; }));
    world.Step(1);
    follow->CanFollow(true);
    world.Step(6);
    EXPECT_LT(o.transform().position().x, 0);
    EXPECT_GT(o.transform().position().y, 0);
    // With the 6 frames before, 0.7 s have now passed, more than the delay of 0.5 s. Following
    // must have ended by itself and raised its event once.
    world.StepSeconds(0.6f);
    EXPECT_FALSE(follow->Following());
    EXPECT_EQ(ended, 1);
}

namespace {
// Counts how it is ended.
class Ending : public engine::Behaviour, public IPoolable, public IExplodable {
public:
    int pooled = 0;
    int exploded = 0;
    // Switching the object off is part of the test: it disables the bouncing component beside it,
    // which is when that one restores its bounces.
    void Poolable() override {
        ++pooled;
        gameObject().SetActive(false);
    }
    void Explodable() override { ++exploded; }
};
} // namespace

TEST_F(MotionTest, BounceBehaviorSurvivesItsBouncesAndLavaEndsItAtOnce) {
    GameObject& wall = Make("Wall");
    wall.AddComponent<engine::BoxCollider2D>();
    GameObject& lava = Make("Lava", {0, 50, 0});
    lava.SetTag("LavaPit");
    auto* lavaBox = lava.AddComponent<engine::BoxCollider2D>();
    GameObject& o = Make("Bouncer", {0, 20, 0});
    auto* bounce = o.AddComponent<BounceBehavior>();
    bounce->destroyAfterBounces = true;
    auto* ending = o.AddComponent<Ending>();
    world.Step(1);
    for (int contact = 1; contact <= 4; ++contact) {
        // The contact is reported by a direct call, so each pass is exactly one bounce. Three are
        // survived and the fourth ends the object, both pooled and exploded.
        bounce->OnTriggerEnter2D(*wall.GetComponent<engine::BoxCollider2D>());
        EXPECT_EQ(ending->pooled, contact == 4 ? 1 : 0) << contact;
    }
    EXPECT_EQ(ending->exploded, 1);
    // Poolable left the object inactive, so it is woken before the second life is tested.
    o.SetActive(true);
    EXPECT_EQ(bounce->Bounces(), 3) << "recovered when it was disabled";
    // All three bounces are unused here, so the second pooling on the first contact must come from
    // the LavaPit tag and not from the count.
    bounce->OnTriggerEnter2D(*lavaBox);
    EXPECT_EQ(ending->pooled, 2);
}

TEST_F(MotionTest, AJumpPadLaunchesShakesAndSpeedsItsParticlesForAWhile) {
    GameObject& pad = Make("Pad");
    pad.AddComponent<engine::BoxCollider2D>()->SetSize({30, 4});
    auto* particles = pad.AddComponent<engine::ParticleSystem>();
    auto* shake = pad.AddComponent<ShakeTransform>();
    auto* jumpPad = pad.AddComponent<JumpPad>();
    jumpPad->_jumpForce = 300;
    jumpPad->_shakeTransform = shake;
    jumpPad->particleSystems = {particles};
    GameObject& runner = Make("Runner", {0, 10, 0});
    auto* body = runner.AddComponent<engine::Rigidbody2D>();
    runner.AddComponent<engine::BoxCollider2D>()->SetSize({8, 8});
    world.Step(2);
    EXPECT_EQ(particles->simulationSpeed, 5);
    // The sideways speed is there to be removed: the pad must set x to 0, not just add its force
    // upwards. The pad is 30 wide, so the runner is still above it when it comes down.
    body->SetVelocity({90, -50});
    // The loop stops on the frame of the launch, before gravity has taken much off the 300
    // upwards; that leaves room for the check above 250.
    for (int frame = 0; frame < 30 && !jumpPad->IsSpeedingUp(); ++frame) world.Step(1);
    ASSERT_TRUE(jumpPad->IsSpeedingUp());
    EXPECT_NEAR(body->velocity().x, 0, 1e-3f);
    EXPECT_GT(body->velocity().y, 250);
    EXPECT_TRUE(shake->IsShaking());
    // The particles are read one frame after the launch. Their speed doubles from 5 to 10 while
    // the pad is speeding up, and must be back at 5 after 1.1 s more.
    world.Step(1);
    EXPECT_EQ(particles->simulationSpeed, 10);
    world.StepSeconds(1.1f);
    EXPECT_EQ(particles->simulationSpeed, 5);
}
