/*
 * Drives the hero's input component with simulated keys, pad buttons, triggers and sticks, and
 * checks the events and movement that come out. Queued input takes effect when the world steps,
 * where the player-input component's actions call into AgentInput, so a test queues, steps and
 * then checks. The fixture records button events by name and movement vectors in a separate list.
 * Movement also shows in the component's own vector and in its data asset, and the two can differ
 * while the game is paused. Some tests skip the devices and call the component's methods directly.
 */
#include "hero/input/AgentInput.h"
#include "core/data/AgentInputDataSO.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInput.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"
#include "interface/GameTypes.h"

#include "tests/core/CoreWorld.h"
#include <SDL2/SDL_gamecontroller.h>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

using engine::GamepadStick;
using engine::InputSystem;
using engine::Vector2;
using engine::testing::Harness;

namespace {
// The hero's input object: AgentInput fed by a player-input component playing "PlayerControls".
class AgentInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scene lives with the tests; its actions asset is the game's own.
        ASSERT_EQ(world.LoadScene("../tests/hero/input/data/AgentInput.scene.json"), "");
        agent = world.Find<AgentInput>("Hero");
        ASSERT_NE(agent, nullptr);
        ASSERT_NE(agent->agentInputData, nullptr);
        // Builds one callback per event, which appends that event's name. The names are string
        // literals, so keeping only the pointer is enough.
        auto record = [this](const char* name) { return [this, name] { events.push_back(name); }; };
        agent->OnAttack.Add(this, record("OnAttack"));
        agent->OnJumpPressed.Add(this, record("OnJumpPressed"));
        agent->OnJumpReleased.Add(this, record("OnJumpReleased"));
        agent->OnWeaponChange.Add(this, record("OnWeaponChange"));
        agent->OnSwitchPress.Add(this, record("OnSwitchPress"));
        agent->OnDashPress.Add(this, record("OnDashPress"));
        agent->OnSkipTextPress.Add(this, record("OnSkipTextPress"));
        // Kept apart from the named events because movement is raised by the per-frame step as
        // well, without any new input, and would flood a list meant for single presses.
        agent->OnMovement.Add(this, [this](Vector2 v) { movements.push_back(v); });
    }

    // Joins the names in the order they were raised and empties the list, so each check sees only
    // what happened since the last one. A press and release of jump between two calls gives
    // "OnJumpPressed OnJumpReleased".
    std::string TakeEvents() {
        std::string joined;
        for (const auto& e : events) joined += (joined.empty() ? "" : " ") + e;
        events.clear();
        return joined;
    }

    // Declared before the world: tearing the world down still raises releases into them.
    std::vector<std::string> events;
    std::vector<Vector2> movements;
    Harness world{CoreWorld()};
    // Initialized from the world, so it has to be declared after it.
    InputSystem& input = *world.runtime().GetModule<InputSystem>();
    AgentInput* agent = nullptr;
};

// A single function serves both directions: true presses the control and false lets it go. The
// jump rows also name an event for the release.
struct ButtonRow {
    const char* binding;
    std::function<void(InputSystem&, bool)> press;
    const char* onPress;
    const char* onRelease;
};

// This factory and the ones below capture by value, because the rows call the returned function
// after the factory has returned.
auto KeyPress(const char* key) {
    return [=](InputSystem& i, bool down) { i.QueueKey(key, down); };
}
auto PadPress(int button) {
    return [=](InputSystem& i, bool down) { i.QueueGamepadButton(button, down); };
}
// A trigger is an analogue control, so a press is full travel and a release is 0.
auto TriggerPress(bool right) {
    return [=](InputSystem& i, bool down) { i.QueueTrigger(right, down ? 1.0f : 0.0f); };
}

struct MoveRow {
    const char* binding;
    std::function<void(InputSystem&, bool)> hold;
    Vector2 expected;
};

