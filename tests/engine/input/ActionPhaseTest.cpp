/*
 * Plays scripted input into a headless world and checks which phases the actions report in each
 * frame. A step queues device events or presses an action, the world advances one frame, and the
 * text gathered by the log is compared with the expected line. Actions must be watched before
 * their map is enabled or input arrives, or early changes go unseen. The tests cover buttons,
 * composites, triggers, press and release points, enabling and disabling maps, pads that come and
 * go, touch, and direct presses.
 */
#include "InputWorld.h"

#include "engine/input/InputActionMap.h"

#include <gtest/gtest.h>

#include <functional>

using engine::GamepadStick;
using engine::InputActionPhase;
using engine::InputSystem;
using engine::Vector2;
using engine::testing::Harness;

namespace {
// One frame of a script. An empty expected text is a real check: the frame must report no change.
struct Step {
    const char* what;
    std::function<void(InputSystem&)> act;
    const char* expected; // phase changes of that frame
};

class ActionPhaseTest : public ::testing::Test {
protected:
    // Take empties the log, so a step sees just what was written since the step before. Changes
    // logged before Run, for example by enabling a map, would show up in the first step. A
    // mismatch does not stop the script, so one wrong step can make later ones fail too.
    void Run(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            step.act(input);
            world.Step();
            EXPECT_EQ(log.Take(), step.expected) << "after: " << step.what;
        }
    }

    // Order matters: input refers into world and must be initialized after it. Assets made in a
    // test body are destroyed before these members, so log outlives the callbacks that write to
    // it.
    Harness world{InputWorld()};
    InputSystem& input = *world.runtime().GetModule<InputSystem>();
    PhaseLog log;
};

// The helpers capture by value because the lambdas run later, inside Run. The name stays a bare
// pointer, so pass a string literal or something that lives as long.
auto Key(const char* name, bool down) {
    return [=](InputSystem& input) { input.QueueKey(name, down); };
}
auto Button(int button, bool down) {
    return [=](InputSystem& input) { input.QueueGamepadButton(button, down); };
}
auto Stick(Vector2 value) {
    return [=](InputSystem& input) { input.QueueStick(GamepadStick::Left, value); };
}
auto Trigger(float value) {
    // The true selects the right trigger; the left trigger test further down queues false.
    return [=](InputSystem& input) { input.QueueTrigger(true, value); };
}
auto Nothing() {
    return [](InputSystem&) {};
}
} // namespace

TEST_F(ActionPhaseTest, PressButtonStartsAndPerformsOnPressAndCancelsOnRelease) {
    auto controls = GameControls();
    auto& jump = *controls->FindAction("Gameplay/Jump");
    log.Watch(jump);
    controls->FindActionMap("Gameplay")->Enable();
    // Two controls drive Jump. A second press while the first is held reports nothing, and the
    // action cancels when the last held control is released, not the first.
    Run({
        {"space down", Key("space", true), "Jump:Started(1,0) Jump:Performed(1,0)"},
        {"space held", Nothing(), ""},
        {"south down too", Button(SDL_CONTROLLER_BUTTON_A, true), ""},
        {"space up, south still held", Key("space", false), ""},
        {"south up", Button(SDL_CONTROLLER_BUTTON_A, false), "Jump:Canceled(0,0)"},
        {"south down again", Button(SDL_CONTROLLER_BUTTON_A, true), "Jump:Started(1,0) Jump:Performed(1,0)"},
        {"south up again", Button(SDL_CONTROLLER_BUTTON_A, false), "Jump:Canceled(0,0)"},
    });
}

TEST_F(ActionPhaseTest, PressAndReleaseWithinOneFrameStillPresses) {
    auto controls = GameControls();
    auto& attack = *controls->FindAction("Gameplay/Attack/Fire");
    log.Watch(attack);
    controls->Enable();
    // Both events reach the same frame. Looking just at the key's state at the end of the frame
    // would show no change, so the press has to be taken from the events themselves; all three
    // phases then come out in order.
    Run({{"enter tapped inside one frame",
          [](InputSystem& i) {
              i.QueueKey("enter", true);
              i.QueueKey("enter", false);
          },
          "Attack/Fire:Started(1,0) Attack/Fire:Performed(1,0) Attack/Fire:Canceled(0,0)"}});
}

