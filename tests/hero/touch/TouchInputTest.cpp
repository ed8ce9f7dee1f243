/*
 * Tests the touch input components on objects built in code, with no level loaded. Pad button
 * calls become a movement vector, the stored choice picks stick or pad, a stroke's start and end
 * become a swipe word, and the chosen type switches inputs on and off. The PadInput tests share
 * one AgentMobileInput wired up by Build, and call SaveChoice first so that the component comes up
 * with the choice already on disk. The TouchWorld tests make their own objects.
 */
#include "tests/hero/touch/TouchWorld.h"

#include "core/data/AgentInputDataSO.h"
#include "core/data/GameManagerDataSO.h"
#include "engine/input/PlayerInput.h"
#include "engine/object/GameObject.h"
#include "hero/input/AgentInput.h"
#include "hero/touch/AgentControlsManager.h"
#include "hero/touch/AgentMobileInput.h"
#include "hero/touch/SwipeDetection.h"
#include "hero/touch/TouchManager.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

using engine::Vector2;

namespace {
// The touch steering built in code, driven through its direction-pad entry points.
struct PadInput : TouchWorld {
    AgentInputDataSO* data = Make<AgentInputDataSO>("AgentInputData");
    GameManagerDataSO* game = Make<GameManagerDataSO>("GameData");
    engine::GameObject& pad = world.Create("Pad");
    AgentMobileInput* touch = nullptr;
    std::vector<Vector2> raised;

