/*
 * Checks the PlayerActionsControls wrapper: its embedded asset against the content file, its named
 * maps and actions, and the way it hands input to callback objects. The callback tests register a
 * Listener on a map, enable the map, queue keys or touches and step the world. Listener records
 * the calls as text, and Take returns that text and empties the record. An expected string
 * therefore covers both the order of the calls and the absence of extra ones since the last Take.
 */
#include "hero/input/PlayerActionsControls.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/Harness.h"
#include "interface/GameTypes.h"

#include "tests/core/CoreWorld.h"

#include <gtest/gtest.h>

#include <fstream>

using engine::InputCallbackContext;
using engine::InputSystem;
using engine::testing::Harness;

namespace {
// Writes "Method:Phase" for every callback it receives.
class Listener : public PlayerActionsControls::IGameplayActions, public PlayerActionsControls::ITouchActions {
public:
    std::vector<std::string> calls;
    void OnJump(const InputCallbackContext& c) override { Note("OnJump", c); }
    void OnSwitch(const InputCallbackContext& c) override { Note("OnSwitch", c); }
    void OnSwapWeapons(const InputCallbackContext& c) override { Note("OnSwapWeapons", c); }
    void OnAttackFire(const InputCallbackContext& c) override { Note("OnAttackFire", c); }
    void OnDash(const InputCallbackContext& c) override { Note("OnDash", c); }
    void OnSkipDialogue(const InputCallbackContext& c) override { Note("OnSkipDialogue", c); }
    void OnMove(const InputCallbackContext& c) override { Note("OnMove", c); }
    void OnCrouch(const InputCallbackContext& c) override { Note("OnCrouch", c); }
    void OnClimb(const InputCallbackContext& c) override { Note("OnClimb", c); }
    void OnPrimaryContact(const InputCallbackContext& c) override { Note("OnPrimaryContact", c); }
    void OnPrimaryPosition(const InputCallbackContext& c) override { Note("OnPrimaryPosition", c); }
    // Joins the notes with single spaces and clears them, so the next call starts afresh. Gives an
    // empty string when nothing was received, which the tests use to prove silence.
    std::string Take() {
        std::string joined;
        for (const auto& call : calls) joined += (joined.empty() ? "" : " ") + call;
        calls.clear();
        return joined;
    }

private:
    void Note(const char* method, const InputCallbackContext& c) {
        calls.push_back(std::string(method) + ":" + engine::ToString(c.phase));
    }
};
} // namespace

TEST(PlayerActionsControlsTest, CarriesTheSameTextAsTheContentFile) {
    std::ifstream file(PLATFORMER_CONTENT_DIR "/input/PlayerControls.json");
    // Stops the test here if the file can't be opened, since parsing an unreadable stream would
    // throw instead of giving a clear failure.
    ASSERT_TRUE(file);
    PlayerActionsControls controls;
    // Both sides are parsed JSON, so differences in spacing or line breaks don't count, but a
    // changed value, key or array order does.
    EXPECT_EQ(controls.asset()->source(), nlohmann::json::parse(file));
}

TEST(PlayerActionsControlsTest, NamesEveryMapAndAction) {
    Harness world(CoreWorld());
    PlayerActionsControls controls;
    auto& gameplay = controls.Gameplay();
    EXPECT_EQ(gameplay.Jump().name(), "Jump");
    EXPECT_EQ(gameplay.Switch().name(), "Switch");
    // The action's own name keeps its space, and the next one its slash, though the accessor
    // can't. Lookups by text need the spelling shown here.
    EXPECT_EQ(gameplay.SwapWeapons().name(), "Swap Weapons");
    EXPECT_EQ(gameplay.AttackFire().name(), "Attack/Fire");
    EXPECT_EQ(gameplay.Dash().name(), "Dash");
    EXPECT_EQ(gameplay.SkipDialogue().name(), "Skip Dialogue");
    EXPECT_EQ(gameplay.Move().name(), "Move");
    EXPECT_EQ(gameplay.Crouch().name(), "Crouch");
    EXPECT_EQ(gameplay.Climb().name(), "Climb");
    EXPECT_EQ(controls.Touch().PrimaryContact().name(), "PrimaryContact");
    EXPECT_EQ(controls.Touch().PrimaryPosition().name(), "PrimaryPosition");
    // Nine gameplay actions and two touch actions make 11, so adding an action to the asset means
    // changing this number.
    EXPECT_EQ(controls.actions().size(), 11u);
    EXPECT_TRUE(controls.Contains(&gameplay.Dash()));
    EXPECT_EQ(controls.FindAction("Touch/PrimaryPosition"), &controls.Touch().PrimaryPosition());

    engine::InputAction* found = nullptr;
    engine::InputBinding mask;
    // The mask sets just a path. A match returns the binding's index and writes the owning action
    // to found; no match returns -1. Since 32 is a position, moving bindings around in the asset
    // can change it.
    mask.path = "<Gamepad>/rightTrigger";
    EXPECT_EQ(controls.FindBinding(mask, found), 32);
    EXPECT_EQ(found, &gameplay.Dash());
    mask.path = "<Keyboard>/x";
    EXPECT_EQ(controls.FindBinding(mask, found), -1);
    EXPECT_TRUE(controls.controlSchemes().empty());
    EXPECT_FALSE(controls.bindingMask().has_value());

    // Enabling one map leaves the other off. Enabling the whole object turns on Touch as well, and
    // disabling it also turns off the map that was enabled on its own.
    gameplay.Enable();
    EXPECT_TRUE(gameplay.enabled());
    EXPECT_FALSE(controls.Touch().enabled());
    controls.Enable();
    EXPECT_TRUE(controls.Touch().enabled());
    controls.Disable();
    EXPECT_FALSE(gameplay.enabled());
    // Has to come last, because the asset is gone afterwards and the map and action references
    // taken above depend on it.
    controls.Dispose();
    EXPECT_EQ(controls.asset(), nullptr);
}

