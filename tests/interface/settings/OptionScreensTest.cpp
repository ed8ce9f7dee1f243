/*
 * Drives the difficulty, camera, frame rate and general option screens together with the save
 * bridge they share. OptionsWorld puts the four screens and the bridge on one object and points
 * them at the same value assets, so a toggle on a screen changes a value and raises an event that
 * makes the bridge write to disk. A test may first lay down a record with WriteOptions; it then
 * calls Build, whose last step lets the start-up code fill the shared values. The checks compare
 * those values, the saved data, the engine's target frame rate and the order of events gathered in
 * raised.
 */
#include "tests/interface/InterfaceWorld.h"

#include "core/data/GameManagerDataSO.h"
#include "core/events/GameEvent.h"
#include "core/saves/GameOptionsController.h"
#include "core/saves/SaveSystem.h"
#include "core/values/BoolVariable.h"
#include "core/values/IntVariable.h"
#include "core/values/StringVariable.h"
#include "engine/Runtime.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/screens/CameraScreen.h"
#include "interface/screens/DifficultySettingScreen.h"
#include "interface/screens/FPSSettingScreen.h"
#include "interface/screens/OptionsScreen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace ScreenManagement;

// The four option screens of one scene sharing their value assets with the options save bridge,
// which answers their save event as the scene binds it.
struct OptionsWorld {
    // Members are initialised in the order they are declared: the registry reference needs the
    // harness and the assets below need the registry, so these lines cannot be reordered freely.
    engine::testing::Harness harness{interfacetest::Options()};
    engine::AssetRegistry& assets = harness.runtime().assets;
    GameManagerDataSO* gameData = assets.Create<GameManagerDataSO>("GameManagerData");
    StringVariable* difficulty = assets.Create<StringVariable>("Difficulty");
    IntVariable* cameraSize = assets.Create<IntVariable>("CameraSize");
    StringVariable* cameraKey = assets.Create<StringVariable>("CameraSizeValue");
    IntVariable* fps = assets.Create<IntVariable>("FPS");
    StringVariable* quotes = assets.Create<StringVariable>("Quotes");
    BoolVariable* autoPickup = assets.Create<BoolVariable>("AutoPickup");
    GameEvent* save = assets.Create<GameEvent>("SaveGameOptions");
    GameEvent* clearSpawn = assets.Create<GameEvent>("ClearSpawnPoint");
    GameEvent* resetLevel = assets.Create<GameEvent>("ResetLevel");
    // Collects one letter for each event as it is raised, S for save, C for clearing the spawn
    // point and R for the level reset, so a single comparison checks both count and order.
    std::string raised;
    DifficultySettingScreen* difficultyScreen = nullptr;
    CameraScreen* camera = nullptr;
    FPSSettingScreen* rate = nullptr;
    OptionsScreen* options = nullptr;
    engine::GameObject* apply = nullptr;
    engine::Button* back = nullptr;
    engine::Image* overlay = nullptr;

    // The start case without a file depends on this folder holding no options from an earlier
    // world.
    OptionsWorld() { interfacetest::FreshDataFolder(harness); }

    // The callback keeps the mark pointer and this, so the mark has to be a string literal or live
    // as long, and the world must stay where it is once Build has run.
    void Listen(GameEvent* event, const char* mark, engine::GameObject& on) {
        auto* listener = on.AddComponent<GameEventListener>();
        listener->Event = event;
        listener->Response.AddListener(&on, [this, mark] { raised += mark; });
    }

    // Has to run before Build, which reads the file at start-up. The record goes through throwaway
    // variables, so the shared assets stay untouched and a value seen later must have come from
    // disk.
    void WriteOptions(GameOptionsData record) {
        // Written through a bridge of its own, as a previous run would have left it.
        StringVariable d, c, q;
        IntVariable f;
        BoolVariable a;
        d.Value = record.gameDifficulty.value_or("");
        c.Value = record.cameraSize.value_or("");
        q.Value = record.battleQuotesState.value_or("");
        f.Value = record.framesPerSecond;
        a.Value = record.weaponAutoPickup;
        engine::GameObject& object = harness.Create("Writer");
        auto* bridge = object.AddComponent<GameOptionsController>();
        bridge->gameDifficultyRef.Variable = &d;
        bridge->cameraSizeRef.Variable = &c;
        // The reference is switched from its constant to the variable; otherwise the rate in the
        // record would not be the one saved.
        bridge->framesPerSecond = IntReference{};
        bridge->framesPerSecond.UseConstant = false;
        bridge->framesPerSecond.Variable = &f;
        bridge->battleQuotesStateRef.Variable = &q;
        bridge->weaponAutoPickupRef.Variable = &a;
        ASSERT_TRUE(SaveSystem::SaveGameOptionsData(*bridge));
        // The variables live in this function's stack frame while the bridge object stays in the
        // harness, so it is switched off and its pointers are cleared before they go out of scope.
        // Left alone, the bridge would hold pointers to dead locals.
        object.SetActive(false);
        bridge->gameDifficultyRef.Variable = bridge->cameraSizeRef.Variable = bridge->battleQuotesStateRef.Variable =
            nullptr;
        bridge->framesPerSecond.Variable = nullptr;
        bridge->weaponAutoPickupRef.Variable = nullptr;
    }

