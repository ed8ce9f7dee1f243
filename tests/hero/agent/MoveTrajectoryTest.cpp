#include "tests/hero/HeroWorld.h"

#include "hero/detectors/BodyDetector.h"
#include "hero/detectors/SideDetectors.h"

#include <algorithm>

namespace {
// Pad, wall and pool trajectories against the tuning: gravity 60 x 10 units/s2 on land and
// 25 x 10 in water; the hero runs at 90.
class MoveTrajectoryTest : public HeroWorld {
protected:
    void SetUp() override { Load("../tests/hero/data/Moves.scene.json"); }

    // The highest point reached over the frames, above the given height.
    float Rise(float from, int frames) {
        float top = from;
        for (int i = 0; i < frames; ++i) {
            world.Step();
            top = std::max(top, Position().y);
        }
        return top - from;
    }
    bool StepUntil(StateType type, int frames) {
        for (int i = 0; i < frames && !In(type); ++i) world.Step();
        return In(type);
    }
};

TEST_F(MoveTrajectoryTest, AJumpPadLaunchesTheHeroStraightUpWithItsForce) {
    Teleport({150, 40, 0});
    ASSERT_TRUE(StepUntil(StateType::JumpPadJump, 60)) << StateName();
    EXPECT_NEAR(Velocity().x, 0.0f, 0.01f);
    EXPECT_NEAR(Velocity().y, 300.0f, 20.0f); // less a step of gravity
    EXPECT_EQ(Data().jumpCount, 1);
    // 300^2 / (2 x 600) above the pad, less a little for the stepping.
    const float padTop = 4.0f + 14.0f;
    EXPECT_NEAR(Rise(padTop, 60), 75.0f, 6.0f);
    EXPECT_NEAR(Position().x, 150.0f, 1.0f);
}

TEST_F(MoveTrajectoryTest, TheHeroSlidesDownAWallAndJumpsAwayFromIt) {
    Teleport({-120, 120, 0});
    Key("a", true);
    ASSERT_TRUE(StepUntil(StateType::WallSlide, 60)) << StateName();
    EXPECT_TRUE(agent->sideDetectors->isHittingLeftObject);
    world.Step(5);
    // The slide, -25 x 2 units/s: 100 units of wall in two seconds, facing away from it.
    EXPECT_NEAR(Velocity().y, -50.0f, 0.5f);
    EXPECT_GT(agent->transform().localScale().x, 0.0f);
    EXPECT_EQ(Data().jumpCount, 0);
    Key("a", false);
    world.Step();
    const engine::Vector3 before = Position();
    Key("space", true);
    world.Step();
    EXPECT_EQ(StateName(), "WallJump");
    // Away from the wall at the run speed, about as high as a held jump.
    EXPECT_NEAR(Velocity().x, Data().maxSpeed, 1.0f);
    EXPECT_NEAR(Velocity().y, 280.0f, 10.0f);
    const float rise = Rise(before.y, 40);
    EXPECT_NEAR(rise, 280.0f * 280.0f / 1200.0f, 8.0f);
    EXPECT_GT(Position().x, before.x + 35.0f);
    EXPECT_EQ(Data().jumpCount, 1);
}

TEST_F(MoveTrajectoryTest, SlidingDownToTheGroundEndsInIdle) {
    Teleport({-135, 40, 0});
    Key("a", true);
    ASSERT_TRUE(StepUntil(StateType::WallSlide, 60)) << StateName();
    Key("a", false);
    ASSERT_TRUE(StepUntil(StateType::Idle, 200)) << StateName();
}

TEST_F(MoveTrajectoryTest, LeavingTheWallInTheAirFalls) {
    Teleport({-120, 200, 0});
    Key("a", true);
    ASSERT_TRUE(StepUntil(StateType::WallSlide, 60)) << StateName();
    Key("a", false);
    world.Step();
    // Pressing away pushes the hero off at 80 units/s.
    Key("d", true);
    world.Step();
    EXPECT_TRUE(StepUntil(StateType::Fall, 10)) << StateName();
}

TEST_F(MoveTrajectoryTest, AJumpInWaterUsesTheWaterForceAndGravity) {
    Teleport({450, 14, 0});
    world.Step(30);
    ASSERT_TRUE(agent->bodyDetector->isInWater);
    const float start = Position().y;
    Key("space", true);
    world.Step();
    EXPECT_EQ(StateName(), "Jump");
    EXPECT_NEAR(Velocity().y, 130.0f, 8.0f);
    // 130^2 / (2 x 250): a lower, slower arc than on land.
    EXPECT_NEAR(Rise(start, 90), 33.8f, 5.0f);
}
} // namespace