TEST_F(ActionPhaseTest, MovementCompositeFollowsTheMostActuatedSource) {
    auto controls = GameControls();
    auto& move = *controls->FindAction("Gameplay/Move");
    log.Watch(move);
    controls->FindActionMap("Gameplay")->Enable();
    // Opposite keys add up to zero, which cancels the move although both are still down. With d
    // and w the vector (1,1) is scaled to length 1, so each part is about 0.707 and is logged as
    // 0.71. A stick at full deflection ties with d at length 1, and on a tie the source that
    // already drives keeps the action.
    Run({
        {"a down", Key("a", true), "Move:Started(-1,0) Move:Performed(-1,0)"},
        {"d down: opposite keys cancel out", Key("d", true), "Move:Canceled(0,0)"},
        {"a up: d alone", Key("a", false), "Move:Started(1,0) Move:Performed(1,0)"},
        {"w down: diagonal, normalised", Key("w", true), "Move:Performed(0.71,0.71)"},
        {"w up", Key("w", false), "Move:Performed(1,0)"},
        {"stick full left as far as d: d keeps driving", Stick({-1, 0}), ""},
        {"d up: the stick drives", Key("d", false), "Move:Performed(-1,0)"},
        {"stick inside the press point reads as rest", Stick({-0.4f, 0}), "Move:Canceled(0,0)"},
        {"dpad up", Button(SDL_CONTROLLER_BUTTON_DPAD_UP, true), "Move:Started(0,1) Move:Performed(0,1)"},
        {"dpad up released", Button(SDL_CONTROLLER_BUTTON_DPAD_UP, false), "Move:Canceled(0,0)"},
    });
    EXPECT_EQ(move.ReadValue<Vector2>(), Vector2{});
}

TEST_F(ActionPhaseTest, AnalogCompositeLetsTheFurthestDeflectionWin) {
    // With mode=2 the parts keep their strength, so half a deflection gives 0.5 and not a full
    // step. The two composites compete by distance from rest: the key's 1 beats the stick's 0.5
    // whatever the direction, and the stick takes over again once the key is up.
    auto controls = ActionsFromText(R"j({"name": "A", "maps": [{"name": "M",
        "actions": [{"name": "Move", "type": "Value", "expectedControlType": "Vector2"}],
        "bindings": [
            {"name": "Keys", "path": "2DVector(mode=2)", "action": "Move", "isComposite": true},
            {"name": "left", "path": "<Keyboard>/a", "action": "Move", "isPartOfComposite": true},
            {"name": "Stick", "path": "2DVector(mode=2)", "action": "Move", "isComposite": true},
            {"name": "right", "path": "<Gamepad>/leftStick/right", "action": "Move", "isPartOfComposite": true}]}]})j");
    auto& move = *controls->FindAction("Move");
    log.Watch(move);
    // The dead zone maps 0.525 to (0.525 - 0.125) / (0.925 - 0.125) = 0.5. A stick at 0.1 lies
    // below 0.125 and reads as zero, which cancels the action.
    controls->Enable();
    // 0.525 past the dead zone of 0.125..0.925 reads 0.5.
    Run({
        {"stick half right", Stick({0.525f, 0}), "Move:Started(0.5,0) Move:Performed(0.5,0)"},
        {"a down: the key is further from rest", Key("a", true), "Move:Performed(-1,0)"},
        {"a up: back to the stick", Key("a", false), "Move:Performed(0.5,0)"},
        {"stick inside the dead zone", Stick({0.1f, 0}), "Move:Canceled(0,0)"},
    });
}

TEST_F(ActionPhaseTest, InitialStateCheckSeesControlsHeldWhenTheMapIsEnabled) {
    auto controls = GameControls();
    // Move is watched first, yet Jump is expected first below: the log follows the order in which
    // the actions report, not the order of the Watch calls.
    log.Watch(*controls->FindAction("Gameplay/Move"));
    log.Watch(*controls->FindAction("Gameplay/Jump"));
    log.Watch(*controls->FindAction("Gameplay/Attack/Fire"));
    input.QueueKey("d", true);
    input.QueueKey("space", true);
    input.QueueKey("enter", true);
    // This frame uses up the key events while the map is still disabled. Without it they would
    // still be queued at enable and would count as fresh presses, so Attack/Fire would start as
    // well.
    world.Step();
    controls->FindActionMap("Gameplay")->Enable();
    Run({
        // Move and Jump check the state at enable; Attack/Fire waits for a fresh press.
        {"first frame enabled", Nothing(),
         "Jump:Started(1,0) Jump:Performed(1,0) Move:Started(1,0) Move:Performed(1,0)"},
        {"enter released", Key("enter", false), ""},
        {"enter pressed again", Key("enter", true), "Attack/Fire:Started(1,0) Attack/Fire:Performed(1,0)"},
    });
}

