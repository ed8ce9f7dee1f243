#include "tests/hero/HeroWorld.h"

#include "engine/physics/Physics2D.h"

namespace {
// The tuning defaults with this project's gravity: take-off 175 up, 40 x 10 units/s2 down.
constexpr float kTakeOff = 175.0f;
constexpr float kGravity = 400.0f;
constexpr float kApex = kTakeOff * kTakeOff / (2 * kGravity); // 38.3 in continuous time
constexpr float kTimeToApex = kTakeOff / kGravity;            // 0.44 s

class JumpTrajectoryTest : public HeroWorld {
protected:
    struct Apex {
        float height = 0;
        float seconds = 0;
    };
    // Steps until the hero has been falling for a while; the highest point above the start.
    Apex Measure(int frames = 90) {
        const float start = Position().y;
        Apex apex;
        for (int i = 1; i <= frames; ++i) {
            world.Step();
            if (Position().y - start > apex.height) apex = {Position().y - start, i * world.frameDelta()};
        }
        return apex;
    }
};

TEST_F(JumpTrajectoryTest, StandsOnTheGroundInIdle) {
    EXPECT_EQ(StateName(), "Idle");
    EXPECT_NEAR(Position().y, 14.0f, 0.5f);
    EXPECT_EQ(engine::Physics2D::gravity().y, -10.0f);
}

TEST_F(JumpTrajectoryTest, AHeldJumpReachesTheApexOfTheTuning) {
    Key("space", true);
    world.Step();
    EXPECT_EQ(StateName(), "Jump");
    EXPECT_EQ(Data().jumpCount, 1);
    const Apex apex = Measure();
    // The step integrates a little below the continuous parabola.
    EXPECT_NEAR(apex.height, kApex, 3.0f);
    EXPECT_NEAR(apex.seconds, kTimeToApex, 0.06f);
}

TEST_F(JumpTrajectoryTest, ReleasingEarlyCutsTheJump) {
    const float start = Position().y;
    Key("space", true);
    world.Step();
    Key("space", false);
    float top = 0;
    for (int i = 0; i < 60; ++i) {
        world.Step();
        top = std::max(top, Position().y - start);
    }
    Load();
    Key("space", true);
    const Apex held = Measure();
    EXPECT_LT(top, held.height - 1.0f);
}

TEST_F(JumpTrajectoryTest, ASecondPressInTheAirDoubleJumpsOnceThenFalls) {
    Key("space", true);
    world.Step();
    Key("space", false);
    world.Step(25); // near the apex
    const float firstHeight = Position().y;
    Key("space", true);
    world.Step();
    EXPECT_EQ(StateName(), "DoubleJump");
    EXPECT_EQ(Data().jumpCount, 3);
    EXPECT_NEAR(Velocity().y, kTakeOff, 10.0f);
    Key("space", false);
    Apex second = Measure(60);
    EXPECT_GT(firstHeight + second.height, 14.0f + 1.7f * kApex);
    // A third press is refused.
    Key("space", true);
    world.Step();
    EXPECT_NE(StateName(), "Jump");
}

TEST_F(JumpTrajectoryTest, LandingGoesToIdleAndClearsTheCounter) {
    Tap("space");
    world.Step(90);
    EXPECT_EQ(StateName(), "Idle");
    EXPECT_EQ(Data().jumpCount, 0);
    EXPECT_NEAR(Position().y, 14.0f, 0.5f);
}

TEST_F(JumpTrajectoryTest, APressThatEntersTheJumpDoesNotAlsoDoubleJump) {
    // The press reaches the idle state, which changes to the jump state during the same press.
    Key("space", true);
    world.Step();
    EXPECT_EQ(StateName(), "Jump");
    EXPECT_EQ(Data().jumpCount, 1);
}
} // namespace
