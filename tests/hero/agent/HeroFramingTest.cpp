/*
 * Checks that the camera following the hero shows some ground but nothing beneath it, both at rest
 * and through a double jump.
 */
#include "engine/camera/Camera.h"
#include "tests/hero/HeroWorld.h"

#include <algorithm>

namespace {
// The hero's own camera in a flat level whose ground is 32 thick with its top at y = 0.
class HeroFramingTest : public HeroWorld {
protected:
    // orthographicSize is half the view's height, so the edges lie that far from the camera's
    // centre.
    float ViewBottom() const { return Main().transform().position().y - Main().orthographicSize; }
    float ViewTop() const { return Main().transform().position().y + Main().orthographicSize; }
    static engine::Camera& Main() { return *engine::Camera::main(); }
};

TEST_F(HeroFramingTest, StandingTheViewEndsInsideTheGround) {
    world.Step(60);
    EXPECT_LT(ViewBottom(), -8.0f) << "some ground under the feet";
    EXPECT_GT(ViewBottom(), -32.0f) << "nothing under the ground";
}

TEST_F(HeroFramingTest, ADoubleJumpKeepsTheGroundAndTheHeroInView) {
    world.Step(60);
    float top = 0;
    float highestBottom = ViewBottom();
    Key("space", true);
    world.Step(24);
    Key("space", false);
    // The release needs a frame of its own, or the second press would not count as a new one.
    world.Step();
    Key("space", true);
    for (int i = 0; i < 90; ++i) {
        world.Step();
        top = std::max(top, Position().y);
        highestBottom = std::max(highestBottom, ViewBottom());
        // 14 is half the hero's height and 4 a margin above its head.
        EXPECT_LT(Position().y + 14.0f + 4.0f, ViewTop()) << "frame " << i;
    }
    Key("space", false);
    EXPECT_GT(top, 14.0f + 4 * 28.0f) << "a full double jump";
    EXPECT_LT(highestBottom, 0.0f) << "the ground stayed in view";
    // The release has not been stepped yet, so the hero landed with the button still held and did
    // not jump again.
    EXPECT_EQ(StateName(), "Idle");
    world.Step(30);
    EXPECT_GT(ViewBottom(), -32.0f);
}
} // namespace
