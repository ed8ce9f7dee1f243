#include "app/RouteBot.h"
#include "app/CommandLine.h"
#include "engine/input/InputRecording.h"
#include "engine/object/Transform.h"
#include "engine/testing/Harness.h"
#include "hero/Agent.h"
#include "tests/core/CoreWorld.h"
#include "world/breakables/Breakable.h"
#include "world/checkpoints/Banner.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {
constexpr const char* kCourse = "scenes/samples/RouteCourse.scene.json";

// The sample course: a block to jump over, a ladder up to a ledge, the flag on the ledge.
std::vector<RouteStep> CourseRoute() {
    std::vector<RouteStep> steps;
    std::string error;
    for (auto [text, x, y] :
         {std::tuple{"jump", 110.0f, 14.0f}, {"up", 330.0f, 14.0f}, {"", 360.0f, 114.0f}, {"end", 470.0f, 114.0f}}) {
        RouteStep step;
        EXPECT_TRUE(RouteBot::ParseAction(text, step, error)) << error;
        step.at = {x, y};
        steps.push_back(step);
    }
    return steps;
}

// Plays a recording in a fresh world: whether it reaches the flag without the bot.
bool ReplayReachesTheFlag(const engine::InputRecording& recording) {
    engine::testing::Harness world{CoreWorld()};
    EXPECT_EQ(world.LoadScene(kCourse), "");
    world.Step();
    RouteBot::AlignStart(world.runtime(), recording.seed);
    bool ended = false;
    Banner::LevelFinale(world.runtime())->OnFinaleEvent.AddListener(&world, [&] { ended = true; });
    engine::InputReplay replay(recording);
    while (!ended && replay.Step(world.runtime())) {
    }
    return ended;
}
} // namespace

// The bot jumps the block, climbs the ladder and reaches the flag; its recording, replayed without
// it, makes the same run.
TEST(RouteBotTest, PlaysTheRouteToTheFlagAndItsRecordingReplaysTheRun) {
    engine::testing::Harness world{CoreWorld()};
    ASSERT_EQ(world.LoadScene(kCourse), "");
    world.Step(); // the level's first frame, before the bot aligns the start
    engine::InputRecording recording;
    std::string error;
    ASSERT_TRUE(RouteBot(world.runtime(), CourseRoute()).Run(kCourse, recording, error)) << error;
    EXPECT_EQ(recording.scene, kCourse);
    EXPECT_TRUE(ReplayReachesTheFlag(recording));
}

// Without the climb the hero never reaches the ledge: the bot says where it stuck, not success.
TEST(RouteBotTest, AWrongRouteFailsNamingThePointTheHeroNeverReached) {
    engine::testing::Harness world{CoreWorld()};
    ASSERT_EQ(world.LoadScene(kCourse), "");
    world.Step();
    std::vector<RouteStep> steps = CourseRoute();
    steps.erase(steps.begin() + 1);
    engine::InputRecording recording;
    std::string error;
    EXPECT_FALSE(RouteBot(world.runtime(), steps).Run(kCourse, recording, error));
    EXPECT_NE(error.find("route point 2 ('')"), std::string::npos) << error;
}

TEST(RouteBotTest, ActionNames) {
    struct Case {
        const char* text;
        bool ok;
        RouteStep::Action action;
        int frames;
    };
    for (const Case& c :
         {Case{"", true, RouteStep::Action::Run, 0}, Case{"jump", true, RouteStep::Action::Jump, 0},
          Case{"jump 12", true, RouteStep::Action::Jump, 12}, Case{"wait 40", true, RouteStep::Action::Wait, 40},
          Case{"airjump", true, RouteStep::Action::AirJump, 0}, Case{"attack", true, RouteStep::Action::Throw, 0},
          Case{"break", true, RouteStep::Action::Break, 0}, Case{"break 90", true, RouteStep::Action::Break, 90},
          Case{"hop", false, {}, 0}, Case{"wait x", false, {}, 0}, Case{"wait 0", false, {}, 0},
          Case{"wait 9999", false, {}, 0}}) {
        RouteStep step;
        std::string error;
        EXPECT_EQ(RouteBot::ParseAction(c.text, step, error), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(step.action, c.action) << c.text;
            EXPECT_EQ(step.frames, c.frames) << c.text;
        } else {
            EXPECT_FALSE(error.empty()) << c.text;
        }
    }
}

