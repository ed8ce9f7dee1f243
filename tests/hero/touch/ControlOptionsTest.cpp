/*
 * Opens the sample scene with the options panel and the layout editor, acts on the two managers
 * and compares three places: the shared value assets, the controls file and the buttons on the
 * screen. Most tests first write a controls file with SaveChoice, then call Open and read the file
 * back through Saved. The shared values outlive a single opening of the scene, so tests overwrite
 * them to see who restores, stores or saves them. Open has to run before options, layout or Jump()
 * is used.
 */
#include "tests/hero/touch/TouchWorld.h"

#include "core/data/MobileControlsDataSO.h"
#include "core/values/BoolVariable.h"
#include "core/values/FloatVariable.h"
#include "core/values/VectorVariable.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "hero/touch/ControlOptionsManager.h"
#include "hero/touch/DragHandler.h"
#include "hero/touch/TouchScreenControlsManager.h"

#include <optional>
#include <string>

using engine::RuntimePlatform;
using engine::Vector2;

namespace {
constexpr const char* kScene = "scenes/samples/ControlOptions.scene.json";

// The control options sample: the options panel and the layout editor over the shared layout.
struct ControlOptions : TouchWorld {
    ControlOptionsManager* options = nullptr;
    TouchScreenControlsManager* layout = nullptr;

