/*
 * Checks that the camera starts at its offset from the player, eases towards a new target and
 * changes sides when the player turns. The fixture wires a camera, a player and a separate
 * follower object; tests move the player or set its direction directly, then step the world.
 */
#include "world/camera/CameraController.h"
#include "engine/camera/Camera.h"
#include "engine/object/Transform.h"
#include "hero/input/InputState.h"
#include "tests/core/CoreWorld.h"

#include <gtest/gtest.h>

namespace {
class CameraControllerTest : public ::testing::Test {
protected:
    CameraControllerTest() {
        engine::GameObject& rig = world.Create("Main Camera");
        rig.SetTag("MainCamera");
        rig.AddComponent<engine::Camera>();
        camera = &rig.transform();
        player = &world.Create("Player");
        player->transform().SetPosition({100, 20, 0});
        input = player->AddComponent<InputState>();
        follow = world.Create("Camera Rig").AddComponent<CameraController>();
        // Linked before the first step, because the camera is expected in place after that very
        // step.
        follow->player = player;
    }

    engine::testing::Harness world{CoreWorld()};
    engine::Transform* camera = nullptr;
    engine::GameObject* player = nullptr;
    InputState* input = nullptr;
    CameraController* follow = nullptr;
};

TEST_F(CameraControllerTest, StartsOnThePlayerAndLeadsItTheWayItFaces) {
    world.Step();
    // Placed at the offsets before the first frame; it follows at the same offsets, so a player
    // standing still leaves it where it started.
    const float dt = 1.0f / 60.0f;
    // The part of the remaining gap closed in one frame: 2 / 60 = 1/30. After a turn the target
    // moves from 105 to 95, so the first frame goes from 105 to about 104.67.
    const float share = 2.0f * dt;
    EXPECT_NEAR(camera->position().x, 105.0f, 1e-3f);
    EXPECT_NEAR(camera->position().y, 21.0f, 1e-3f);
    EXPECT_FLOAT_EQ(camera->position().z, -10.0f);
    world.StepSeconds(5.0f);
    EXPECT_NEAR(camera->position().x, 105.0f, 1e-2f);
    EXPECT_NEAR(camera->position().y, 21.0f, 1e-2f);
    player->transform().SetPosition({100, 40, 0});
    world.StepSeconds(5.0f);
    EXPECT_NEAR(camera->position().y, 41.0f, 1e-2f);
    input->direction = Directions::Left;
    world.Step();
    EXPECT_NEAR(camera->position().x, 105.0f + (95.0f - 105.0f) * share, 1e-3f);
    world.StepSeconds(5.0f);
    EXPECT_NEAR(camera->position().x, 95.0f, 1e-2f);
}

TEST_F(CameraControllerTest, AFastSpeedSnapsInsteadOfOvershooting) {
    // 1000 / 60 is about 16.7 gaps per frame. The share has to be capped at 1, or the camera would
    // fly far past 95.
    follow->horizontalSpeed = 1000.0f;
    world.Step();
    input->direction = Directions::Left;
    world.Step();
    EXPECT_NEAR(camera->position().x, 95.0f, 1e-4f);
}
} // namespace
