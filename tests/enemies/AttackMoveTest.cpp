/*
 * Runs enemy attack moves frame by frame in a test world and checks where the body ends up and
 * which event it raises. A Perform call starts a move, stepped frames carry it on, and it finishes
 * with OnAttackCompleted or, when a forward lunge is stopped, OnAttackCancelled. The fixture's
 * difficulty asset is linked into the moves it builds and picks their speed or jump count. The
 * usual leg runs from the origin to a target at x = 4, so travel times follow from 4 over the
 * speed.
 */
#include "core/values/StringVariable.h"
#include "enemies/attacks/AimActionAI.h"
#include "enemies/attacks/DashAttack.h"
#include "enemies/attacks/ForwardAttack.h"
#include "enemies/attacks/JumpAttack.h"
#include "enemies/attacks/LungeAttack.h"
#include "enemies/movement/TimedLeg.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "tests/enemies/EnemyWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

struct AttackMoveTest : ::testing::Test {
    engine::testing::Harness world{EnemyWorldOptions()};
    StringVariable* difficulty = world.runtime().assets.Create<StringVariable>("difficulty");
    engine::Transform& target = world.Create("Target").transform();
    int completed = 0, cancelled = 0;

    void SetUp() override { target.SetPosition({4, 0, 0}); }
    // The time scale is global, so a test that pauses the game must not leave it at 0 for the next
    // one, even when it fails halfway.
    void TearDown() override { engine::Time::SetTimeScale(1.0f); }

    // A move on an enemy at the origin, set up by `configure` before its first frame.
    template <class Move> Move& MakeMove(const std::function<void(Move&)>& configure = {}) {
        engine::GameObject& enemy = world.Create("Enemy");
        // Kept inactive while the component is added and its fields are set, so that it first runs
        // with the configured speeds, difficulty and listener in place.
        enemy.SetActive(false);
        auto* move = enemy.AddComponent<Move>();
        move->gameDifficulty.Variable = difficulty;
        move->OnAttackCompleted.AddListener(this, [this] { ++completed; });
        if (configure) configure(*move);
        enemy.SetActive(true);
        world.Step();
        return *move;
    }

    float X(const engine::Behaviour& move) const { return move.transform().position().x; }
};