    // Calling it again within a test stands for the next start: both pointers then lead to the new
    // scene's objects, and references taken from Jump() earlier no longer apply. The platform is
    // set before the first step, so what the options do in that step already goes by it. ASSERT
    // macros need a void function, so the found objects go into fields instead of being returned.
    void Open(RuntimePlatform platform = RuntimePlatform::Android) {
        ASSERT_EQ(world.LoadScene(kScene), "");
        options = world.runtime().FindObjectOfType<ControlOptionsManager>();
        layout = world.runtime().FindObjectOfType<TouchScreenControlsManager>();
        ASSERT_TRUE(options && layout);
        options->platform = platform;
        world.Step();
    }
    // Asks the save system again on each call, so calls before and after an action show whether
    // that action saved.
    std::optional<ControlOptionsData> Saved() { return SaveSystem::LoadControlOptionsData(); }
    std::string Value(const char* name) {
        return world.runtime().assets.Load<StringVariable>(std::string("values/controls/") + name)->Value;
    }
    // Gives the object that the scene's managers work with, not a private one: a SetValue on it is
    // what SaveControlPositions later writes to the file. The name carries its .json ending.
    VectorVariable* Position(const char* name) {
        return world.runtime().assets.Load<VectorVariable>(std::string("values/controls/") + name);
    }
    FloatVariable* Scale(const char* name) {
        return world.runtime().assets.Load<FloatVariable>(std::string("values/controls/") + name);
    }
    engine::RectTransform& Jump() { return *layout->jumpButton; }
    // The edit copy's place on the screen, for a finger.
    Vector2 Centre(engine::RectTransform& rect) { return rect.ScreenRect().center(); }
    engine::EventSystem& pointers() { return world.runtime().GetModule<engine::UiModule>()->eventSystem(); }
};

struct FirstStart {
    RuntimePlatform platform;
    const char* controls;
    const char* joystick;
};

// With no controls file the platform's default type is chosen and the default layout is laid
// out and written, whatever the shared layout values held before (an earlier scene's).
TEST_F(ControlOptions, AFirstStartAppliesAndSavesTheDefaults) {
    const FirstStart rows[] = {{RuntimePlatform::Android, "mobile", "dpad"},
                               {RuntimePlatform::IPhonePlayer, "mobile", "dpad"},
                               {RuntimePlatform::LinuxPlayer, "gamepad", ""},
                               {RuntimePlatform::WindowsPlayer, "gamepad", ""}};
    for (const FirstStart& row : rows) {
        SCOPED_TRACE(row.controls);
        // The row before has written a controls file, and with that in place this row would not be
        // a first start.
        std::filesystem::remove(File("controls.data"));
        // These differ from the defaults {-131, 52, 0} and 0.9 expected below, so a start that
        // merely kept what it found would fail.
        Position("JumpButtonPosition.json")->SetValue({5, 6, 0});
        Scale("JumpButtonScale.json")->SetValue(0.1f);
        Position("DPadUpPosition.json")->SetValue({7, 8, 0});
        Open(row.platform);
        EXPECT_EQ(Value("ControlsType.json"), row.controls);
        EXPECT_EQ(Value("JoystickType.json"), row.joystick);
        auto record = Saved();
        ASSERT_TRUE(record);
        EXPECT_EQ(record->controlsType, std::string(row.controls));
        const SavePosition jump{-131, 52, 0};
        EXPECT_EQ(record->jumpButtonPosition, jump);
        EXPECT_EQ(record->jumpButtonScale, 0.9f);
        EXPECT_EQ(record->dPadUpButtonPosition, (SavePosition{0, 40, 0}));
        EXPECT_EQ(Jump().anchoredPosition(), (Vector2{-131, 52}));
        EXPECT_FLOAT_EQ(Jump().transform().localScale().x, 0.9f);
    }
}

// The first two fields go into the file, the last two are what the shared values have to hold
// after a start on Android.
struct Stored {
    const char* controls;
    const char* joystick;
    const char* chosenControls;
    const char* chosenJoystick; // null: the pads leave the stick choice as it was
};

// A stored choice is shown again; an empty or unknown type is the default one.
TEST_F(ControlOptions, AStoredChoiceIsRestored) {
    // An example of the fallback: "touchpad" is no known type, so on Android it ends as "mobile"
    // with the "dpad" stick, and the file is rewritten to say "mobile" too.
    const Stored rows[] = {{"mobile", "fixed", "mobile", "fixed"},
                           {"mobile", "dynamic", "mobile", "dynamic"},
                           {"mobile", "", "mobile", "dpad"},
                           {"gamepad", "fixed", "gamepad", nullptr},
                           {"", "", "mobile", "dpad"},
                           {"touchpad", "", "mobile", "dpad"}};
    for (const Stored& row : rows) {
        SCOPED_TRACE(std::string(row.controls) + "/" + row.joystick);
        SaveChoice(row.controls, row.joystick);
        Open(RuntimePlatform::Android);
        EXPECT_EQ(Value("ControlsType.json"), row.chosenControls);
        if (row.chosenJoystick) {
            EXPECT_EQ(Value("JoystickType.json"), row.chosenJoystick);
        }
        EXPECT_EQ(Saved()->controlsType, std::string(row.chosenControls));
        // Each row expects one of the two to be found and the other not: the joystick options for
        // "mobile", the pad picture for "gamepad".
        EXPECT_EQ(world.Find("JoystickOptionsPanel") != nullptr, std::string(row.chosenControls) == "mobile");
        EXPECT_EQ(world.Find("GamePadImage") != nullptr, std::string(row.chosenControls) == "gamepad");
    }
}

TEST_F(ControlOptions, SwitchingToPadsAndBackKeepsTheStick) {
    SaveChoice("mobile", "fixed");
    Open();
    // The selection saves by itself, as the file is read straight afterwards. It has to leave the
    // stick choice alone, or the way back to "mobile" would have no "fixed" to return to.
    options->ControllerSelection("gamepad");
    EXPECT_EQ(Saved()->controlsType, "gamepad");
    options->ControllerSelection("mobile");
    EXPECT_EQ(Value("JoystickType.json"), "fixed");
    EXPECT_EQ(Saved()->joystickType, "fixed");
}

// The options' own start saves the record from the shared layout values, which a quit has
// zeroed: the layout editor restores them first, so a saved layout is never written over.
TEST_F(ControlOptions, AQuitAndTheNextStartKeepTheSavedLayout) {
    SaveChoice("mobile", "fixed");
    Open();
    Position("JumpButtonPosition.json")->SetValue({-40, 90, 0});
    Scale("JumpButtonScale.json")->SetValue(0.6f);
    // The layout has to be in the file before the quit, which clears the only other copy, the
    // shared values.
    layout->SaveControlPositions();
    layout->OnApplicationQuit();
    EXPECT_EQ(Position("JumpButtonPosition.json")->Value, engine::Vector3{});
    EXPECT_EQ(Scale("JumpButtonScale.json")->Value, 0.0f);
    EXPECT_EQ(Saved()->jumpButtonPosition, (SavePosition{-40, 90, 0})) << "the file stays";
    // The scene now starts with zeroed values. Were the options to save before the layout editor
    // has restored them, the record would turn into position {0, 0, 0} and scale 0 instead of
    // {-40, 90, 0} and 0.6.
    Open();
    EXPECT_EQ(Saved()->jumpButtonPosition, (SavePosition{-40, 90, 0}));
    EXPECT_EQ(Saved()->jumpButtonScale, 0.6f);
    EXPECT_EQ(Jump().anchoredPosition(), (Vector2{-40, 90}));
    EXPECT_EQ(Position("JumpButtonPosition.json")->Value, (engine::Vector3{-40, 90, 0}));
}

// Edit mode: a control dragged is stored where it was let go and saved on leaving; a tap moves
// nothing; the layout comes back on the next start and goes back to the defaults on reset.
TEST_F(ControlOptions, TheLayoutIsEditedSavedReloadedAndReset) {
    SaveChoice("mobile", "fixed");
    Open();
    world.Find<engine::Button>("MobileEditButton")->Press();
    world.Step();
    ASSERT_NE(world.Find("LayoutEditor"), nullptr);
    ASSERT_TRUE(world.Find<DragHandler>("JumpEdit")->canDrag);

    // Taken once, while the button stands at its default place; the finger positions below all
    // count from here.
    const Vector2 at = Centre(Jump());
    // Only the shared value changes, the button itself stays at {-131, 52}. A tap that stored the
    // position would put that back over {1, 2, 3}.
    Position("JumpButtonPosition.json")->SetValue({1, 2, 3}); // to see whether a tap stores
    pointers().PointerDown(0, at);
    pointers().PointerUp(0, at);
    EXPECT_EQ(Jump().anchoredPosition(), (Vector2{-131, 52})) << "a tap moves nothing";
    EXPECT_EQ(Position("JumpButtonPosition.json")->Value, (engine::Vector3{1, 2, 3})) << "and stores nothing";

    // Screen scales from the origin, so the x of {1, 0} is the number of pixels in one canvas
    // unit. The drag of {-30, 20} is thus in canvas units: -131 - 30 = -161 and 52 + 20 = 72.
    const float pixelsPerUnit = Screen({1, 0}).x;
    pointers().PointerDown(0, at);
    pointers().PointerMove(0, at + Vector2{-30, 20} * pixelsPerUnit);
    pointers().PointerUp(0, at + Vector2{-30, 20} * pixelsPerUnit);
    // Compared with a tolerance because the offset went from canvas units to pixels and back.
    EXPECT_NEAR(Jump().anchoredPosition().x, -161.0f, 1e-3f);
    EXPECT_NEAR(Jump().anchoredPosition().y, 72.0f, 1e-3f);
    EXPECT_NEAR(Position("JumpButtonPosition.json")->Value.x, -161.0f, 1e-3f);
    // At this point the shared value and the file differ on purpose: the drop changes the first,
    // and the Done button brings the second in line.
    EXPECT_EQ(Saved()->jumpButtonPosition, (SavePosition{-131, 52, 0})) << "saved only on leaving";

    world.Find<engine::Button>("DoneButton")->Press();
    world.Step();
    EXPECT_NEAR(Saved()->jumpButtonPosition[0], -161.0f, 1e-3f);
    EXPECT_NEAR(Saved()->jumpButtonPosition[1], 72.0f, 1e-3f);

    Open(); // the next start
    EXPECT_NEAR(Jump().anchoredPosition().x, -161.0f, 1e-3f);
    // The reset works on the buttons and the shared values alone, so it needs SaveControlPositions
    // after it to last beyond this run.
    layout->ResetControls();
    EXPECT_EQ(Jump().anchoredPosition(), (Vector2{-131, 52}));
    EXPECT_FLOAT_EQ(Jump().transform().localScale().x, 0.9f);
    EXPECT_EQ(Position("JumpButtonPosition.json")->Value, (engine::Vector3{-131, 52, 0}));
    EXPECT_EQ(Position("SwapWeaponButtonPosition.json")->Value, (engine::Vector3{-75, 125, 0}));
    EXPECT_NEAR(Saved()->jumpButtonPosition[0], -161.0f, 1e-3f) << "a reset saves nothing by itself";
    layout->SaveControlPositions();
    EXPECT_EQ(Saved()->jumpButtonPosition, (SavePosition{-131, 52, 0}));
}

struct Leaving {
    bool dashOwned;
    bool dashShown;
};

// Edit mode shows the dash button in both rows, owned or not. Leaving it follows DashAbility: with
// false the button goes from shown to hidden, with true it stays. The switch button ends hidden
// either way.
TEST_F(ControlOptions, LeavingEditModeShowsTheDashButtonOnlyWhenOwned) {
    const Leaving rows[] = {{false, false}, {true, true}};
    for (const Leaving& row : rows) {
        SaveChoice("mobile", "fixed");
        Open();
        world.runtime().assets.Load<BoolVariable>("values/controls/DashAbility.json")->SetValue(row.dashOwned);
        layout->ToggleEditMode(true);
        EXPECT_TRUE(layout->dashButton->gameObject().activeSelf());
        layout->ToggleEditMode(false);
        EXPECT_EQ(layout->dashButton->gameObject().activeSelf(), row.dashShown);
        EXPECT_FALSE(layout->switchButton->gameObject().activeSelf());
    }
}
} // namespace
