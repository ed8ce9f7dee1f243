/*
 * Loads the game's own scenes and works the settings through simulated pointer presses, so layout,
 * covering objects and button states count as they do in play. Pause loads a level, opens its
 * pause screen and stores the screens controller, which Current needs to name the screen on show.
 * Press turns an object's place on the canvas into a screen point, clicks there and steps the
 * world for a second. On these helpers rest the tests of navigation, of a restart through Apply,
 * of the buttons locked in certain levels and of the screenshots.
 */
#include "tests/interface/InterfaceWorld.h"

#include "core/saves/SaveSystem.h"
#include "core/values/StringVariable.h"
#include "engine/Runtime.h"
#include "engine/object/Transform.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "interface/screens/ScreenBase.h"
#include "interface/screens/ScreenStateMachine.h"
#include "interface/screens/ScreensController.h"
#include "interface/screens/SettingsScreen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

// Build index of the level that Pause loads when a test names no other.
constexpr int kLevel = 2;

// The settings of a level as the game loads it, reached from its pause screen and pressed where a
// player presses.
class PauseSettings : public ::testing::Test {
protected:
    engine::testing::Harness harness{interfacetest::Options()};
    // Declared after the harness it is applied to. A fresh folder for each test means the level
    // starts on the default difficulty and not on one saved by another test.
    std::filesystem::path folder = interfacetest::FreshDataFolder(harness);
    ScreenManagement::ScreensController* screens = nullptr;

    // Looks the controller up again on each call, so screens refers to the scene just loaded when
    // a test pauses several in turn. It returns void because the ASSERT macros require that.
    void Pause(int scene = kLevel) {
        ASSERT_EQ(harness.LoadScene(scene), "");
        harness.StepSeconds(2.0f);
        screens = harness.runtime().FindObjectOfType<ScreenManagement::ScreensController>();
        ASSERT_NE(screens, nullptr);
        screens->LaunchPauseScreen();
        harness.StepSeconds(1.0f);
        ASSERT_EQ(Current(), "PauseScreen");
        // From here on the level stands still, yet the harness steps still move the screens, which
        // is what lets Press wait for a slide.
        ASSERT_EQ(engine::Time::timeScale(), 0.0f);
    }

    int Scene() { return harness.runtime().scenes.active().buildIndex(); }

    // Needs screens to be set by Pause. A missing state machine, current screen or type gives
    // "none", so a comparison fails with a readable name instead of a crash.
    std::string Current() {
        auto* machine = dynamic_cast<ScreenManagement::ScreenStateMachine*>(screens->screenStateMachine());
        auto* screen = machine ? dynamic_cast<ScreenManagement::ScreenBase*>(machine->currentScreen()) : nullptr;
        return screen && screen->type() ? screen->type()->name : "none";
    }

    // Presses the centre of the named object (or the back button of the named screen), then lets
    // the slides finish; false when something else is under the pointer there.
    bool Press(const char* name, const char* backOf = nullptr) {
        // With backOf given, the name is ignored and may be null. Several screens have a child
        // called BackButton, so it is searched for among the direct children of the one named,
        // which must exist in the scene.
        engine::GameObject* object = backOf ? nullptr : harness.Find(name);
        if (backOf) {
            for (engine::Transform* child : harness.Find(backOf)->transform().children()) {
                if (child->gameObject().name() == "BackButton") object = &child->gameObject();
            }
        }
        auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect || !rect->canvas()) return false;
        auto& events = harness.runtime().GetModule<engine::UiModule>()->eventSystem();
        // The rectangle is in canvas units while the pointer works in screen units, hence the
        // conversion before the raycast.
        const engine::Vector2 at = rect->canvas()->CanvasToScreen(rect->CanvasRect().center());
        // The raycast has to return this very object. If a panel covers it, no press is sent; a
        // result of true in turn says only that the press was sent, not that the button reacted.
        if (events.Raycast(at) != object) return false;
        // Down and up use the same pointer and the same point, which makes the pair a click.
        events.PointerDown(0, at);
        events.PointerUp(0, at);
        harness.StepSeconds(1.0f);
        return true;
    }
};

TEST_F(PauseSettings, ThePauseLeadsToTheSettingsAndBack) {
    Pause();
    ASSERT_TRUE(Press("SettingsButton"));
    EXPECT_EQ(Current(), "SettingsScreen");
    const struct {
        const char* button;
        const char* screen;
    } cases[] = {{"Difficulty", "DifficultySettingScreen"},
                 {"Camera", "CameraScreen"},
                 {"Framerate", "FPSSettingScreen"},
                 {"Gameoptions", "OptionsScreen"},
                 {"Sound", "AudioScreen"},
                 {"Controls", "ControlsScreen"},
                 {"Keyboardkeys", "EditKeyboardControlsScreen"}};
    // Each round must end on the hub again, because the next row's button is pressed from there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(Press(c.button));
        EXPECT_EQ(Current(), c.screen);
        ASSERT_TRUE(Press(nullptr, c.screen));
        EXPECT_EQ(Current(), "SettingsScreen");
    }
    // The result is ignored on purpose: whether or not the press lands, the hub has to stay the
    // current screen.
    Press("Reset");
    EXPECT_EQ(Current(), "SettingsScreen") << "the progress reset belongs to the home";
    ASSERT_TRUE(Press(nullptr, "SettingsScreen"));
    EXPECT_EQ(Current(), "PauseScreen");
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the level stays paused behind the settings";
    ASSERT_TRUE(Press("ResumeButton"));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "and plays on after the pause";
}