// "break" stands before the first vial of challenge level 1 and strikes until it is broken; a plain
// point there runs through it and leaves it whole.
TEST(RouteBotTest, BreakStrikesWhatBreaksUntilNothingNearIsLeft) {
    constexpr const char* kMap = "maps/Level20.tmj";
    for (const char* word : {"break", "run"}) {
        SCOPED_TRACE(word);
        engine::testing::Harness world{CoreWorld()};
        ASSERT_EQ(world.LoadScene(kMap), "");
        world.Step();
        Breakable* first = nullptr;
        for (Breakable* vial : world.runtime().FindObjectsOfType<Breakable>()) {
            if (!first || vial->transform().position().x < first->transform().position().x) first = vial;
        }
        ASSERT_NE(first, nullptr);
        RouteStep step;
        std::string error;
        ASSERT_TRUE(RouteBot::ParseAction(word, step, error)) << error;
        step.at = {first->transform().position().x - 14.0f, first->transform().position().y};
        engine::InputRecording recording;
        // With the route done the hero stands until the bot gives up: the run is not a success.
        EXPECT_FALSE(RouteBot(world.runtime(), {step}).Run(kMap, recording, error));
        EXPECT_EQ(first->Destroyed(), std::string(word) == "break");
    }
}

// A map's Route layer, found inside a group, its points turned to world units (y up from the
// map's bottom); a map without one, or with an unknown action, is refused by name.
TEST(RouteBotTest, ReadsTheRouteLayerOfAMap) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "route_bot_test.tmj";
    auto write = [&](const char* text) { std::ofstream(file) << text; };
    std::vector<RouteStep> steps;
    std::string error;
    write(R"({"height": 10, "tileheight": 16, "layers": [{"type": "group", "layers": [
        {"type": "objectgroup", "name": "Route", "objects": [
          {"id": 3, "name": "jump 30", "x": 40, "y": 140, "point": true},
          {"id": 1, "name": "end", "x": 300, "y": 60, "point": true}]}]}]})");
    ASSERT_TRUE(RouteBot::LoadMapRoute(file, steps, error)) << error;
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].action, RouteStep::Action::Jump);
    EXPECT_EQ(steps[0].frames, 30);
    EXPECT_FLOAT_EQ(steps[0].at.x, 40.0f);
    EXPECT_FLOAT_EQ(steps[0].at.y, 20.0f);
    EXPECT_EQ(steps[1].action, RouteStep::Action::End);
    EXPECT_FLOAT_EQ(steps[1].at.y, 100.0f);

    write(R"({"height": 10, "tileheight": 16, "layers": [{"type": "objectgroup", "name": "Things", "objects": []}]})");
    EXPECT_FALSE(RouteBot::LoadMapRoute(file, steps, error));
    EXPECT_NE(error.find("no object layer named 'Route'"), std::string::npos) << error;
    write(R"({"height": 10, "tileheight": 16, "layers": [{"type": "objectgroup", "name": "Route", "objects": [
          {"id": 7, "name": "fly", "x": 1, "y": 1}]}]})");
    EXPECT_FALSE(RouteBot::LoadMapRoute(file, steps, error));
    EXPECT_NE(error.find("object 7: unknown route action 'fly'"), std::string::npos) << error;
    std::filesystem::remove(file);
}

// The command line's recording options: one map along its route needs the map; the tour variant
// runs headless.
TEST(RouteBotTest, RecordingOptions) {
    struct Case {
        std::vector<std::string> args;
        const char* error; // "" for none
        bool tour;
    };
    for (const Case& c :
         {Case{{"--scene", "maps/Level2.tmj", "--record-route", "out.json"}, "", false},
          Case{{"--record-route", "out.json"}, "--record-route needs --scene", false},
          Case{{"--record-route"}, "--record-route needs a file", false}, Case{{"--record-routes"}, "", true}}) {
        CommandLine line;
        const std::string error = CommandLine::Parse(c.args, line);
        EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error) << c.args[0];
        if (!error.empty()) continue;
        EXPECT_TRUE(line.headless) << c.args[0];
        EXPECT_EQ(line.tour, c.tour) << c.args[0];
        EXPECT_EQ(line.recordRoutes, c.tour) << c.args[0];
    }
}
