/*
 * Plays level 2 by touch and checks how the hero moves and which inputs are on. Most tests call
 * Start, which stores the choice, loads the level and lets the hero settle; they then queue
 * fingers in canvas units and step the world, since a queued touch takes effect in a step. Results
 * are read from the shared movement vector, the hero's state or his position. The last two tests
 * load the level themselves, one to compare several choices, the other to keep the replay in line
 * with its first frame.
 */
#include "tests/hero/touch/TouchWorld.h"

#include "core/data/AgentInputDataSO.h"
#include "core/events/StringGameEvent.h"
#include "engine/input/InputRecording.h"
#include "engine/input/PlayerInput.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "hero/Agent.h"
#include "hero/input/AgentInput.h"
#include "hero/states/State.h"
#include "hero/touch/AgentMobileInput.h"
#include "world/checkpoints/CheckpointCollision.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

using engine::TouchPhase;
using engine::Vector2;

namespace {
// Level 2 from the build list, as a player with the given controls starts it.
struct TouchLevel : TouchWorld {
    Agent* agent = nullptr;
    AgentMobileInput* touch = nullptr;

    void Start(const std::string& type = "mobile", const std::string& joystick = "fixed") {
        // The choice has to be on disk before the level loads, because the level decides on its
        // controls as it starts.
        if (!type.empty()) SaveChoice(type, joystick);
        ASSERT_EQ(world.LoadScene(2), "");
        world.Find("LevelEnd")->SetActive(false);
        agent = world.runtime().FindObjectOfType<Agent>();
        touch = world.runtime().FindObjectOfType<AgentMobileInput>(true);
        ASSERT_TRUE(agent && touch);
        world.Step(30); // onto the ground
    }
    // What the steering has written for the hero to read, so the dead bands are already applied;
    // it is not the raw finger offset.
    Vector2 Movement() { return agent->agentInputData->MovementVector; }
};

struct Deflection {
    Vector2 stick; // finger offset in stick radii
    Vector2 movement;
};

// A dead band, not a re-mapping: below it nothing, above it the stick's own value.
TEST_F(TouchLevel, TheStickMovesTheHeroPastItsDeadBands) {
    Start();
    // The two axes have different bands: the limit lies between 0.15 and 0.25 sideways, and
    // between 0.45 and 0.55 up and down. A value past it comes through unchanged, so 0.25 stays
    // 0.25 and does not start again from 0.
    const Deflection rows[] = {
        {{0.15f, 0.0f}, {0.0f, 0.0f}}, {{0.25f, 0.0f}, {0.25f, 0.0f}}, {{-0.25f, 0.0f}, {-0.25f, 0.0f}},
        {{0.0f, 0.45f}, {0.0f, 0.0f}}, {{0.0f, 0.55f}, {0.0f, 0.55f}}, {{0.0f, -0.55f}, {0.0f, -0.55f}},
        {{3.0f, 0.0f}, {1.0f, 0.0f}}, // pulled past the rim: full
    };
    for (const Deflection& row : rows) {
        Finger(0, TouchPhase::Began, kStick);
        // The offset is in radii of 40 units: a stick of 0.25 puts the finger 10 units to the
        // right, at {143, 52}.
        Finger(0, TouchPhase::Moved, kStick + row.stick * kStickRadius);
        world.Step();
        EXPECT_NEAR(Movement().x, row.movement.x, 1e-3f) << row.stick.x << "," << row.stick.y;
        EXPECT_NEAR(Movement().y, row.movement.y, 1e-3f) << row.stick.x << "," << row.stick.y;
        // The finger is lifted before the next row, which uses the same finger number and has to
        // begin with a stick at rest.
        Finger(0, TouchPhase::Ended, kStick);
        world.Step();
        EXPECT_EQ(Movement(), Vector2{}) << "let go";
    }
}

TEST_F(TouchLevel, OneFingerHoldsTheStickWhileAnotherJumps) {
    Start();
    const float startX = agent->transform().position().x;
    // The finger number keeps the touches apart: 0 stays on the stick throughout, 1 presses and
    // leaves the jump button. Lifting 1 must not let go of the stick.
    Finger(0, TouchPhase::Began, kStick);
    Finger(0, TouchPhase::Moved, kStick + Vector2{kStickRadius, 0.0f});
    world.Step(20);
    EXPECT_GT(agent->transform().position().x, startX + 5.0f);
    // The height taken next is the base for the jump, so it has to be measured on the ground.
    ASSERT_TRUE(agent->IsGrounded());
    const float groundY = agent->transform().position().y;
    Finger(1, TouchPhase::Began, kJump);
    world.Step(12);
    EXPECT_FALSE(agent->IsGrounded());
    EXPECT_GT(agent->transform().position().y, groundY + 10.0f);
    Finger(1, TouchPhase::Ended, kJump);
    // Measured before any step runs with the jump finger lifted, so the distance gained afterwards
    // comes from the stick finger alone.
    const float airX = agent->transform().position().x;
    world.Step(10);
    EXPECT_EQ(Movement().x, 1.0f) << "the stick finger still holds";
    EXPECT_GT(agent->transform().position().x, airX);
    Finger(0, TouchPhase::Ended, kStick);
    world.Step();
    EXPECT_EQ(Movement().x, 0.0f);
}

// The pad's down key crouches the hero; letting go of it on the ground stands the hero up again
// (the crouch state itself keeps it down under a low ceiling).
TEST_F(TouchLevel, ThePadCrouchesAndLettingGoStandsUp) {
    Start("mobile", "dpad");
    // Canvas points on two of the pad's keys: the left key lies 42 units to the left of the down
    // key and 40 above it.
    const Vector2 padDown{156.0f, 30.0f};
    const Vector2 padLeft{156.0f - 42.0f, 70.0f};
    Finger(0, TouchPhase::Began, padLeft);
    Finger(1, TouchPhase::Began, padDown);
    world.Step(10);
    EXPECT_EQ(Movement(), (Vector2{-1.0f, -1.0f}));
    EXPECT_STREQ(agent->currentState->TypeName(), "CrouchMovementState");
    ASSERT_TRUE(agent->IsGrounded());
    // Only the down finger is lifted. The y goes back to 0 while x stays -1, so the hero walks on
    // upright instead of stopping.
    Finger(1, TouchPhase::Ended, padDown);
    world.Step(10);
    EXPECT_EQ(Movement(), (Vector2{-1.0f, 0.0f}));
    EXPECT_STREQ(agent->currentState->TypeName(), "MovementState");
    Finger(0, TouchPhase::Ended, padLeft);
    world.Step();
    EXPECT_EQ(Movement(), Vector2{});
}

// A quick stroke anywhere on the screen is a swipe the hero's states hear.
TEST_F(TouchLevel, AStrokeIsASwipe) {
    Start();
    std::vector<std::string> heard;
    auto* channel = world.runtime().assets.Load<StringGameEvent>("events/Swipe.json");
    auto& listener = world.Create("Ear");
    auto* ear = listener.AddComponent<StringGameEventListener>();
    ear->Event = channel;
    // The component was already live when its Event was set. Switching the object off and on
    // enables it again, this time with the channel in place.
    listener.SetActive(false);
    listener.SetActive(true);
    ear->StringEvent.AddListener(this, [&](const std::string& word) { heard.push_back(word); });
    // Canvas y grows upwards, so going from 260 to 200 is a stroke of 60 units straight down. It
    // runs mid-screen, away from the stick and the jump button, and the steps in between give it a
    // duration.
    Finger(3, TouchPhase::Began, {320, 260});
    world.Step(3);
    Finger(3, TouchPhase::Moved, {320, 200});
    world.Step(3);
    Finger(3, TouchPhase::Ended, {320, 200});
    world.Step();
    EXPECT_EQ(heard, std::vector<std::string>{"down"});
}

struct Choice {
    const char* type;
    bool touchShown;
    bool keysOn;
};

// On this desktop the touch set shows only when the options chose touch; the keys then rest.
TEST_F(TouchLevel, TheChosenControlsDecideWhatSteers) {
    // "keyboard" is not a type the controls know, so it ends like the desktop default: keys on,
    // touch set hidden.
    const Choice rows[] = {
        {"", false, true}, {"gamepad", false, true}, {"mobile", true, false}, {"keyboard", false, true}};
    for (const Choice& row : rows) {
        SCOPED_TRACE(row.type);
        // Clears the record of the row before, so that a row without a type really starts with no
        // file.
        std::filesystem::remove(File("controls.data"));
        if (*row.type) SaveChoice(row.type, "fixed");
        ASSERT_EQ(world.LoadScene(2), "");
        world.Step(2);
        auto* hero = world.runtime().FindObjectOfType<AgentInput>(true);
        auto* steering = world.runtime().FindObjectOfType<AgentMobileInput>(true);
        ASSERT_TRUE(hero && steering);
        EXPECT_EQ(world.Find("FixedJoystickContainer") != nullptr, row.touchShown);
        EXPECT_EQ(world.Find("ActionButtonsContainer") != nullptr, row.touchShown);
        EXPECT_EQ(hero->enabled(), row.keysOn);
        EXPECT_EQ(hero->GetComponent<engine::PlayerInput>()->enabled(), row.keysOn);
        // Keys and touch steering are opposites in each row, so the hero is left neither with two
        // inputs nor with none.
        EXPECT_EQ(steering->enabled(), !row.keysOn);
    }
}

// The committed touch run (content/recordings/make_touch_recording.py turns the level's keyboard
// route into fingers on the stick and the buttons) reaches the level's first checkpoint.
TEST_F(TouchLevel, TheRecordedTouchRunReachesTheFirstCheckpoint) {
    SaveChoice("mobile", "fixed");
    const auto& scenes = world.runtime().project.scenes;
    auto level = std::find_if(scenes.begin(), scenes.end(), [](const auto& scene) { return scene.index == 2; });
    ASSERT_NE(level, scenes.end());
    const std::string name = std::filesystem::path(level->path).filename().string();
    // Cuts at the first dot, so a name such as "X.scene.json" gives "X"; path::stem() would drop
    // the last ending only and leave "X.scene".
    const std::string stem = name.substr(0, name.find('.'));
    engine::InputRecording recording;
    std::string error;
    ASSERT_TRUE(engine::InputRecording::Load(
        std::string(PLATFORMER_CONTENT_DIR) + "/recordings/" + stem + ".touch.replay.json", recording, error))
        << error;
    ASSERT_EQ(world.LoadScene(2), "");
    CheckpointCollision* first = nullptr;
    for (auto* checkpoint : world.runtime().FindObjectsOfType<CheckpointCollision>()) {
        // The first checkpoint is the one furthest to the left, whatever order the search returns
        // them in.
        if (!first || checkpoint->transform().position().x < first->transform().position().x) first = checkpoint;
    }
    ASSERT_NE(first, nullptr);
    auto* hero = world.runtime().FindObjectOfType<Agent>();
    // Level recordings start after the level's first frame.
    world.Step();
    // Has to follow the step above and come before the first replayed one, or the recorded touches
    // would fall on the wrong frames.
    engine::InputReplay::AlignStart(world.runtime(), recording.seed);
    engine::InputReplay replay(recording);
    // The checkpoint is asked first, so no input is played once it is reached. If the recording
    // runs out before that, the loop ends and the check below reports where the hero stood.
    while (!first->checkpointActive() && replay.Step(world.runtime())) {
    }
    EXPECT_TRUE(first->checkpointActive()) << "the hero stopped at x=" << hero->transform().position().x;
    EXPECT_TRUE(world.runtime().FindObjectOfType<AgentInput>(true)->enabled() == false) << "touch alone steered";
}
} // namespace