// Letting go puts the stick back in the centre, as a zero vector.
auto StickHold(Vector2 direction) {
    return [=](InputSystem& i, bool down) { i.QueueStick(GamepadStick::Left, down ? direction : Vector2{}); };
}
} // namespace

TEST_F(AgentInputTest, EveryButtonBindingRaisesItsEvent) {
    const std::vector<ButtonRow> rows{
        {"<Keyboard>/space", KeyPress("space"), "OnJumpPressed", "OnJumpReleased"},
        {"<Gamepad>/buttonSouth", PadPress(SDL_CONTROLLER_BUTTON_A), "OnJumpPressed", "OnJumpReleased"},
        {"<Keyboard>/enter", KeyPress("enter"), "OnAttack", ""},
        {"<Gamepad>/buttonWest", PadPress(SDL_CONTROLLER_BUTTON_X), "OnAttack", ""},
        {"<Keyboard>/c", KeyPress("c"), "OnSwitchPress", ""},
        {"<Gamepad>/buttonEast", PadPress(SDL_CONTROLLER_BUTTON_B), "OnSwitchPress", ""},
        {"<Keyboard>/q", KeyPress("q"), "OnWeaponChange", ""},
        {"<Gamepad>/buttonNorth", PadPress(SDL_CONTROLLER_BUTTON_Y), "OnWeaponChange", ""},
        {"<Keyboard>/shift (left)", KeyPress("leftShift"), "OnDashPress", ""},
        {"<Keyboard>/shift (right)", KeyPress("rightShift"), "OnDashPress", ""},
        {"<Gamepad>/rightTrigger", TriggerPress(true), "OnDashPress", ""},
        {"<Keyboard>/f", KeyPress("f"), "OnSkipTextPress", ""},
        {"<Gamepad>/leftTrigger", TriggerPress(false), "OnSkipTextPress", ""},
        // The component's own actions, bound in the scene.
        {"weaponSwapAction <Keyboard>/tab", KeyPress("tab"), "OnWeaponChange", ""},
    };
    // All rows share one world, so each control is let go before the next row begins. Space and
    // the pad's south button, for example, raise the same jump events.
    for (const ButtonRow& row : rows) {
        row.press(input, true);
        world.Step();
        EXPECT_EQ(TakeEvents(), row.onPress) << row.binding << " pressed";
        // Steps again with no new input: a held button must not repeat its event.
        world.Step();
        EXPECT_EQ(TakeEvents(), "") << row.binding << " held";
        row.press(input, false);
        world.Step();
        EXPECT_EQ(TakeEvents(), row.onRelease) << row.binding << " released";
    }
}

TEST_F(AgentInputTest, EveryMovementBindingDrivesTheMovementVector) {
    const std::vector<MoveRow> rows{
        {"<Keyboard>/a", KeyPress("a"), {-1, 0}},
        {"<Keyboard>/d", KeyPress("d"), {1, 0}},
        {"<Keyboard>/s", KeyPress("s"), {0, -1}},
        {"<Keyboard>/w", KeyPress("w"), {0, 1}},
        {"<Gamepad>/leftStick/left", StickHold({-1, 0}), {-1, 0}},
        {"<Gamepad>/leftStick/right", StickHold({1, 0}), {1, 0}},
        {"<Gamepad>/leftStick/down", StickHold({0, -1}), {0, -1}},
        {"<Gamepad>/leftStick/up", StickHold({0, 1}), {0, 1}},
        {"<Gamepad>/dpad/left", PadPress(SDL_CONTROLLER_BUTTON_DPAD_LEFT), {-1, 0}},
        {"<Gamepad>/dpad/right", PadPress(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), {1, 0}},
        {"<Gamepad>/dpad/down", PadPress(SDL_CONTROLLER_BUTTON_DPAD_DOWN), {0, -1}},
        {"<Gamepad>/dpad/up", PadPress(SDL_CONTROLLER_BUTTON_DPAD_UP), {0, 1}},
    };
    // The same direction is expected in three places: the component's vector, the latest movement
    // event and the shared data asset. After the release both stored vectors must be back at zero.
    for (const MoveRow& row : rows) {
        row.hold(input, true);
        world.Step();
        EXPECT_EQ(agent->MovementVector, row.expected) << row.binding;
        // Calling back() on an empty vector is undefined, so the test stops here if no movement
        // arrived.
        ASSERT_FALSE(movements.empty());
        EXPECT_EQ(movements.back(), row.expected) << row.binding;
        EXPECT_EQ(agent->agentInputData->MovementVector, row.expected) << row.binding;
        row.hold(input, false);
        world.Step();
        EXPECT_EQ(agent->MovementVector, Vector2{}) << row.binding << " released";
        EXPECT_EQ(agent->agentInputData->MovementVector, Vector2{}) << row.binding << " released";
    }
    // No movement control may raise a button event as well.
    EXPECT_EQ(TakeEvents(), "");
}

