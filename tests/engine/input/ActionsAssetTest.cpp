/*
 * Checks how input action assets are read, copied, and used by players in a scene. Small JSON
 * texts with one fault each go through the loader, which must return no asset and an error that
 * names the file and the place in the JSON. Other tests load a project asset through the asset
 * store, clone assets, and load scenes where players work on their own copies and pass phases to a
 * probe. The last one reads a single action that belongs to no map.
 */
#include "InputWorld.h"

#include "engine/input/PlayerInput.h"
#include "engine/reflection/LoadContext.h"
#include "engine/reflection/LoadError.h"

#include <gtest/gtest.h>

#include <fstream>

using engine::InputActionAsset;
using engine::testing::Harness;

namespace {
// One map around the given actions and bindings.
std::string Asset(const std::string& actions, const std::string& bindings) {
    // The pieces are pasted in as they are, so a caller with several entries puts the commas in
    // itself, and an empty string gives an empty list. With one map, error places in the entries
    // start with /maps/0.
    return R"j({"name": "Broken", "version": 1, "maps": [{"name": "Play", "actions": [)j" + actions +
           R"j(], "bindings": [)j" + bindings + "]}]}";
}
// A valid button action and, below it, a valid vector action. Cases that test bindings use them so
// that the binding is the one thing wrong.
const std::string kJump = R"j({"name": "Jump", "type": "Button", "expectedControlType": "Button"})j";
const std::string kMove = R"j({"name": "Move", "type": "Value", "expectedControlType": "Vector2"})j";
} // namespace

TEST(ActionsAssetTest, GameControlsHoldBothMapsAndTheWholeBindingTable) {
    auto controls = GameControls();
    EXPECT_EQ(controls->name(), "PlayerControls");
    ASSERT_EQ(controls->actionMaps().size(), 2u);
    auto* gameplay = controls->FindActionMap("Gameplay");
    ASSERT_NE(gameplay, nullptr);
    std::vector<std::string> names;
    for (const auto& action : gameplay->actions()) names.push_back(action->name());
    // The order counts here as well as the names. Note that "Attack/Fire" is a single action name
    // with a slash in it, not a map and an action.
    EXPECT_EQ(names, (std::vector<std::string>{"Jump", "Switch", "Swap Weapons", "Attack/Fire", "Dash", "Skip Dialogue",
                                               "Move", "Crouch", "Climb"}));
    EXPECT_EQ(gameplay->bindings().size(), 35u);
    // This flag decides whether a control already held at enable starts the action at once. Jump
    // has it; Dash waits for a fresh press.
    EXPECT_TRUE(controls->FindAction("Gameplay/Jump")->initialStateCheck);
    EXPECT_FALSE(controls->FindAction("Gameplay/Dash")->initialStateCheck);
    // "Attack/Fire" is found by its map path and by its own name.
    EXPECT_EQ(controls->FindAction("Gameplay/Attack/Fire"), controls->FindAction("Attack/Fire"));
    // The movement keys together count as one source, so this number is smaller than the number of
    // bindings behind Move.
    EXPECT_EQ(gameplay->FindAction("Move")->sources().size(), 3u); // keys, stick, d-pad
    auto* touch = controls->FindActionMap("Touch");
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->FindAction("PrimaryContact")->type, engine::InputActionType::PassThrough);
    EXPECT_TRUE(controls->controlSchemes.empty());
}

TEST(ActionsAssetTest, CopiesAreIndependent) {
    Harness world(InputWorld());
    auto controls = GameControls();
    auto copy = controls->Clone();
    copy->Enable();
    EXPECT_TRUE(copy->enabled());
    EXPECT_FALSE(controls->enabled());
    // Contains goes by identity, not by name: both assets have a Jump, but the copy's Jump is a
    // different object.
    EXPECT_FALSE(controls->Contains(copy->FindAction("Jump")));
    EXPECT_TRUE(copy->Contains(copy->FindAction("Jump")));
}

