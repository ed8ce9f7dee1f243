#include "tests/hero/HeroWorld.h"

#include "engine/physics/Physics2D.h"

#include <algorithm>

namespace {
// The hero's tuning with this project's gravity: take-off 290 up, 60 x 10 units/s2 down, a
// release adding 60 x 10 and the fall 30 x 10; the hero is 28 units tall.
constexpr float kTakeOff = 290.0f;
constexpr float kGravity = 600.0f;
constexpr float kHeroHeight = 28.0f;
constexpr float kApex = kTakeOff * kTakeOff / (2 * kGravity); // 70.1 in continuous time
constexpr float kTimeToApex = kTakeOff / kGravity;            // 0.48 s

class JumpTrajectoryTest : public HeroWorld {
protected:
    struct Arc {
        float height = 0;      // the highest point above the start
        float riseSeconds = 0; // take-off to the highest point
        float fallSeconds = 0; // the highest point back to the ground
    };
    // Jumps with the button held `held` frames and steps until the hero is back on the ground.
    Arc Jump(int held, int frames = 120) {
        const float start = Position().y;
        Arc arc;
        int top = 0, landed = 0;
        Key("space", true);
        for (int i = 1; i <= frames; ++i) {
            if (i == held + 1) Key("space", false);
            world.Step();
            if (Position().y - start > arc.height) {
                arc.height = Position().y - start;
                top = i;
            }
            if (top > 0 && landed == 0 && i > top && Position().y - start < 0.5f) landed = i;
        }
        Key("space", false);
        arc.riseSeconds = static_cast<float>(top) * world.frameDelta();
        arc.fallSeconds = static_cast<float>(landed - top) * world.frameDelta();
        return arc;
    }
};

TEST_F(JumpTrajectoryTest, StandsOnTheGroundInIdle) {
    EXPECT_EQ(StateName(), "Idle");
    EXPECT_NEAR(Position().y, 14.0f, 0.5f);
    EXPECT_EQ(engine::Physics2D::gravity().y, -10.0f);
    EXPECT_EQ(agent->rb2d->gravityScale(), Data().playerGravity);
}

TEST_F(JumpTrajectoryTest, AHeldJumpClearsTwoToThreeHeroHeightsAndFallsFasterThanItRises) {
    const Arc arc = Jump(60);
    // The step integrates a little below the continuous parabola.
    EXPECT_NEAR(arc.height, kApex, 3.0f);
    EXPECT_GE(arc.height, 2.0f * kHeroHeight);
    EXPECT_LE(arc.height, 3.0f * kHeroHeight);
    EXPECT_NEAR(arc.riseSeconds, kTimeToApex, 0.05f);
    EXPECT_LT(arc.fallSeconds, 0.85f * arc.riseSeconds);
    EXPECT_EQ(StateName(), "Idle");
}

// The longer the button is held, the higher the jump; a tap clears about one hero height.
TEST_F(JumpTrajectoryTest, TheHeightFollowsHowLongTheButtonIsHeld) {
    struct Row {
        int held;
        float lowest, highest; // in hero heights
    };
    const Row rows[] = {{1, 1.0f, 1.4f}, {8, 1.6f, 2.1f}, {16, 2.0f, 2.3f}, {60, 2.3f, 2.5f}};
    for (const Row& row : rows) {
        Load();
        const Arc arc = Jump(row.held);
        EXPECT_GE(arc.height, row.lowest * kHeroHeight) << row.held << " frames";
        EXPECT_LE(arc.height, row.highest * kHeroHeight) << row.held << " frames";
    }
}

TEST_F(JumpTrajectoryTest, ASecondPressInTheAirDoubleJumpsOnceThenFalls) {
    Key("space", true);
    world.Step();
    world.Step(20); // rising, near the top
    Key("space", false);
    world.Step();
    const float firstHeight = Position().y;
    Key("space", true);
    world.Step();
    EXPECT_EQ(StateName(), "DoubleJump");
    EXPECT_EQ(Data().jumpCount, 3);
    EXPECT_NEAR(Velocity().y, kTakeOff, 15.0f);
    float top = firstHeight;
    for (int i = 0; i < 40; ++i) {
        world.Step();
        top = std::max(top, Position().y);
    }
    EXPECT_GT(top, 14.0f + 1.7f * kApex);
    // A third press is refused.
    Key("space", false);
    world.Step();
    Key("space", true);
    world.Step();
    EXPECT_NE(StateName(), "Jump");
    EXPECT_NE(StateName(), "DoubleJump");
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
