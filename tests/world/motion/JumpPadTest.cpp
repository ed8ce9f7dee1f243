#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/core/CoreWorld.h"

#include <gtest/gtest.h>

namespace {
TEST(JumpPadTest, ABodyLandingOnThePadIsLaunchedStraightUpWithThePadsForce) {
    engine::testing::Harness world{CoreWorld()};
    ASSERT_EQ(world.LoadScene("../tests/world/data/JumpPad.scene.json"), "");
    auto* body = world.Find<engine::Rigidbody2D>("Box");
    ASSERT_NE(body, nullptr);
    // Falling with a sideways drift until the pad throws it back up.
    int frames = 0;
    while (body->velocity().y <= 0.0f && frames < 120) {
        world.Step();
        ++frames;
    }
    ASSERT_LT(frames, 120);
    EXPECT_EQ(body->velocity().x, 0.0f);
    // At most one step of gravity (400 units/s2) taken off the launch.
    EXPECT_NEAR(body->velocity().y, 250.0f, 10.0f);
    world.Step(20);
    EXPECT_GT(body->transform().position().y, 60.0f);
}
} // namespace
