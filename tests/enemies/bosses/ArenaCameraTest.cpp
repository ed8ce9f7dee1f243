#include "core/events/GameEvent.h"
#include "enemies/bosses/Boss1Controller.h"
#include "engine/camera/FollowCamera.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "tests/enemies/EnemyWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

namespace {

struct Landing {
    int scene;
    const char* what;
    std::function<void(engine::testing::Harness&)> land;
};

void PrintTo(const Landing& landing, std::ostream* out) { *out << landing.what; }

// The view in a boss arena: the follow camera's noise, which every shake in the game goes through,
// moves the view when a boss lands a heavy blow on the floor, and stills again after it.
class ArenaCamera : public ::testing::TestWithParam<Landing> {};

TEST_P(ArenaCamera, ABlowOnTheFloorShakesTheViewAndItStillsAgain) {
    engine::testing::Harness world{EnemyWorldOptions()};
    ASSERT_EQ(world.LoadScene(GetParam().scene), "");
    world.Step(40); // the view settles on the hero, who stands still
    auto* follow = world.runtime().FindObjectOfType<engine::FollowCamera>();
    engine::GameObject* camera = world.runtime().Find("Main Camera");
    ASSERT_TRUE(follow && camera);
    ASSERT_EQ(follow->noiseAmplitude, 0.0f);
    const engine::Vector3 still = camera->transform().position();

    GetParam().land(world);
    float moved = 0.0f;
    for (int frame = 0; frame < 12; ++frame) {
        world.Step(1);
        const engine::Vector3 at = camera->transform().position();
        moved = std::fmax(moved, std::fabs(at.x - still.x) + std::fabs(at.y - still.y));
    }
    EXPECT_GT(follow->noiseAmplitude, 0.0f);
    EXPECT_GT(moved, 0.2f) << GetParam().what << " did not move the view";
    world.StepSeconds(1.0f);
    EXPECT_EQ(follow->noiseAmplitude, 0.0f) << "the shake ends";
}

std::string SceneName(const ::testing::TestParamInfo<Landing>& landing) {
    return "Level" + std::to_string(landing.param.scene);
}

INSTANTIATE_TEST_SUITE_P(
    Arenas, ArenaCamera,
    ::testing::Values(Landing{7, "the swordsman's slam",
                              [](engine::testing::Harness& world) {
                                  world.runtime().FindObjectOfType<Boss1Controller>()->GroundSlam();
                              }},
                      Landing{19, "a forehead fireball landing",
                              [](engine::testing::Harness& world) {
                                  world.runtime().assets.Load<GameEvent>("events/ForeheadFireballLanded.json")->Raise();
                              }}),
    SceneName);

} // namespace
