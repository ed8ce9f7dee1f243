/*
 * Loads the real home scene and works its settings by raycast pointer presses, then checks the
 * screen shown, the saved options, the mixer levels and the files on disk. Each test calls Boot
 * first, since the screens and the first sound save exist only after the scene has run for a
 * while. Press finds a button, proves that it is reachable and lets the slide finish, and Current
 * names the screen reached. The saves go to a fresh folder for each test, so earlier choices can't
 * leak in.
 */
#include "tests/interface/InterfaceWorld.h"

#include "core/saves/SaveSystem.h"
#include "core/saves/ShopDataController.h"
#include "core/values/ListVariable.h"
#include "engine/audio/AudioMixer.h"
#include "engine/object/Transform.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "interface/screens/ScreenBase.h"
#include "interface/screens/ScreenStateMachine.h"
#include "interface/screens/ScreensController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

// The settings in the home scene as the game loads it, pressed where a player presses.
class HomeSettings : public ::testing::Test {
protected:
    engine::testing::Harness harness{interfacetest::Options()};
    // Set up after the harness, which it needs, and before Boot, so that the files written at
    // start-up already land in this folder.
    std::filesystem::path folder = interfacetest::FreshDataFolder(harness);

    // LoadScene answers with an error text, empty on success. Presses made before the six seconds
    // are over could hit the start-up message instead of a button.
    void Boot() {
        ASSERT_EQ(harness.LoadScene(1), "");
        harness.StepSeconds(6.0f); // the start-up message shows and fades
    }

    // Follows the controller to its state machine, the current screen and that screen's type. A
    // missing link after the controller gives "none"; the controller itself must exist, so call
    // this with the home scene loaded.
    std::string Current() {
        auto* controller = harness.Find<ScreenManagement::ScreensController>("HomeScreens");
        auto* machine = dynamic_cast<ScreenManagement::ScreenStateMachine*>(controller->screenStateMachine());
        auto* screen = machine ? dynamic_cast<ScreenManagement::ScreenBase*>(machine->currentScreen()) : nullptr;
        return screen && screen->type() ? screen->type()->name : "none";
    }

    // Presses the centre of the named object (or the back button of the named screen), then lets
    // the slides finish; false when something else is under the pointer there.
    bool Press(const char* name, const char* backOf = nullptr, float settle = 1.0f) {
        // backOf wins over name, which is why callers pass nullptr as the name when they want a
        // back button.
        engine::GameObject* object = backOf ? nullptr : harness.Find(name);
        if (backOf) {
            // Looks at direct children only. Several screens have a child called BackButton, so a
            // search by that name alone could find the wrong one.
            for (engine::Transform* child : harness.Find(backOf)->transform().children()) {
                if (child->gameObject().name() == "BackButton") object = &child->gameObject();
            }
        }
        auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
        // Covers an object that wasn't found as well as one without a rectangle or a canvas.
        if (!rect || !rect->canvas()) return false;
        auto& events = harness.runtime().GetModule<engine::UiModule>()->eventSystem();
        const engine::Vector2 at = rect->canvas()->CanvasToScreen(rect->CanvasRect().center());
        // The topmost hit must be this very object. A screen still sliding over it makes the press
        // fail here rather than land elsewhere.
        if (events.Raycast(at) != object) return false;
        // Down and up at the same point, with no frame between them, make one click.
        events.PointerDown(0, at);
        events.PointerUp(0, at);
        harness.StepSeconds(settle);
        return true;
    }

    float Db(const char* parameter) {
        // A start value that no check expects: if the mixer doesn't fill it in, the result can't
        // pass for 0 or -80.
        float db = 1234.0f;
        engine::AudioMixer::Load("GameMixer")->GetFloat(parameter, db);
        return db;
    }
};

// Goes from the hub to each setting and back in one session, so every round also depends on the
// previous one having returned to the hub.
TEST_F(HomeSettings, TheHubLeadsToEachSettingAndBack) {
    Boot();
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
                 {"Keyboardkeys", "EditKeyboardControlsScreen"},
                 {"Reset", "ResetScreen"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(Press(c.button));
        EXPECT_EQ(Current(), c.screen);
        // The back button is looked up under the screen just opened, so this also shows that the
        // screen's own button is the one on top.
        ASSERT_TRUE(Press(nullptr, c.screen));
        EXPECT_EQ(Current(), "SettingsScreen");
    }
    ASSERT_TRUE(Press(nullptr, "SettingsScreen"));
    EXPECT_EQ(Current(), "HomeScreen");
}

