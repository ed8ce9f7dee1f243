/*
 * Puts input components into a fresh world per test and checks what they report. Keys are queued
 * on the world's InputSystem and take effect at the next Step, so a test queues, steps, then
 * reads. From there InputManager turns axis values into button states on InputState, while
 * PlayerAgentInput turns keys into events and a movement vector. PlayerInputController is called
 * directly with a hand-built context and judged by the log.
 */
#include "engine/input/InputSystem.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"
#include "hero/input/InputManager.h"
#include "hero/input/InputState.h"
#include "hero/input/PlayerAgentInput.h"
#include "hero/input/PlayerInputController.h"
#include "interface/GameTypes.h"

#include "tests/core/CoreWorld.h"

#include <gtest/gtest.h>

using engine::InputSystem;
using engine::Vector2;
using engine::testing::Harness;

TEST(LegacyInputTest, ButtonTableCountsHoldTimeAndResetsOnRelease) {
    Harness world(CoreWorld());
    auto& state = *world.Create("Player").AddComponent<InputState>();
    auto& manager = *world.Create("Input").AddComponent<InputManager>();
    manager.inputState = &state;
    // A row holds an axis, a threshold, a button and a comparison. With "d" down Horizontal rises
    // above 0.5 and sets Right, with "a" down it falls below -0.5 and sets Left, and at rest it
    // meets neither row.
    manager.inputs = {{"Horizontal", 0.5f, Buttons::Right, Condition::GreaterThan},
                      {"Horizontal", -0.5f, Buttons::Left, Condition::LessThan}};
    auto& input = *world.runtime().GetModule<InputSystem>();
    EXPECT_FALSE(state.GetButtonValue(Buttons::A));
    EXPECT_EQ(state.GetButtonHoldTime(Buttons::A), 0.0f);
    input.QueueKey("d", true);
    world.Step(); // pressed: held, no time yet
    EXPECT_TRUE(state.GetButtonValue(Buttons::Right));
    EXPECT_FALSE(state.GetButtonValue(Buttons::Left));
    EXPECT_EQ(state.GetButtonHoldTime(Buttons::Right), 0.0f);
    // The step that saw the press added no time, so three more steps give 3/60 = 0.05 s.
    world.Step(3);
    EXPECT_NEAR(state.GetButtonHoldTime(Buttons::Right), 3.0f / 60.0f, 1e-5f);
    // Release and press land in the same step, so the axis swings from one side to the other
    // without a step at rest. Right must still lose its hold time at once.
    input.QueueKey("d", false);
    input.QueueKey("a", true);
    world.Step();
    EXPECT_FALSE(state.GetButtonValue(Buttons::Right));
    EXPECT_EQ(state.GetButtonHoldTime(Buttons::Right), 0.0f);
    EXPECT_TRUE(state.GetButtonValue(Buttons::Left));
    EXPECT_EQ(state.direction, Directions::Right); // nothing here turns the player
}

TEST(LegacyInputTest, InputStateFollowsItsOwnBodyAndClearsWhenDisabled) {
    Harness world(CoreWorld());
    engine::GameObject& player = world.Create("Player");
    auto& body = *player.AddComponent<engine::Rigidbody2D>();
    // With gravity on, the vertical speed would drift away from 4 during the steps.
    body.SetGravityScale(0.0f);
    body.SetVelocity({-3, 4});
    auto& state = *player.AddComponent<InputState>();
    EXPECT_EQ(state.body2d.Get(), &body); // taken at creation
    world.Step(2);
    EXPECT_NEAR(state.velX, -3.0f, 1e-4f);
    EXPECT_NEAR(state.velY, 4.0f, 1e-4f);
    EXPECT_NEAR(state.absVelX, 3.0f, 1e-4f);
    EXPECT_NEAR(state.absVelY, 4.0f, 1e-4f);
    state.SetEnabled(false);
    // No step runs after SetEnabled(false), so the values must be cleared by the disabling itself
    // and not by a later update.
    EXPECT_EQ(state.velX, 0.0f);
    EXPECT_EQ(state.absVelY, 0.0f);
}

TEST(LegacyInputTest, PlayerAgentInputRaisesKeysOnlyWhileTimeRunsButTheMenuAlways) {
    Harness world(CoreWorld());
    auto& agent = *world.Create("Player").AddComponent<PlayerAgentInput>();
    agent.jumpKey = engine::KeyFromName("space");
    agent.attackKey = engine::KeyFromName("enter");
    agent.weaponKey = engine::KeyFromName("q");
    agent.menuKey = engine::KeyFromName("escape");
    std::vector<std::string> events;
    std::vector<Vector2> moves;
    agent.OnJumpPressed.Add(&events, [&] { events.push_back("JumpPressed"); });
    agent.OnJumpReleased.Add(&events, [&] { events.push_back("JumpReleased"); });
    agent.OnAttack.Add(&events, [&] { events.push_back("Attack"); });
    agent.OnWeaponChange.Add(&events, [&] { events.push_back("WeaponChange"); });
    agent.OnMovement.Add(&events, [&](Vector2 v) { moves.push_back(v); });
    int menus = 0;
    agent.OnMenuKeyPressed.AddListener(&menus, [&] { ++menus; });
    auto& input = *world.runtime().GetModule<InputSystem>();

    // All five keys go down in one step, so the expected list also fixes the order in which the
    // events are raised: jump, attack, weapon change. The movement vector is not scaled to length
    // 1, as "a" and "w" together give (-1, 1).
    input.QueueKey("space", true);
    input.QueueKey("enter", true);
    input.QueueKey("q", true);
    input.QueueKey("a", true);
    input.QueueKey("w", true);
    world.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"JumpPressed", "Attack", "WeaponChange"}));
    EXPECT_EQ(agent.MovementVector, (Vector2{-1, 1}));
    input.QueueKey("space", false);
    world.Step();
    EXPECT_EQ(events.back(), "JumpReleased");

    // Emptying both lists here means that whatever they hold later came from the stopped step.
    events.clear();
    moves.clear();
    engine::Time::SetTimeScale(0.0f);
    // "space" was released before, so this is a new press that would raise a jump if time were
    // running. "a" and "w" are still held, so the empty move list shows that held movement is
    // silent too.
    input.QueueKey("space", true);
    input.QueueKey("escape", true);
    world.Step();
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(menus, 1);
}

TEST(LegacyInputTest, InputControllerLogsJumpAndFire) {
    Harness world(CoreWorld());
    auto& controller = *world.Create("Player").AddComponent<PlayerInputController>();
    engine::InputCallbackContext context;
    context.phase = engine::InputActionPhase::Performed;
    context.value = {1, 0};
    controller.OnFire(context);
    EXPECT_TRUE(world.LogContains("Player has fired"));
    // The context that logged a fire logs no jump: with the phase unchanged, x = 1 is refused and
    // x = 0.05 is accepted. The negative check has to come first, before the message is in the
    // log.
    controller.OnJump(context);
    EXPECT_FALSE(world.LogContains("Player has jumped"));
    context.value = {0.05f, 0};
    controller.OnJump(context);
    EXPECT_TRUE(world.LogContains("Player has jumped"));
    context.value = {0.25f, -0.5f};
    controller.OnMove(context);
    // The move is looked for after a step, unlike fire and jump, whose messages are checked right
    // after the call.
    world.Step();
    EXPECT_TRUE(world.LogContains("(0.25, -0.5)"));
}