TEST(PlayerActionsControlsTest, CallbackInstancesAreAddedOnceRemovedAndReplaced) {
    Harness world(CoreWorld());
    auto& input = *world.runtime().GetModule<InputSystem>();
    PlayerActionsControls controls;
    Listener first, second;
    controls.Gameplay().AddCallbacks(&first);
    // If the second call registered the listener again, the press below would be noted twice.
    controls.Gameplay().AddCallbacks(&first); // once only
    controls.Gameplay().Enable();
    input.QueueKey("space", true);
    world.Step();
    // A key press gives two phases within one step, Started and then Performed; Canceled waits for
    // the release.
    EXPECT_EQ(first.Take(), "OnJump:Started OnJump:Performed");
    input.QueueKey("space", false);
    world.Step();
    EXPECT_EQ(first.Take(), "OnJump:Canceled");

    // Replaces the registered listeners instead of adding to them, so first hears nothing of the
    // next key although it was not removed by hand.
    controls.Gameplay().SetCallbacks(&second);
    input.QueueKey("a", true);
    world.Step();
    EXPECT_EQ(first.Take(), "");
    EXPECT_EQ(second.Take(), "OnMove:Started OnMove:Performed");

    // "a" is still held at this point. Its release would reach second as OnMove:Canceled if the
    // removal had not worked.
    controls.Gameplay().RemoveCallbacks(&second);
    input.QueueKey("a", false);
    world.Step();
    EXPECT_EQ(second.Take(), "");

    // "s" is both a move and a crouch; "w" a move and a climb.
    controls.Gameplay().AddCallbacks(&first);
    // "a" was released before this, so the move begins anew and reports Started again. One key
    // drives two actions here, and the move is expected ahead of the crouch.
    input.QueueKey("s", true);
    world.Step();
    EXPECT_EQ(first.Take(), "OnMove:Started OnMove:Performed OnCrouch:Started OnCrouch:Performed");
}

TEST(PlayerActionsControlsTest, TouchCallbacksFollowThePrimaryTouch) {
    Harness world(CoreWorld());
    auto& input = *world.runtime().GetModule<InputSystem>();
    PlayerActionsControls controls;
    Listener listener;
    controls.Touch().AddCallbacks(&listener);
    controls.Enable();
    // The new touch gives the contact both Started and Performed, but the position just Performed.
    input.QueueTouch(0, engine::TouchPhase::Began, {10, 20});
    world.Step();
    EXPECT_EQ(listener.Take(), "OnPrimaryContact:Started OnPrimaryContact:Performed OnPrimaryPosition:Performed");
    // The finger is still down, so the contact has nothing new to report and only the position
    // does.
    input.QueueTouch(0, engine::TouchPhase::Moved, {12, 20});
    world.Step();
    EXPECT_EQ(listener.Take(), "OnPrimaryPosition:Performed");
    // The touch ends where it last was, at (12, 20), so no position call is expected beside the
    // contact's Canceled.
    input.QueueTouch(0, engine::TouchPhase::Ended, {12, 20});
    world.Step();
    EXPECT_EQ(listener.Take(), "OnPrimaryContact:Canceled");
}