TEST_F(HomeSettings, ChoicesAreSavedAndTheSoundReachesTheMixer) {
    Boot();
    // The first start wrote the sound save and set the mixer.
    EXPECT_TRUE(std::filesystem::exists(folder / "sound.data"));
    EXPECT_FLOAT_EQ(Db("musicVolume"), 0.0f);

    ASSERT_TRUE(Press("SettingsButton"));
    ASSERT_TRUE(Press("Difficulty"));
    ASSERT_TRUE(Press("Hard"));
    ASSERT_TRUE(Press(nullptr, "DifficultySettingScreen"));
    ASSERT_TRUE(Press("Framerate"));
    ASSERT_TRUE(Press("120frames"));
    ASSERT_TRUE(Press(nullptr, "FPSSettingScreen"));
    // Read back through the save system, so the checks see what was stored, not what the screen
    // shows. Both choices must be there: saving the frame rate may not lose the difficulty.
    auto options = SaveSystem::LoadGameOptionsData();
    ASSERT_TRUE(options);
    EXPECT_EQ(options->gameDifficulty, "hard");
    EXPECT_EQ(options->framesPerSecond, 120);

    ASSERT_TRUE(Press("Controls"));
    ASSERT_TRUE(Press("Gamepad"));
    auto controls = SaveSystem::LoadControlOptionsData();
    ASSERT_TRUE(controls);
    EXPECT_EQ(controls->controlsType, "gamepad");
    ASSERT_TRUE(Press(nullptr, "ControlsScreen"));

    ASSERT_TRUE(Press("Sound"));
    ASSERT_TRUE(Press("Music"));
    // Switching music off takes the parameter from 0 to -80 decibels.
    EXPECT_FLOAT_EQ(Db("musicVolume"), -80.0f);
    auto sound = SaveSystem::LoadSoundOptionsData();
    ASSERT_TRUE(sound);
    EXPECT_FALSE(sound->musicEnabled);
    // The two switches are independent: music off leaves the effects on.
    EXPECT_TRUE(sound->soundEffectsEnabled);
}

TEST_F(HomeSettings, AProgressResetErasesItsFilesAndStartsAgainFromSceneZero) {
    Boot();
    {
        engine::GameObject& object = harness.Create("ShopWriter");
        auto* shop = object.AddComponent<ShopDataController>();
        // The save is taken from the component's references, so each one gets a value first: four
        // amounts of 7 and, for both item lists, one shared empty variable.
        for (IntReference* amount : {&shop->coinsCollectedRef, &shop->greenGemsCollectedRef,
                                     &shop->blueGemsCollectedRef, &shop->purpleGemsCollectedRef}) {
            *amount = IntReference{7};
        }
        shop->itemsPurchasedRef.Variable = harness.runtime().assets.Create<ListVariable>("Bought");
        shop->multiItemsPurchasedRef.Variable = shop->itemsPurchasedRef.Variable;
        ASSERT_TRUE(SaveSystem::SaveShopData(*shop));
    }
    ASSERT_TRUE(Press("SettingsButton"));
    ASSERT_TRUE(Press("Gameoptions"));
    ASSERT_TRUE(Press("OFF")); // the quotes: writes the options file
    ASSERT_TRUE(Press(nullptr, "OptionsScreen"));
    ASSERT_TRUE(std::filesystem::exists(folder / "options.data"));
    ASSERT_TRUE(Press("Reset"));
    ASSERT_TRUE(Press("Progress"));
    auto& scenes = harness.runtime().scenes;
    std::set<int> seen;
    // A settle time of 0 runs no frame inside Press, so the loop below sees the restart from its
    // very first frame.
    ASSERT_TRUE(Press("Erase", nullptr, 0.0f));
    EXPECT_TRUE(std::filesystem::exists(folder / "shop.data"));
    // Notes the active scene after each of 60 frames. Scene 0 may be gone again by the end, so
    // looking once after the loop could miss it.
    for (int frame = 0; frame < 60; ++frame) {
        harness.Step();
        seen.insert(scenes.active().buildIndex());
    }
    EXPECT_TRUE(seen.count(0));
    EXPECT_TRUE(std::filesystem::exists(folder / "shop.data"));
    EXPECT_FALSE(std::filesystem::exists(folder / "options.data"));
}

// A headless screenshot of the hub over the home menu.
TEST_F(HomeSettings, ScreenshotOfTheHub) {
    auto* render = harness.runtime().GetModule<engine::RenderModule>();
    // Set before Boot, so the scene is laid out for the size of the picture from its first frame.
    render->SetTargetSize(1280, 720);
    Boot();
    ASSERT_TRUE(Press("SettingsButton"));
    const auto dir = std::filesystem::path(PLATFORMER_BINARY_DIR) / "test-output";
    std::filesystem::create_directories(dir);
    // The result is an error text, empty on success. The pictures are not compared with anything;
    // the test checks that both screens can be reached and written out.
    ASSERT_EQ(render->SaveScreenshot((dir / "settings-hub.png").string()), "");
    ASSERT_TRUE(Press("Sound"));
    ASSERT_EQ(render->SaveScreenshot((dir / "settings-sound.png").string()), "");
}

} // namespace