    // The holder is inactive while the data, the pad and the listener are set, so the component
    // wakes with everything in place; the step then runs its first frame. Each call makes a new
    // holder and points touch at it, while earlier ones stay in the world.
    void Build(bool withPad = true) {
        engine::GameObject& holder = world.Create("Touch");
        holder.SetActive(false);
        touch = holder.AddComponent<AgentMobileInput>();
        touch->agentInputData = data;
        touch->gameData = game;
        if (withPad) touch->directionalPad = &pad;
        touch->OnMovement.Add(this, [this](Vector2 v) { raised.push_back(v); });
        holder.SetActive(true);
        world.Step();
    }
};

// The steps are letters of the table in the test: a capital presses a button, the small letter
// lets go of it.
struct PadRow {
    const char* steps;
    Vector2 movement;
};

// Each pad button sets its own axis and keeps the other.
TEST_F(PadInput, PadButtonsSetOneAxisAndKeepTheOther) {
    SaveChoice("mobile", "dpad");
    Build();
    const std::map<char, std::function<void()>> press = {
        {'L', [&] { touch->WalkLeft(); }},     {'l', [&] { touch->StopWalkLeft(); }},
        {'R', [&] { touch->WalkRight(); }},    {'r', [&] { touch->StopWalkRight(); }},
        {'C', [&] { touch->CrouchMobile(); }}, {'c', [&] { touch->StopCrouchMobile(); }},
        {'U', [&] { touch->ClimbMobile(); }},  {'u', [&] { touch->StopClimbMobile(); }},
    };
    // Traced for "LCl": left gives {-1, 0}, crouch {-1, -1}, and letting go of left clears x
    // alone, {0, -1}. In "LR" the later press replaces the axis, so x is 1 and not the sum 0.
    const PadRow rows[] = {{"L", {-1, 0}}, {"LC", {-1, -1}}, {"LCc", {-1, 0}}, {"LCl", {0, -1}},
                           {"RU", {1, 1}}, {"RUu", {1, 0}},  {"RUr", {0, 1}},  {"LR", {1, 0}}};
    for (const PadRow& row : rows) {
        // One stop for each axis brings the vector back to rest. Without it "LR" would keep the y
        // of 1 that "RUr" leaves behind.
        touch->StopWalkLeft();
        touch->StopClimbMobile();
        for (const char* step = row.steps; *step; ++step) press.at (*step)();
        EXPECT_EQ(touch->MovementVector(), row.movement) << row.steps;
        EXPECT_EQ(data->MovementVector, row.movement) << row.steps;
        // Drops whatever was raised by the calls so far, so that the count below belongs to this
        // one step.
        raised.clear();
        world.Step();
        ASSERT_EQ(raised.size(), 1u);
        EXPECT_EQ(raised.back(), row.movement) << "raised each frame while the pad steers";
    }
    EXPECT_TRUE(pad.activeSelf());
    EXPECT_FALSE(touch->ActivateJoystick());
}

struct Stored {
    const char* controls;
    const char* joystick;
    bool joystickSteers;
};

TEST_F(PadInput, TheStoredChoicePicksTheSteering) {
    // A stored stick counts only when the type allows it: "gamepad" with "fixed" leaves the stick
    // idle.
    const Stored rows[] = {{"mobile", "fixed", true},
                           {"mobile", "dynamic", true},
                           {"mobile", "dpad", false},
                           {"gamepad", "fixed", false},
                           {"", "", true}};
    for (const Stored& row : rows) {
        SaveChoice(row.controls, row.joystick);
        Build();
        EXPECT_EQ(touch->ActivateJoystick(), row.joystickSteers) << row.controls << "/" << row.joystick;
    }
}

TEST_F(PadInput, AMissingPadIsWarnedOfOnlyWithDebugWarnings) {
    // The pad is chosen but not assigned, and the stick keeps steering in both rows; the flag
    // decides about the log line alone. The silent row runs first, so no earlier row can have
    // logged the text it must not find.
    for (bool warnings : {false, true}) {
        game->EnableDebugWarnings = warnings;
        SaveChoice("mobile", "dpad");
        Build(false);
        EXPECT_TRUE(touch->ActivateJoystick()) << "nothing changed";
        EXPECT_EQ(world.LogContains("-- Directional Pad Missing on AgentMobileInput --"), warnings);
    }
}

struct Stroke {
    Vector2 end;
    float seconds;
    const char* word; // empty: no swipe
};

TEST_F(TouchWorld, StrokesBecomeSwipeWords) {
    engine::GameObject& holder = world.Create("Swipes");
    holder.AddComponent<TouchManager>();
    auto* swipes = holder.AddComponent<SwipeDetection>();
    std::vector<std::string> heard;
    swipes->onSwipe.AddListener(this, [&](std::string word) { heard.push_back(word); });
    // The rows sit close to the limits. A length of 0.2 counts and 0.19 does not; 1.0 second
    // counts and 1.2 does not, however long the stroke. As unit vectors, {1, 0.45} has an x of
    // about 0.91 and is still "right", while {1, 0.5} has about 0.89 and is nothing.
    const Stroke rows[] = {{{0.0f, 0.5f}, 0.3f, "up"},    {{0.0f, -0.5f}, 0.3f, "down"}, {{-0.5f, 0.0f}, 0.3f, "left"},
                           {{0.2f, 0.0f}, 0.3f, "right"}, {{0.19f, 0.0f}, 0.3f, ""},     {{3.0f, 0.0f}, 1.2f, ""},
                           {{0.0f, 2.0f}, 1.0f, "up"},    {{1.0f, 1.0f}, 0.3f, ""},      {{1.0f, 0.45f}, 0.3f, "right"},
                           {{1.0f, 0.5f}, 0.3f, ""}};
    for (const Stroke& row : rows) {
        heard.clear();
        // Starting at 2 seconds instead of 0 shows that the duration is the difference of the two
        // times: an end at 2.3 taken alone would be over the limit.
        swipes->SwipeStart({0.0f, 0.0f}, 2.0f);
        swipes->SwipeEnd(row.end, 2.0f + row.seconds);
        const std::vector<std::string> expected =
            *row.word ? std::vector<std::string>{row.word} : std::vector<std::string>{};
        EXPECT_EQ(heard, expected) << row.end.x << "," << row.end.y << " in " << row.seconds;
    }
}

struct Type {
    const char* chosen;
    const char* stored; // null: no controls file
    bool keys;
};

// The chosen type switches the keys or the touch steering on; a type that names none falls back
// to the stored one, then to this desktop's default, the keys.
TEST_F(TouchWorld, TheControlTypeSwitchesTheInputs) {
    // A valid choice wins over the file, as in "gamepad" over a stored "mobile". The file is asked
    // when the choice is unknown: "fancy" with "gamepad" stored gives the keys.
    const Type rows[] = {{"mobile", nullptr, false}, {"gamepad", "mobile", true}, {"", "mobile", false},
                         {"fancy", "gamepad", true}, {"", nullptr, true},         {"fancy", "fancy", true}};
    for (const Type& row : rows) {
        std::filesystem::remove(File("controls.data"));
        if (row.stored) SaveChoice(row.stored, "fixed");
        engine::GameObject& hero = world.Create("Hero");
        auto* keys = hero.AddComponent<AgentInput>();
        auto* player = hero.AddComponent<engine::PlayerInput>();
        engine::GameObject& holder = world.Create("Controls");
        holder.SetActive(false);
        auto* steering = holder.AddComponent<AgentMobileInput>();
        auto* manager = holder.AddComponent<AgentControlsManager>();
        manager->agentInput = keys;
        manager->agentMobileInput = steering;
        manager->playerInput = player;
        manager->controlsType.Variable = Make<StringVariable>("Chosen");
        manager->controlsType.Variable->SetValue(row.chosen);
        // Fixed here so that the last fallback is the keys on whatever machine the test runs.
        manager->platform = engine::RuntimePlatform::LinuxPlayer;
        holder.SetActive(true);
        world.Step();
        EXPECT_FALSE(keys->enabled() || steering->enabled() || player->enabled()) << "off until asked";
        manager->ActivateControls(true);
        EXPECT_EQ(keys->enabled(), row.keys) << row.chosen;
        EXPECT_EQ(player->enabled(), row.keys) << row.chosen;
        EXPECT_EQ(steering->enabled(), !row.keys) << row.chosen;
        // True means that a sequence is running, so it turns the inputs off, the opposite of
        // ActivateControls(true).
        manager->ToggleSequenceEventControls(true);
        EXPECT_FALSE(keys->enabled() || steering->enabled() || player->enabled()) << "a sequence takes control";
        // Both objects go before the next row builds its own, so two heroes are never set up side
        // by side.
        world.runtime().Destroy(&hero);
        world.runtime().Destroy(&holder);
        world.Step();
    }
}
} // namespace