TEST_F(ActionPhaseTest, DisablingAMapMidPressCancelsAndIgnoresTheRelease) {
    auto controls = GameControls();
    auto* gameplay = controls->FindActionMap("Gameplay");
    auto& jump = *controls->FindAction("Gameplay/Jump");
    log.Watch(jump);
    log.Watch(*controls->FindAction("Gameplay/Move"));
    gameplay->Enable();
    Run({
        {"space and a down",
         [](InputSystem& i) {
             i.QueueKey("space", true);
             i.QueueKey("a", true);
         },
         "Jump:Started(1,0) Jump:Performed(1,0) Move:Started(-1,0) Move:Performed(-1,0)"},
    });
    // The cancels are raised inside Disable, so the log is read at once, with no frame in between.
    gameplay->Disable();
    EXPECT_EQ(log.Take(), "Jump:Canceled(0,0) Move:Canceled(0,0)");
    EXPECT_FALSE(gameplay->enabled());
    EXPECT_EQ(jump.phase(), InputActionPhase::Disabled);
    // The actions stay silent, but the devices still follow the keys. Space ends up held again and
    // a was never released, which is why both actions start after the next Enable.
    Run({
        {"space up while disabled", Key("space", false), ""},
        {"space down while disabled", Key("space", true), ""},
    });
    gameplay->Enable();
    Run({{"enabled again with space and a held", Nothing(),
          "Jump:Started(1,0) Jump:Performed(1,0) Move:Started(-1,0) Move:Performed(-1,0)"}});
}

TEST_F(ActionPhaseTest, DisablingTheMapFromItsOwnCallbackStopsTheAction) {
    auto controls = GameControls();
    auto* gameplay = controls->FindActionMap("Gameplay");
    auto& jump = *controls->FindAction("Gameplay/Jump");
    log.Watch(jump);
    // Added after the log's own handler, so Started is already written when this one disables the
    // map. The cancel is then raised from inside the started callback, and Performed must not
    // follow.
    jump.started.Add(this, [gameplay](const engine::InputCallbackContext&) { gameplay->Disable(); });
    gameplay->Enable();
    Run({{"space down", Key("space", true), "Jump:Started(1,0) Jump:Canceled(0,0)"}});
    EXPECT_EQ(jump.phase(), InputActionPhase::Disabled);
}

TEST_F(ActionPhaseTest, TriggerPerformsAtItsPressPointAndCancelsBelowTheReleasePoint) {
    auto controls = GameControls();
    auto& dash = *controls->FindAction("Gameplay/Dash");
    log.Watch(dash);
    controls->Enable();
    // Press and release points differ so that a trigger resting near one value does not flicker.
    // The press point is 0.5 and the release point three quarters of it, 0.375. Hence 0.4 keeps a
    // pressed Dash going, while 0.45 does not press it again after a release.
    Run({
        {"trigger 0.3: below the press point", Trigger(0.3f), ""},
        {"trigger 0.5: at the press point", Trigger(0.5f), "Dash:Started(0.5,0) Dash:Performed(0.5,0)"},
        {"trigger 0.4: above the release point 0.375", Trigger(0.4f), ""},
        {"trigger 0.3: released", Trigger(0.3f), "Dash:Canceled(0,0)"},
        {"trigger 0.45: not yet pressed again", Trigger(0.45f), ""},
        {"trigger 1", Trigger(1.0f), "Dash:Started(1,0) Dash:Performed(1,0)"},
        {"trigger 0", Trigger(0.0f), "Dash:Canceled(0,0)"},
    });
}

TEST_F(ActionPhaseTest, PressPointParameterMovesThePressPoint) {
    // The release point moves with the press point: 0.75 * 0.8 = 0.6. A value of 0.65 still holds,
    // and 0.6 itself already counts as released.
    auto controls = ActionsFromText(R"j({"name": "A", "maps": [{"name": "M",
        "actions": [{"name": "Fire", "type": "Button", "expectedControlType": "Button"}],
        "bindings": [{"path": "<Gamepad>/rightTrigger", "interactions": "Press(pressPoint=0.8)", "action": "Fire"}]}]})j");
    auto& fire = *controls->FindAction("Fire");
    log.Watch(fire);
    controls->Enable();
    Run({
        {"0.7", Trigger(0.7f), ""},
        {"0.8", Trigger(0.8f), "Fire:Started(0.8,0) Fire:Performed(0.8,0)"},
        {"0.65: above 0.6", Trigger(0.65f), ""},
        {"0.6", Trigger(0.6f), "Fire:Canceled(0,0)"},
    });
}