    // Pass true for the home scene, where a new difficulty counts at once, and false for a level,
    // where it waits for Apply. The object stays dormant while it is wired, so that no component
    // starts with a reference still unset.
    void Build(bool isMainMenu) {
        engine::GameObject& root = interfacetest::Dormant(harness, "Settings");
        auto* bridge = root.AddComponent<GameOptionsController>();
        bridge->gameDifficultyRef.Variable = difficulty;
        bridge->cameraSizeRef.Variable = cameraKey;
        bridge->framesPerSecond.UseConstant = false;
        bridge->framesPerSecond.Variable = fps;
        bridge->battleQuotesStateRef.Variable = quotes;
        bridge->weaponAutoPickupRef.Variable = autoPickup;
        auto* saver = root.AddComponent<GameEventListener>();
        saver->Event = save;
        // This listener carries a raised save event to the disk. The screens themselves are only
        // given the event, not the bridge.
        saver->Response.AddListener(bridge, [bridge] { bridge->SaveData(); });
        Listen(save, "S", root);
        Listen(clearSpawn, "C", root);
        Listen(resetLevel, "R", root);

        overlay = root.AddComponent<engine::Image>();
        difficultyScreen = root.AddComponent<DifficultySettingScreen>();
        difficultyScreen->isMainMenu = isMainMenu;
        difficultyScreen->difficultySettingOption = difficulty;
        difficultyScreen->backgroundOverlay = overlay;
        difficultyScreen->ClearSpawnPointEvent = clearSpawn;
        difficultyScreen->ResetLevelEvent = resetLevel;
        difficultyScreen->SaveGameOptionsEvent = save;
        engine::GameObject& applyObject = harness.Create("Apply");
        // Hidden from the start, so finding it active later shows that the difficulty screen
        // offered it.
        applyObject.SetActive(false);
        apply = &applyObject;
        difficultyScreen->applyButton = apply;
        engine::GameObject& backObject = harness.Create("Back");
        back = backObject.AddComponent<engine::Button>();
        difficultyScreen->backButtonElement = back;

        camera = root.AddComponent<CameraScreen>();
        camera->gameData = gameData;
        // The camera has two values: a key such as level_3, which the bridge saves, and a numeric
        // size, which the bridge never sees. The screen works the size out from the key at
        // start-up, so level_3 gives 110.
        camera->cameraSize = cameraSize;
        camera->cameraSizeValue = cameraKey;
        camera->SaveGameOptionsEvent = save;

        rate = root.AddComponent<FPSSettingScreen>();
        rate->fpsSettingOption = fps;
        rate->SaveGameOptionsEvent = save;
        engine::GameObject& messageObject = harness.Create("RateNote");
        messageObject.AddComponent<engine::RectTransform>();
        rate->messageField = messageObject.AddComponent<engine::Text>();

        options = root.AddComponent<OptionsScreen>();
        options->gameData = gameData;
        options->battleQuotesStateValue = quotes;
        options->weaponAutoPickup = autoPickup;
        options->SaveGameOptionsEvent = save;
        // Start-up happens from here on: the saved record reaches the shared values and the
        // screens fall back to their defaults where it holds nothing usable.
        root.SetActive(true);
        harness.Step();
    }

    // A snapshot by value of the shared options. The tests fill it with brace lists, so the order
    // of the fields is part of its use: two texts, two numbers, a text and a flag.
    struct Seen {
        std::string difficulty;
        std::string cameraKey;
        int cameraSize;
        int fps;
        std::string quotes;
        bool autoPickup;
    };
    Seen seen() const {
        return {difficulty->Value, cameraKey->Value, cameraSize->Value, fps->Value, quotes->Value, autoPickup->Value};
    }
};