// A level started on easy: choosing hard holds the back button and offers Apply, which restarts
// the level through the loading scene on the new difficulty.
TEST_F(PauseSettings, ADifficultyChangeWithApplyRestartsTheLevelOnIt) {
    Pause();
    // The registry hands out the instance the game itself uses, so this pointer shows easy now and
    // hard after the restart.
    auto* difficulty = harness.runtime().assets.Load<StringVariable>("values/options/GameDifficulty.json");
    ASSERT_NE(difficulty, nullptr);
    EXPECT_EQ(difficulty->Value, "easy");
    ASSERT_TRUE(Press("SettingsButton"));
    ASSERT_TRUE(Press("Difficulty"));
    ASSERT_TRUE(Press("Hard"));
    Press(nullptr, "DifficultySettingScreen");
    EXPECT_EQ(Current(), "DifficultySettingScreen") << "the back button waits for Apply";
    std::vector<int> loads;
    // The handler writes into a local vector, so it is taken off again, by the same key, before
    // that vector goes out of scope.
    harness.runtime().scenes.sceneLoaded.Add(this,
                                             [&loads](engine::Scene& scene) { loads.push_back(scene.buildIndex()); });
    ASSERT_TRUE(Press("Apply"));
    // Ends at the second load or after 600 frames, so a restart that never comes shows up in the
    // comparison below instead of hanging the test.
    for (int frame = 0; frame < 600 && loads.size() < 2; ++frame) harness.Step();
    harness.runtime().scenes.sceneLoaded.Remove(this);
    EXPECT_EQ(loads, (std::vector<int>{0, kLevel})) << "through the loading scene back into the level";
    // Gives the reloaded level a frame to start before its values and time scale are read.
    harness.Step();
    EXPECT_EQ(difficulty->Value, "hard");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    const auto options = SaveSystem::LoadGameOptionsData();
    ASSERT_TRUE(options);
    EXPECT_EQ(options->gameDifficulty, "hard");
}

// A boss arena's hub locks the camera button, a story level's does not; neither locks difficulty.
TEST_F(PauseSettings, ABossFightLocksTheCameraButton) {
    // Naming std::pair in the first entry gives the whole list its type, so the others can be
    // plain braces.
    for (const auto& [scene, cameraFree] : {std::pair{kLevel, true}, {7, false}, {19, false}}) {
        SCOPED_TRACE(scene);
        ASSERT_EQ(harness.LoadScene(scene), "");
        harness.Step();
        // The hub is examined without being opened: the locks are already in place one frame after
        // loading.
        auto* hub = harness.runtime().FindObjectOfType<ScreenManagement::SettingsScreen>(true);
        ASSERT_TRUE(hub && hub->cameraButton && hub->difficultyButton);
        EXPECT_EQ(hub->cameraButton->GetComponent<engine::Button>()->interactable, cameraFree);
        EXPECT_TRUE(hub->difficultyButton->GetComponent<engine::Button>()->interactable);
    }
}

// Against the clock the difficulty is not the player's to change: in every challenge level the
// hub's difficulty button cannot be pressed, while the camera stays free.
TEST_F(PauseSettings, AChallengeLevelLocksTheDifficultyButton) {
    auto* render = harness.runtime().GetModule<engine::RenderModule>();
    // Set before the first level loads, so the layout, the press points and the picture share one
    // size.
    render->SetTargetSize(1280, 720);
    // The challenge levels are scenes 20 to 24, both ends included.
    for (int scene = 20; scene <= 24; ++scene) {
        SCOPED_TRACE(scene);
        Pause(scene);
        ASSERT_TRUE(Press("SettingsButton"));
        ASSERT_EQ(Current(), "SettingsScreen");
        auto* hub = harness.runtime().FindObjectOfType<ScreenManagement::SettingsScreen>(true);
        ASSERT_TRUE(hub && hub->cameraButton && hub->difficultyButton);
        EXPECT_FALSE(hub->difficultyButton->GetComponent<engine::Button>()->interactable);
        EXPECT_TRUE(hub->cameraButton->GetComponent<engine::Button>()->interactable);
        Press("Difficulty");
        EXPECT_EQ(Current(), "SettingsScreen") << "the press leads nowhere";
    }
    const auto dir = std::filesystem::path(PLATFORMER_BINARY_DIR) / "test-output";
    std::filesystem::create_directories(dir);
    // Taken after the loop, so it shows the hub of scene 24 as the last ignored press left it.
    EXPECT_EQ(render->SaveScreenshot((dir / "challenge-settings.png").string()), "");
}

// Headless screenshots of the pause screen, the hub over the paused level and the difficulty
// screen offering Apply.
TEST_F(PauseSettings, ScreenshotsOverThePausedLevel) {
    auto* render = harness.runtime().GetModule<engine::RenderModule>();
    render->SetTargetSize(1280, 720);
    Pause();
    const auto dir = std::filesystem::path(PLATFORMER_BINARY_DIR) / "test-output";
    std::filesystem::create_directories(dir);
    ASSERT_EQ(render->SaveScreenshot((dir / "pause.png").string()), "");
    ASSERT_TRUE(Press("SettingsButton"));
    // Press has already stepped a second, so the hub has finished sliding in when the picture is
    // taken.
    ASSERT_EQ(render->SaveScreenshot((dir / "pause-settings.png").string()), "");
    ASSERT_TRUE(Press("Difficulty"));
    ASSERT_TRUE(Press("Hard"));
    ASSERT_EQ(render->SaveScreenshot((dir / "pause-difficulty.png").string()), "");
}

} // namespace