TEST(ActionsAssetTest, BadEntriesAreLoadErrorsNamingFileAndEntry) {
    // The expected text may be just part of the message, so a case can leave out the file name or
    // the ending.
    struct Case {
        const char* what;
        std::string text;
        const char* expected;
    };
    // Places are written as paths into the JSON, counted from 0: the misnamed part "north" is the
    // second binding, so its error points to /maps/0/bindings/1/name. Faults of a whole entry stop
    // at the entry, as with the second Jump at /maps/0/actions/1. Keep one fault per text, or
    // another error may be reported first.
    const std::vector<Case> cases{
        {"malformed JSON", "{\"name\": \"Broken\", \"maps\": [", "test.inputactions.json: /: malformed JSON"},
        {"unknown control path", Asset(kJump, R"j({"path": "<Keyboard>/spacebar", "action": "Jump"})j"),
         "test.inputactions.json: /maps/0/bindings/0/path: unknown control path '<Keyboard>/spacebar' (action 'Jump')"},
        {"unknown device", Asset(kJump, R"j({"path": "<Joystick>/trigger", "action": "Jump"})j"),
         "/maps/0/bindings/0/path: unknown control path '<Joystick>/trigger'"},
        {"path without a device", Asset(kJump, R"j({"path": "space", "action": "Jump"})j"),
         "/maps/0/bindings/0/path: control path 'space' is not of the form <Device>/control"},
        {"binding of an unknown action", Asset(kJump, R"j({"path": "<Keyboard>/space", "action": "Jupm"})j"),
         "/maps/0/bindings/0/action: binding names unknown action 'Jupm' of map 'Play'"},
        {"unknown action type", Asset(R"j({"name": "Jump", "type": "Trigger"})j", ""),
         "/maps/0/actions/0/type: unknown action type 'Trigger'"},
        {"unknown interaction",
         Asset(kJump, R"j({"path": "<Keyboard>/space", "interactions": "Hold", "action": "Jump"})j"),
         "/maps/0/bindings/0/interactions: unknown interaction 'Hold' (action 'Jump')"},
        {"bad press point",
         Asset(kJump, R"j({"path": "<Keyboard>/space", "interactions": "Press(pressPoint=2)", "action": "Jump"})j"),
         "/maps/0/bindings/0/interactions: unsupported interaction parameter 'pressPoint=2'"},
        {"part without a composite",
         Asset(kMove, R"j({"name": "up", "path": "<Keyboard>/w", "action": "Move", "isPartOfComposite": true})j"),
         "/maps/0/bindings/0: composite part 'up' follows no composite"},
        {"unknown part", Asset(kMove, R"j({"name": "Keys", "path": "2DVector", "action": "Move", "isComposite": true},
                                      {"name": "north", "path": "<Keyboard>/w", "action": "Move", "isPartOfComposite": true})j"),
         "/maps/0/bindings/1/name: unknown composite part 'north'"},
        {"unknown composite",
         Asset(kMove, R"j({"name": "Keys", "path": "3DVector", "action": "Move", "isComposite": true})j"),
         "/maps/0/bindings/0/path: unknown composite '3DVector'"},
        {"stick on a button action", Asset(kJump, R"j({"path": "<Gamepad>/leftStick", "action": "Jump"})j"),
         "/maps/0/bindings/0/path: control '<Gamepad>/leftStick' does not give the Button that action 'Jump' expects"},
        {"composite on a button action",
         Asset(kJump, R"j({"name": "Keys", "path": "2DVector", "action": "Jump", "isComposite": true})j"),
         "/maps/0/bindings/0: a 2-D composite cannot drive 'Jump'"},
        {"action twice", Asset(kJump + "," + kJump, ""), "/maps/0/actions/1: action 'Jump' appears twice"},
        {"misspelt key", Asset(kJump, R"j({"path": "<Keyboard>/space", "acton": "Jump"})j"),
         "/maps/0/bindings/0/acton: unknown key"},
        {"processors", Asset(kJump, R"j({"path": "<Keyboard>/space", "processors": "invert", "action": "Jump"})j"),
         "/maps/0/bindings/0/processors: processors are not supported"},
        {"no maps", R"j({"name": "Broken"})j", "test.inputactions.json: /: missing \"maps\""},
        {"other version", R"j({"name": "Broken", "version": 2, "maps": []})j", "/version: unsupported version"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto asset = InputActionAsset::FromText(c.text, "test.inputactions.json", error);
        EXPECT_EQ(asset, nullptr) << c.what;
        // Finds the expected part anywhere in the message; the next check covers its beginning.
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << "\n  got: " << error;
        // Searching backwards from position 0 can match just at the very start, so this is a
        // prefix test. It makes sure the file is named even where the expected text leaves it out.
        EXPECT_EQ(error.rfind("test.inputactions.json: ", 0), 0u) << c.what << "\n  got: " << error;
    }
}

TEST(ActionsAssetTest, ProjectActionsLoadAsAnAssetAndErrorsNameTheFile) {
    Harness world(InputWorld());
    std::string error;
    auto* asset =
        world.runtime().assets.Load("input/TestControls.json", world.runtime().types.Of<InputActionAsset>(), error);
    ASSERT_NE(asset, nullptr) << error;
    EXPECT_EQ(dynamic_cast<InputActionAsset*>(asset)->FindActionMap("Menu")->actions().size(), 1u);

    std::filesystem::path root = std::filesystem::path(PLATFORMER_BINARY_DIR) / "input-test-content";
    std::filesystem::create_directories(root);
    // The temporary stream is destroyed at the end of the statement, which writes out and closes
    // the file before the second world reads it.
    std::ofstream(root / "bad.inputactions.json") << Asset(kJump, R"j({"path": "<Keyboard>/spce", "action": "Jump"})j");
    engine::testing::HarnessOptions options = InputWorld();
    // The second world looks for content in the new folder, so the error must give the file's name
    // relative to it, not the full path.
    options.contentRoot = root;
    Harness other(options);
    EXPECT_EQ(other.runtime().assets.Load("bad.inputactions.json", nullptr, error), nullptr);
    EXPECT_EQ(error, "bad.inputactions.json: /maps/0/bindings/0/path: unknown control path '<Keyboard>/spce' "
                     "(action 'Jump')");
}

TEST(ActionsAssetTest, PlayerInputsPlayTheirOwnCopyAndDeliverPhasesToTheScene) {
    Harness world(InputWorld());
    // LoadScene returns its error text; an empty string means the scene loaded.
    ASSERT_EQ(world.LoadScene(0), "");
    auto* probe = world.Find<ContextProbe>("Probe");
    auto* one = world.Find<engine::PlayerInput>("One");
    auto* two = world.Find<engine::PlayerInput>("Two");
    // Stops the test here if one is missing, since the pointers are used without further checks.
    ASSERT_TRUE(probe && one && two);
    ASSERT_NE(one->playerActions(), nullptr);
    // Three assets are involved: the shared one in actions and one copy per player. Enabling a map
    // on a player's copy must leave the shared asset disabled, or the players would affect each
    // other.
    EXPECT_NE(one->playerActions(), two->playerActions());
    EXPECT_NE(one->playerActions(), one->actions);
    EXPECT_FALSE(one->actions->enabled());
    // The default map is enabled, the other one is not.
    EXPECT_TRUE(one->playerActions()->FindActionMap("Play")->enabled());
    EXPECT_FALSE(one->playerActions()->FindActionMap("Menu")->enabled());

    auto& input = *world.runtime().GetModule<engine::InputSystem>();
    input.QueueKey("space", true);
    world.Step();
    // One key press gives exactly one pair of calls, although the scene holds two players.
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"Jump:Started", "Jump:Performed"}));
    // Disabling the second player leaves the first one's actions alone.
    two->SetEnabled(false);
    EXPECT_FALSE(two->inputIsActive());
    EXPECT_TRUE(one->inputIsActive());
    // Disabling the first cancels its held jump.
    one->SetEnabled(false);
    // No frame runs between SetEnabled and this check: the cancel reaches the probe during the
    // disabling itself.
    EXPECT_EQ(probe->seen.back(), "Jump:Canceled");
    one->SetEnabled(true);
    // Switching turns the current map off and the named one on, so the two maps are not enabled
    // together.
    one->SwitchCurrentActionMap("Menu");
    EXPECT_FALSE(one->playerActions()->FindActionMap("Play")->enabled());
    EXPECT_TRUE(one->playerActions()->FindActionMap("Menu")->enabled());
}