// Uses EXPECT and not ASSERT, so one run reports each field that differs.
void ExpectSeen(const OptionsWorld::Seen& got, const OptionsWorld::Seen& want) {
    EXPECT_EQ(got.difficulty, want.difficulty);
    EXPECT_EQ(got.cameraKey, want.cameraKey);
    EXPECT_EQ(got.cameraSize, want.cameraSize);
    EXPECT_EQ(got.fps, want.fps);
    EXPECT_EQ(got.quotes, want.quotes);
    EXPECT_EQ(got.autoPickup, want.autoPickup);
}

// A case without a file writes no record at all, which is not the same as a record whose fields
// are empty; the table has one of each.
struct StartCase {
    const char* name;
    std::optional<GameOptionsData> file;
    OptionsWorld::Seen want;
};

// Takes no numeric camera size, since that is derived from the key and not stored through the
// bridge.
GameOptionsData Record(const char* difficulty, const char* camera, int rate, const char* quotes, bool pickup) {
    GameOptionsData record;
    record.gameDifficulty = difficulty;
    record.cameraSize = camera;
    record.framesPerSecond = rate;
    record.battleQuotesState = quotes;
    record.weaponAutoPickup = pickup;
    return record;
}

// Each case builds its own world, so neither the assets nor the data folder carry anything from
// one row to the next.
TEST(OptionScreens, StartFromTheOptionsFileOrTheirDefaults) {
    // Zoom sizes of the game data: 90, 100, 110.
    const StartCase cases[] = {
        {"no file", std::nullopt, {"easy", "level_2", 100, 60, "on", false}},
        {"all set", Record("hard", "level_3", 120, "off", true), {"hard", "level_3", 110, 120, "off", true}},
        {"empty fields", Record("", "", 0, "", false), {"easy", "level_2", 100, 60, "on", false}},
        {"rate below zero", Record("easy", "level_1", -5, "on", false), {"easy", "level_1", 90, 60, "on", false}},
        {"unknown zoom", Record("easy", "level_9", 90, "on", false), {"easy", "level_9", 90, 90, "on", false}},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        OptionsWorld world;
        if (c.file) world.WriteOptions(*c.file);
        world.Build(true);
        ExpectSeen(world.seen(), c.want);
        // The shared variable alone would not show that the rate took effect, so the engine's own
        // target and the screen's copy are compared with it.
        EXPECT_EQ(engine::Time::targetFrameRate(), c.want.fps);
        EXPECT_EQ(world.rate->fpsSetting, c.want.fps);
    }
}

TEST(OptionScreens, EveryChangeIsSavedAndReadBackByTheNextScene) {
    OptionsWorld world;
    world.Build(true);
    world.difficultyScreen->ToggleDifficultySetting("hard");
    world.camera->ToggleCameraSize("level_1");
    world.rate->ToggleFramesPerSecond(90);
    world.options->ToggleGameQuotes("off");
    world.options->ToggleWeaponAutoPickup("on");
    // Hard differs from the default easy, so the first toggle gives S and then C. The camera,
    // rate, quotes and pickup toggles add one S each, which makes SCSSSS.
    EXPECT_EQ(world.raised, "SCSSSS");
    EXPECT_EQ(engine::Time::targetFrameRate(), 90);

    // Read from disk and not from the shared variables. Each save writes the whole record, so the
    // last one has to contain all five changes.
    std::optional<GameOptionsData> saved = SaveSystem::LoadGameOptionsData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->gameDifficulty, "hard");
    EXPECT_EQ(saved->cameraSize, "level_1");
    EXPECT_EQ(saved->framesPerSecond, 90);
    EXPECT_EQ(saved->battleQuotesState, "off");
    // The toggle takes the text on, while the record stores a flag.
    EXPECT_TRUE(saved->weaponAutoPickup);
}

TEST(OptionScreens, QuittingClearsTheSharedOptions) {
    OptionsWorld world;
    world.Build(true);
    // Build has already filled the options with defaults and this flag is set by hand, so the
    // cleared values below can be credited to Quit.
    world.gameData->ShowStartupMessage = true;
    world.harness.runtime().Quit();
    ExpectSeen(world.seen(), {"", "", 0, 0, "", false});
    EXPECT_FALSE(world.gameData->ShowStartupMessage);
}