TEST_F(ActionPhaseTest, PlainButtonStartsOnAnyActuationAndPerformsAtThePressPoint) {
    // The binding has no Press interaction, so Started and Performed can come apart: 0.2 starts
    // without performing, and going back to 0 cancels. After 0.9 has performed, falling to 0.1
    // cancels even though the trigger is not fully at rest.
    auto controls = ActionsFromText(R"j({"name": "A", "maps": [{"name": "M",
        "actions": [{"name": "Fire", "type": "Button", "expectedControlType": "Button"}],
        "bindings": [{"path": "<Gamepad>/leftTrigger", "action": "Fire"}]}]})j");
    auto& fire = *controls->FindAction("Fire");
    log.Watch(fire);
    controls->Enable();
    Run({
        {"0.2", [](InputSystem& i) { i.QueueTrigger(false, 0.2f); }, "Fire:Started(0.2,0)"},
        {"0", [](InputSystem& i) { i.QueueTrigger(false, 0.0f); }, "Fire:Canceled(0,0)"},
        {"0.9", [](InputSystem& i) { i.QueueTrigger(false, 0.9f); }, "Fire:Started(0.9,0) Fire:Performed(0.9,0)"},
        {"0.1", [](InputSystem& i) { i.QueueTrigger(false, 0.1f); }, "Fire:Canceled(0,0)"},
    });
}

TEST_F(ActionPhaseTest, UnpluggingAPadReleasesWhatItHeld) {
    auto controls = GameControls();
    log.Watch(*controls->FindAction("Gameplay/Jump"));
    controls->Enable();
    // Removing the pad counts as letting go of its buttons. When it returns under the same id, its
    // south button is up, so Jump must not start again.
    Run({
        {"pad 3 plugged in, south down",
         [](InputSystem& i) {
             i.QueueGamepadAdded(3);
             i.QueueGamepadButton(SDL_CONTROLLER_BUTTON_A, true, 3);
         },
         "Jump:Started(1,0) Jump:Performed(1,0)"},
        {"pad 3 unplugged", [](InputSystem& i) { i.QueueGamepadRemoved(3); }, "Jump:Canceled(0,0)"},
        {"pad 3 back", [](InputSystem& i) { i.QueueGamepadAdded(3); }, ""},
    });
    // The pad that came back is listed once, not next to its old entry.
    EXPECT_EQ(input.devices().gamepads().size(), 1u);
}

TEST_F(ActionPhaseTest, TouchPositionIsCurrentWhenTheContactStarts) {
    auto controls = GameControls();
    auto& contact = *controls->FindAction("Touch/PrimaryContact");
    auto& position = *controls->FindAction("Touch/PrimaryPosition");
    std::vector<Vector2> atStart, atEnd;
    // These callbacks read a different action from the one that raised them, so they depend on the
    // touch position being updated before any callback of the frame runs.
    contact.started.Add(this,
                        [&](const engine::InputCallbackContext&) { atStart.push_back(position.ReadValue<Vector2>()); });
    contact.canceled.Add(this,
                         [&](const engine::InputCallbackContext&) { atEnd.push_back(position.ReadValue<Vector2>()); });
    // The contact action comes first in the map: its callback must still see the new position.
    controls->FindActionMap("Touch")->Enable();
    input.QueueTouch(0, engine::TouchPhase::Began, {100, 200});
    world.Step();
    input.QueueTouch(1, engine::TouchPhase::Began, {500, 500}); // a second finger is not the primary
    input.QueueTouch(0, engine::TouchPhase::Moved, {140, 210});
    world.Step();
    // The end event brings its own position, and the canceled callback must see that (150,220),
    // not the (140,210) of the last move.
    input.QueueTouch(0, engine::TouchPhase::Ended, {150, 220});
    world.Step();
    ASSERT_EQ(atStart.size(), 1u);
    EXPECT_EQ(atStart[0], (Vector2{100, 200}));
    ASSERT_EQ(atEnd.size(), 1u);
    EXPECT_EQ(atEnd[0], (Vector2{150, 220}));
    // The primary touch ended though finger 1 is still down; it does not take over.
    EXPECT_FALSE(input.devices().primaryTouch().pressed);
}

TEST_F(ActionPhaseTest, ActionsCanBePressedDirectly) {
    auto controls = GameControls();
    auto& jump = *controls->FindAction("Gameplay/Jump");
    auto& move = *controls->FindAction("Gameplay/Move");
    log.Watch(jump);
    log.Watch(move);
    // The maps must be enabled for direct presses too. PressDirectly without a value acts like a
    // button and gives (1,0); it holds over later frames until ReleaseDirectly.
    controls->Enable();
    Run({
        {"jump pressed directly", [&](InputSystem&) { jump.PressDirectly(); }, "Jump:Started(1,0) Jump:Performed(1,0)"},
        {"held", Nothing(), ""},
        {"released", [&](InputSystem&) { jump.ReleaseDirectly(); }, "Jump:Canceled(0,0)"},
        {"move up directly",
         [&](InputSystem&) {
             // A given vector becomes the action's value, so Move can be driven without a device.
             move.PressDirectly({0, 1});
         },
         "Move:Started(0,1) Move:Performed(0,1)"},
        {"move released", [&](InputSystem&) { move.ReleaseDirectly(); }, "Move:Canceled(0,0)"},
    });
}