// Reads the two actions directly from the player-input component, so the values checked are those
// of the bindings themselves, before AgentInput does anything with them.
TEST_F(AgentInputTest, CrouchAndClimbCompositesKeepTheirStoredParts) {
    auto* player = world.Find<engine::PlayerInput>("Hero");
    auto& crouch = *player->playerActions()->FindAction("Gameplay/Crouch");
    auto& climb = *player->playerActions()->FindAction("Gameplay/Climb");
    const std::vector<std::tuple<const char*, std::function<void(InputSystem&, bool)>, engine::InputAction*, Vector2>>
        rows{
            {"<Keyboard>/s crouches", KeyPress("s"), &crouch, {0, -1}},
            {"<Gamepad>/leftStick/down crouches", StickHold({0, -1}), &crouch, {0, -1}},
            // The keyboard part of the climb composite is stored as "down".
            {"<Keyboard>/w climbs as down", KeyPress("w"), &climb, {0, -1}},
            {"<Gamepad>/leftStick/up climbs", StickHold({0, 1}), &climb, {0, 1}},
        };
    // Each control is released before the next row, so that it adds nothing to the next value
    // read.
    for (const auto& [what, hold, action, expected] : rows) {
        hold(input, true);
        world.Step();
        EXPECT_EQ(action->ReadValue<Vector2>(), expected) << what;
        hold(input, false);
        world.Step();
    }
    // "w" still moves the hero up.
    input.QueueKey("w", true);
    // One key feeds two actions with opposite signs: "w" gives (0, -1) on the climb action above
    // and (0, 1) as movement here.
    world.Step();
    EXPECT_EQ(agent->MovementVector, (Vector2{0, 1}));
}

TEST_F(AgentInputTest, PausedGameKeepsTheMovementButStillRaisesButtons) {
    agent->agentInputData->MovementVector = {};
    // The time scale is static and outlives this world, so it is set back to 1 further down. While
    // it is 0, the key callback still updates the component's own vector, but neither the movement
    // event nor the data asset follows.
    engine::Time::SetTimeScale(0.0f);
    input.QueueKey("d", true);
    world.Step();
    EXPECT_TRUE(movements.empty());
    EXPECT_EQ(agent->agentInputData->MovementVector, Vector2{});
    EXPECT_EQ(agent->MovementVector, (Vector2{1, 0})); // the callback still ran
    input.QueueKey("space", true);
    world.Step();
    EXPECT_EQ(TakeEvents(), "OnJumpPressed");
    EXPECT_TRUE(movements.empty());
    engine::Time::SetTimeScale(1.0f);
    // No key changes here. The "d" held since the pause is delivered by the first running step, as
    // exactly one movement event of (1, 0).
    world.Step();
    ASSERT_EQ(movements.size(), 1u);
    EXPECT_EQ(movements[0], (Vector2{1, 0}));
    EXPECT_EQ(agent->agentInputData->MovementVector, (Vector2{1, 0}));
}