TEST(DifficultyScreen, InTheHomeSceneAChangeClearsTheCheckpointOnlyWhenItChanges) {
    OptionsWorld world;
    world.Build(true);
    // With no file the difficulty starts as easy, so this picks the value already held. It is
    // still saved, but the checkpoint is left alone.
    world.difficultyScreen->ToggleDifficultySetting("easy");
    EXPECT_EQ(world.raised, "S");
    world.difficultyScreen->ToggleDifficultySetting("hard");
    // The earlier S is still in the text: the real change adds S and C, saving before it clears.
    EXPECT_EQ(world.raised, "SSC");
    EXPECT_FALSE(world.apply->activeSelf());
}

TEST(DifficultyScreen, InALevelAChangeWaitsForApplyWhichRestartsOnTheNewDifficulty) {
    OptionsWorld world;
    world.Build(false);
    world.difficultyScreen->Enter();
    // Gives the screen time to finish entering. The check that follows sets the baseline, a usable
    // back button, against which the lock below is measured.
    world.harness.StepSeconds(1.0f);
    ASSERT_TRUE(world.back->IsInteractable());

    world.difficultyScreen->ToggleDifficultySetting("hard");
    EXPECT_TRUE(world.apply->activeSelf());
    EXPECT_FALSE(world.back->IsInteractable());
    // Easy is the difficulty the level was started on, so choosing it again withdraws Apply and
    // frees the back button.
    world.difficultyScreen->ToggleDifficultySetting("easy");
    EXPECT_FALSE(world.apply->activeSelf());
    EXPECT_TRUE(world.back->IsInteractable());
    world.difficultyScreen->ToggleDifficultySetting("hard");
    // Three choices gave three saves and no C: in a level, clearing the spawn point waits for
    // Apply.
    EXPECT_EQ(world.raised, "SSS");

    // Applied over a paused level: the fade runs on real time and then clears before it resets.
    engine::Time::SetTimeScale(0.0f);
    world.difficultyScreen->ResetLevel();
    world.harness.StepSeconds(0.5f);
    EXPECT_EQ(world.raised, "SSS");
    // 0.5 and 0.6 seconds make 1.1 in total. The fade was still running at 0.5 and is over by now,
    // so C and R arrive together, in that order, under a full overlay.
    world.harness.StepSeconds(0.6f);
    EXPECT_EQ(world.raised, "SSSCR");
    EXPECT_FLOAT_EQ(world.overlay->alpha(), 1.0f);
    EXPECT_EQ(world.difficulty->Value, "hard");
}

TEST(DifficultyScreen, TheChoiceMessageShowsWhileTheLevelIsPaused) {
    OptionsWorld world;
    world.Build(false);
    engine::GameObject& object = world.harness.Create("Message");
    object.AddComponent<engine::RectTransform>();
    auto* message = object.AddComponent<engine::Text>();
    // Set after Build, so the screen starts without a message field and picks it up when the
    // choice is made.
    world.difficultyScreen->messageField = message;
    world.difficultyScreen->hardMessage = "Hard it is";
    engine::Time::SetTimeScale(0.0f);
    world.difficultyScreen->ToggleDifficultySetting("hard");
    // The text is in place straight after the toggle, before any frame is stepped; the alpha is
    // checked only after 1.1 seconds with the time scale at zero.
    EXPECT_EQ(message->GetText(), "Hard it is");
    world.harness.StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(message->alpha(), 1.0f);
}

TEST(FPSScreen, TheNoteShowsOnlyAboveSixty) {
    const struct {
        int rate;
        // The rows at 60 and 75 mark the rule: 60 itself shows no note, and a rate above it does
        // even when it is neither 90 nor 120.
        float alpha;
    } cases[] = {{60, 0.0f}, {90, 1.0f}, {120, 1.0f}, {75, 1.0f}, {30, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        OptionsWorld world;
        world.Build(true);
        // Starts the note at the opposite of what is wanted, 1 for the rate of 60 and 0 for 90, so
        // a fade that never ran would fail the check.
        world.rate->messageField->SetAlpha(1.0f - c.alpha);
        world.rate->ToggleFramesPerSecond(c.rate);
        world.harness.StepSeconds(0.6f);
        EXPECT_FLOAT_EQ(world.rate->messageField->alpha(), c.alpha);
        EXPECT_EQ(engine::Time::targetFrameRate(), c.rate);
    }
}

} // namespace