// Each timed move runs the same leg: it starts at the body, eases toward the end by game time
// and is there once covered / length reaches 1, reporting the end once.
TEST_F(AttackMoveTest, EachLegEasesToItsEndByGameTimeAndCompletesOnce) {
    // The easy speeds are set higher than the normal ones here, so arriving in 4 / 8 = 0.5 seconds
    // rather than 4 / 2 = 2 shows which one was used.
    const struct {
        const char* name;
        const char* difficulty;
        float arrivesBy; // seconds: length 4 over the speed used
        std::function<TimedAttackMove&(AttackMoveTest&)> start;
    } cases[] = {
        {"dash", "", 2.0f,
         [](AttackMoveTest& t) -> TimedAttackMove& {
             auto& dash = t.MakeMove<DashAttack>([](DashAttack& d) { d.dashSpeed = 2, d.easyDashSpeed = 8; });
             dash.PerformDashAttack(&t.target);
             return dash;
         }},
        {"dash on easy", "easy", 0.5f,
         [](AttackMoveTest& t) -> TimedAttackMove& {
             auto& dash = t.MakeMove<DashAttack>([](DashAttack& d) { d.dashSpeed = 2, d.easyDashSpeed = 8; });
             dash.PerformDashAttack(&t.target);
             return dash;
         }},
        {"forward lunge", "", 2.0f,
         [](AttackMoveTest& t) -> TimedAttackMove& {
             auto& lunge = t.MakeMove<ForwardAttack>([](ForwardAttack& f) { f.lungeSpeed = 2, f.slowLungeSpeed = 8; });
             lunge.PerformForwardAttack(&t.target);
             return lunge;
         }},
        {"forward lunge on easy", "easy", 0.5f,
         [](AttackMoveTest& t) -> TimedAttackMove& {
             auto& lunge = t.MakeMove<ForwardAttack>([](ForwardAttack& f) { f.lungeSpeed = 2, f.slowLungeSpeed = 8; });
             lunge.PerformForwardAttack(&t.target);
             return lunge;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        difficulty->Value = c.difficulty;
        completed = 0;
        TimedAttackMove& move = c.start(*this);
        // A straight walk would be at x = 1 after a quarter of the time. Easing from the current
        // position gets further, since a frame takes a share of what is left.
        world.StepSeconds(c.arrivesBy * 0.25f);
        float quarter = X(move);
        EXPECT_GT(quarter, 1.0f) << "eases from where it is, so ahead of a straight walk";
        EXPECT_LT(quarter, 4.0f);
        // 0.25 + 0.8 = 1.05 of the travel time, just past the arrival.
        world.StepSeconds(c.arrivesBy * 0.8f);
        EXPECT_NEAR(X(move), 4.0f, 0.1f);
        EXPECT_NEAR(move.transform().position().y, 0.0f, 1e-4f) << "horizontal only";
        // A dash that has arrived waits for ExitDashAttack before it completes, so the test makes
        // that call itself; a forward lunge completes on arrival.
        if (auto* dash = dynamic_cast<DashAttack*>(&move)) {
            EXPECT_FALSE(dash->dashing());
            EXPECT_EQ(completed, 0) << "the dash ends through its attack animation";
            dash->ExitDashAttack();
        }
        world.Step(10);
        EXPECT_EQ(completed, 1);
        world.runtime().Destroy(&move.gameObject());
        world.Step();
    }
}

TEST_F(AttackMoveTest, ADelayedCompletionComesDelayTimeLaterOnce) {
    auto& lunge = MakeMove<ForwardAttack>([](ForwardAttack& f) {
        f.lungeSpeed = 40;
        f.delayAfterAttack = true;
        f.delayTime = 0.5f;
    });
    lunge.PerformForwardAttack(&target);
    // The lunge takes 4 / 40 = 0.1 seconds and the delay runs to about 0.6, so 0.3 falls inside
    // the wait and 0.7 after it. The last second shows that the event is not raised again.
    world.StepSeconds(0.3f);
    EXPECT_FALSE(lunge.lunging());
    EXPECT_TRUE(lunge.delayedCompletionArmed());
    EXPECT_EQ(completed, 0);
    world.StepSeconds(0.4f);
    EXPECT_EQ(completed, 1);
    world.StepSeconds(1.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(AttackMoveTest, ADashHoldsStillWhilePausedAndASecondCallRetargetsIt) {
    auto& dash = MakeMove<DashAttack>([](DashAttack& d) { d.dashSpeed = 2; });
    dash.PerformDashAttack(&target);
    world.StepSeconds(0.2f);
    float before = X(dash);
    engine::Time::SetTimeScale(0.0f);
    world.Step(20);
    EXPECT_EQ(X(dash), before);
    engine::Time::SetTimeScale(1.0f);
    target.SetPosition({-4, 0, 0});
    dash.PerformDashAttack(&target);
    // The new leg starts from where the dash stands, under 8 units from -4, so at speed 2 it needs
    // less than 4 of these 8 seconds.
    world.StepSeconds(8.0f);
    EXPECT_NEAR(X(dash), -4.0f, 0.1f);
}

TEST_F(AttackMoveTest, AForwardLungeStopsAtAWallAndReportsTheCancel) {
    auto& lunge = MakeMove<ForwardAttack>([this](ForwardAttack& f) {
        f.lungeSpeed = 2;
        f.OnAttackCancelled.AddListener(this, [this] { ++cancelled; });
    });
    lunge.StopForwardAttackOnWall(true);
    EXPECT_EQ(cancelled, 0) << "no lunge, nothing to cancel";
    lunge.PerformForwardAttack(&target);
    world.StepSeconds(0.3f);
    // The two flags run opposite ways: true means ground is present here and lets the lunge go on,
    // while true for the wall means contact and stops it.
    lunge.StopForwardAttackOnGap(true);
    EXPECT_TRUE(lunge.lunging()) << "ground under it";
    lunge.StopForwardAttackOnWall(true);
    float stopped = X(lunge);
    world.StepSeconds(1.0f);
    EXPECT_EQ(X(lunge), stopped);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(completed, 0);
}

TEST_F(AttackMoveTest, ALungeGoesOutAndComesBackAtTheNormalSpeedAlsoOnEasy) {
    difficulty->Value = "easy";
    auto& lunge = MakeMove<LungeAttack>([](LungeAttack& l) {
        l.lungeSpeed = 2;
        l.slowLungeSpeed = 8;
        l.originalPositionOffset = 0.5f;
    });
    lunge.PerformLungeAttack(&target);
    int frames = 0;
    // 4 / 8 = 0.5 seconds is 30 frames at 60 a second, with one spare. The cap of 120 ends the
    // loop if the lunge does not turn back.
    for (; frames < 120 && !lunge.returning(); ++frames) world.Step();
    EXPECT_LE(frames, 31) << "out at the easy speed: the leg is covered in half a second";
    world.StepSeconds(0.3f);
    EXPECT_TRUE(lunge.returning()) << "back at the normal speed, which takes longer";
    EXPECT_GT(X(lunge), 0.6f);
    world.StepSeconds(2.0f);
    // The way back ends at the start plus the offset on both x and y, (0.5, 0.5). From x = 4 that
    // is about 3.5 units, or 1.8 seconds at speed 2, within the 2.3 stepped.
    EXPECT_NEAR(X(lunge), 0.5f, 0.1f);
    EXPECT_NEAR(lunge.transform().position().y, 0.5f, 0.1f);
    EXPECT_EQ(completed, 1);
}

TEST_F(AttackMoveTest, ALungeThatTouchesTheHeroTurnsBackFromThere) {
    engine::GameObject& hero = world.Create("Hero");
    hero.SetTag("Player");
    hero.transform().SetPosition({2, 0, 0});
    hero.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    hero.AddComponent<engine::BoxCollider2D>();
    auto& lunge = MakeMove<LungeAttack>([](LungeAttack& l) {
        l.lungeSpeed = 3;
        // There is no floor in this test, so with gravity the enemy would fall off the line to the
        // hero.
        l.gameObject().AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
        l.gameObject().AddComponent<engine::BoxCollider2D>();
    });
    lunge.PerformLungeAttack(&target);
    world.StepSeconds(3.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(X(lunge), 0.0f, 0.1f);
    EXPECT_FALSE(lunge.returning());
}

TEST_F(AttackMoveTest, AJumpSeriesAlternatesAndEndsAfterTheExitDelay) {
    const struct {
        const char* difficulty;
        // Jumps in a series: the opening one plus the maximum, so 2 gives 3 and 1 gives 2.
        int jumps;
    } cases[] = {{"", 3}, {"easy", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        difficulty->Value = c.difficulty;
        completed = 0;
        engine::GameObject& floor = world.Create("Floor");
        floor.transform().SetPosition({0, -1, 0});
        floor.AddComponent<engine::BoxCollider2D>()->SetSize({200, 1});
        auto& jump = MakeMove<JumpAttack>([](JumpAttack& j) {
            j.maxJumpAttacks = 2;
            j.easyMaxJumpAttacks = 1;
            j.jumpForceX = 2;
            j.jumpForceY = 5;
            j.exitDelay = 0.5f;
            j.gameObject().AddComponent<engine::Rigidbody2D>()->SetConstraints(
                engine::RigidbodyConstraints2D::FreezeRotation);
            j.gameObject().AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
        });
        auto* body = jump.GetComponent<engine::Rigidbody2D>();
        // Gives the body time to rest on the floor, whose top is at -1 + 0.5 = -0.5, right under
        // the unit box at the origin.
        world.Step(30);
        jump.PerformInitialJumpAttack();
        std::string directions;
        bool wasJumping = false;
        for (int frame = 0; frame < 900 && completed == 0; ++frame) {
            world.Step();
            // Only a frame where jumping turns on is recorded, one sign per jump: + for right and
            // - for left.
            if (jump.jumping() && !wasJumping) directions += body->velocity().x > 0 ? '+' : '-';
            wasJumping = jump.jumping();
        }
        EXPECT_EQ(directions.size(), static_cast<std::size_t>(c.jumps)) << directions;
        EXPECT_EQ(directions.substr(0, 2), "+-") << "turns around for each next jump";
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(jump.inSequence());
        world.runtime().Destroy(&jump.gameObject());
        world.runtime().Destroy(&floor);
        world.Step();
    }
}

TEST_F(AttackMoveTest, ALegOfNoLengthIsAlreadyAtItsEnd) {
    TimedLeg leg;
    // Covered over length would be 0 / 0 here, a NaN that would spread into the position; a leg
    // without length counts as finished instead.
    leg.Begin({1, 1, 0}, {1, 1, 0});
    EXPECT_EQ(leg.Fraction(5.0f), 1.0f);
    engine::Vector3 next = leg.Step({1, 1, 0}, {1, 1, 0}, 5.0f);
    EXPECT_FALSE(std::isnan(next.x));
    EXPECT_EQ(next.x, 1.0f);
}

TEST_F(AttackMoveTest, TheAimTurnsItsUpSideToTheTarget) {
    const struct {
        engine::Vector3 target;
        float degrees;
    } cases[] = {{{0, 5, 0}, 0}, {{5, 0, 0}, -90}, {{-5, 0, 0}, 90}, {{0, -5, 0}, 180}};
    engine::GameObject& arm = world.Create("Arm");
    auto* aim = arm.AddComponent<AimActionAI>();
    aim->Target = &target.gameObject();
    for (const auto& c : cases) {
        target.SetPosition(c.target);
        world.Step();
        // The arm sits at the origin, so its up side should match the target's own normalised
        // position; degrees just labels a failure.
        engine::Vector3 up = arm.transform().rotation() * engine::Vector3{0, 1, 0};
        EXPECT_NEAR(up.x, c.target.normalized().x, 1e-4f) << c.degrees;
        EXPECT_NEAR(up.y, c.target.normalized().y, 1e-4f) << c.degrees;
    }
}

} // namespace