TEST(ActionsAssetTest, PlayerInputNamingAnUnknownActionFailsTheSceneLoad) {
    Harness world(InputWorld());
    std::string error = world.LoadScene("scenes/UnknownAction.scene.json");
    // The message must name the scene that failed as well as the asset in which the action was
    // looked up.
    EXPECT_NE(error.find("scenes/UnknownAction.scene.json"), std::string::npos) << error;
    EXPECT_NE(error.find("actionEvents/0: unknown action 'Play/Jupm' in 'input/TestControls.json'"), std::string::npos)
        << error;
}

TEST(ActionsAssetTest, AnAssetMadeWithoutAFileCopiesToAnEmptyOne) {
    InputActionAsset empty;
    // There is no source text to copy from here, and Clone must still return an empty asset, not
    // null.
    auto copy = empty.Clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->actionMaps().empty());
}

TEST(ActionsAssetTest, StandaloneActionReadsItsOwnBindings) {
    // The name given to the context appears in front of the errors, as the last check shows.
    engine::LoadContext context("scenes/Hero.scene.json", nullptr);
    engine::InputAction action;
    // The JSON is the action itself, with no map around it, so error places start at /bindings and
    // not at /maps/0.
    engine::ReadStandaloneAction(
        nlohmann::json::parse(R"j({"name": "Menu", "type": "Button", "expectedControlType": "Button",
        "bindings": [{"path": "<Keyboard>/escape", "interactions": "Press"}, {"path": "<Gamepad>/start"}]})j"),
        action, context);
    EXPECT_EQ(action.name(), "Menu");
    ASSERT_EQ(action.sources().size(), 2u);
    // The first binding asks for the Press interaction and the second does not, so the flag
    // belongs to the source and not to the action.
    EXPECT_TRUE(action.sources()[0].press);
    EXPECT_FALSE(action.sources()[1].press);
    // Reaching the line after the call means nothing was thrown, which is reported as a failure.
    // The whole message is compared, not a part of it.
    try {
        engine::ReadStandaloneAction(
            nlohmann::json::parse(R"j({"name": "Menu", "bindings": [{"path": "<Gamepad>/begin"}]})j"), action, context);
        ADD_FAILURE() << "an unknown path must fail";
    } catch (const engine::LoadError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "scenes/Hero.scene.json: /bindings/0/path: unknown control path '<Gamepad>/begin' "
                  "(action 'Menu')");
    }
}