TEST_F(AgentInputTest, AJumpThatOnlyStartedRaisesNeitherJumpEvent) {
    // Calls the jump callback by hand to choose the phases. Started then Canceled raises nothing,
    // while Performed then Canceled raises both events, so a release is reported only after a
    // press that was performed.
    engine::InputCallbackContext context;
    context.phase = engine::InputActionPhase::Started;
    agent->GetJumpVector(context);
    context.phase = engine::InputActionPhase::Canceled;
    agent->GetJumpVector(context);
    EXPECT_EQ(TakeEvents(), "");
    context.phase = engine::InputActionPhase::Performed;
    agent->GetJumpVector(context);
    context.phase = engine::InputActionPhase::Canceled;
    agent->GetJumpVector(context);
    EXPECT_EQ(TakeEvents(), "OnJumpPressed OnJumpReleased");
}

TEST_F(AgentInputTest, DisablingZeroesTheMovementSoNoStaleDirectionReturns) {
    input.QueueKey("a", true);
    world.Step();
    EXPECT_EQ(agent->MovementVector, (Vector2{-1, 0}));
    agent->SetEnabled(false);
    EXPECT_EQ(agent->MovementVector, Vector2{});
    // Emptied after the component is switched off, so anything found later was raised while it was
    // disabled.
    movements.clear();
    world.Step();
    EXPECT_TRUE(movements.empty()); // no per-frame step while disabled
    // The component's own actions are off while it is.
    input.QueueKey("tab", true);
    // Tab is bound to the weapon swap and escape to the menu. Both are pressed while the component
    // is disabled and must have no effect.
    input.QueueKey("escape", true);
    world.Step();
    EXPECT_EQ(TakeEvents(), "");
    EXPECT_NE(world.Find("Menu"), nullptr); // the menu response did not run
    input.QueueKey("a", false);
    world.Step();
    // The "a" key was let go while the component was off, so the first movement after enabling
    // must be zero and not the old (-1, 0).
    agent->SetEnabled(true);
    world.Step();
    ASSERT_FALSE(movements.empty());
    EXPECT_EQ(movements.back(), Vector2{});
}

TEST_F(AgentInputTest, AJumpPressedBeforeDisablingIsNotReleasedAfterReenabling) {
    input.QueueKey("space", true);
    world.Step();
    EXPECT_EQ(TakeEvents(), "OnJumpPressed");
    // Switching the component off forgets the pending jump press. Space is still down at this
    // point, yet letting it go later must not raise a release.
    agent->SetEnabled(false);
    agent->SetEnabled(true);
    input.QueueKey("space", false);
    world.Step();
    EXPECT_EQ(TakeEvents(), "");
}

TEST_F(AgentInputTest, MenuActionInvokesTheSceneResponseAndTouchButtonsRaiseAtOnce) {
    ASSERT_NE(world.Find("Menu"), nullptr);
    input.QueueKey("escape", true);
    world.Step();
    EXPECT_EQ(world.Find("Menu"), nullptr); // the response deactivated it

    agent->SetEnabled(false); // the touch entry points work whatever the component's state
    agent->OnJumpPressedMobile();
    agent->OnJumpReleasedMobile();
    agent->OnAttackMobile();
    agent->OnDashMobile();
    agent->OnWeaponSwitchMobile();
    // No step lies between the calls and this check, so the touch methods have to raise their
    // events immediately and in the order called.
    EXPECT_EQ(TakeEvents(), "OnJumpPressed OnJumpReleased OnAttack OnDashPress OnWeaponChange");
    // The vector is stored as given, not scaled to unit length: (0.5, -1) is about 1.12 long.
    agent->MobileMovement({0.5f, -1});
    EXPECT_EQ(agent->MovementVector, (Vector2{0.5f, -1}));
    agent->ResetMovementVector();
    EXPECT_EQ(agent->MovementVector, Vector2{});
}
