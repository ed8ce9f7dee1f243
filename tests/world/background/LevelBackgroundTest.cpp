#include "engine/Runtime.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderModule.h"
#include "hero/Agent.h"
#include "tests/core/CoreWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// The outdoor set is drawn behind level 2; the camera is moved by hand (the follow cameras
// are switched off) and one screen row through the far mountains is read at two camera places.
class LevelBackgroundTest : public ::testing::Test {
protected:
    engine::testing::Harness world{CoreWorld()};

    // The test courses, level 2's outdoors and level 3's cave entrance.
    void Load(int level) {
        ASSERT_EQ(world.LoadScene("scenes/Level" + std::to_string(level) + ".scene.json"), "");
        world.Step();
    }

    // Along a row through the far mountains: which columns show mountain rock.
    std::vector<bool> MountainRow(engine::RenderModule& render, const engine::Camera& camera, float cameraX) {
        camera.transform().SetPosition({cameraX, 74.0f, -10.0f}); // where the hero's camera frames it
        world.Step(2);
        render.RenderNow(world.runtime());
        std::vector<bool> row;
        const int y = 174 - 90; // world y 90 with the view's top at 74 + 100
        for (int x = 0; x < render.targetWidth(); ++x) {
            const engine::Color c = render.ReadPixel(x, y);
            // Mountain rock is a blue grey: bluer than the white clouds, greyer than the sky.
            const float blueness = c.b - c.r;
            row.push_back(c.r < 0.55f && blueness > 0.15f && blueness < 0.28f);
        }
        return row;
    }

    // The screen shift s (in pixels) for which `after[x]` best matches `before[x + s]`.
    static int BestShift(const std::vector<bool>& before, const std::vector<bool>& after) {
        int best = 0;
        int bestScore = -1;
        const int width = static_cast<int>(before.size());
        for (int s = -100; s <= 100; ++s) {
            int score = 0;
            for (int x = 0; x < width; ++x)
                if (x + s >= 0 && x + s < width && after[x] == before[x + s]) ++score;
            if (score > bestScore) bestScore = score, best = s;
        }
        return best;
    }
};

TEST_F(LevelBackgroundTest, TheFarMountainsScrollATenthAsFastAsTheLevel) {
    Load(2);
    auto* render = world.runtime().GetModule<engine::RenderModule>();
    render->SetTargetSize(360, 200); // a unit a pixel at the camera's size of 100
    for (auto* follow : world.runtime().FindObjectsOfType<engine::FollowCamera>()) follow->SetEnabled(false);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    camera->orthographicSize = 100.0f;
    const std::vector<bool> before = MountainRow(*render, *camera, 0.0f);
    const std::vector<bool> after = MountainRow(*render, *camera, 200.0f);
    ASSERT_NE(std::count(before.begin(), before.end(), true), 0) << "no mountains in the row";
    ASSERT_NE(std::count(before.begin(), before.end(), false), 0) << "no sky in the row";
    // The camera moved 200 units; the mountains follow it by nine tenths, so they slide 20 to the left.
    EXPECT_NEAR(BestShift(before, after), 20, 2);
}

TEST_F(LevelBackgroundTest, LevelThreeTurnsIntoACaveAtItsEntrance) {
    Load(3);
    engine::GameObject* outdoor = world.Find("OutdoorFar");
    engine::Transform* caveLayer = world.runtime().Find("Backgrounds")->transform().Find("CaveFar");
    ASSERT_NE(caveLayer, nullptr);
    engine::GameObject* cave = &caveLayer->gameObject();
    ASSERT_TRUE(outdoor && cave);
    EXPECT_TRUE(outdoor->activeInHierarchy());
    EXPECT_FALSE(cave->activeSelf());
    auto* body = world.runtime().FindObjectOfType<Agent>()->GetComponent<engine::Rigidbody2D>();
    for (float x : {4040.0f, 4080.0f, 4100.0f}) {
        body->SetPosition({x, 14.0f});
        world.Step(2);
    }
    EXPECT_TRUE(cave->activeSelf());
    EXPECT_FALSE(outdoor->activeSelf());
}
} // namespace
