#include "tests/interface/InterfaceWorld.h"

#include "core/data/GameManagerDataSO.h"
#include "core/events/GameEvent.h"
#include "core/saves/SaveSystem.h"
#include "core/saves/SoundOptionsController.h"
#include "core/stats/Statistics.h"
#include "core/values/BoolVariable.h"
#include "core/values/FloatVariable.h"
#include "core/values/IntVariable.h"
#include "core/values/ListVariable.h"
#include "core/values/StringVariable.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "interface/screens/ResetScreen.h"
#include "interface/settings/SoundOptionsManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

// The sound settings of the home scene on the game's mixer, with their save bridge.
struct SoundWorld {
    engine::testing::Harness harness{interfacetest::Options()};
    std::filesystem::path folder;
    engine::AssetRegistry& assets = harness.runtime().assets;
    BoolVariable* music = assets.Create<BoolVariable>("MusicEnabled");
    BoolVariable* effects = assets.Create<BoolVariable>("EffectsEnabled");
    FloatVariable* musicLevel = assets.Create<FloatVariable>("MusicLevel");
    FloatVariable* effectsLevel = assets.Create<FloatVariable>("EffectsLevel");
    engine::AudioMixer* mixer = engine::AudioMixer::Load("GameMixer");
    SoundOptionsManager* manager = nullptr;
    engine::Slider* musicSlider = nullptr;

    // A later run keeps the folder of the run before it.
    explicit SoundWorld(const std::filesystem::path& keep = {}) {
        folder = keep.empty() ? interfacetest::FreshDataFolder(harness) : keep;
        // Applied to a kept folder as well, since a new harness knows nothing of the folder an
        // earlier one used.
        harness.runtime().GetModule<engine::StorageModule>()->dataFolder().SetOverride(folder);
    }

    void Build() {
        // Stops the setup here if the mixer could not be loaded, before the manager is given a
        // null one.
        ASSERT_NE(mixer, nullptr);
        engine::GameObject& root = interfacetest::Dormant(harness, "Sound");
        auto* bridge = root.AddComponent<SoundOptionsController>();
        // The bridge and the manager must point at the same four variables: the manager changes
        // them, and the bridge is what saves and loads them.
        bridge->musicEnabledRef.Variable = music;
        bridge->soundEffectsEnabledRef.Variable = effects;
        // Switches the level from a constant to the variable, so that a change made by the manager
        // is the value saved.
        bridge->audioVolumeLevelRef.useConstant = false;
        bridge->audioVolumeLevelRef.variable = musicLevel;
        bridge->sfxVolumeLevelRef.useConstant = false;
        bridge->sfxVolumeLevelRef.variable = effectsLevel;
        manager = root.AddComponent<SoundOptionsManager>();
        manager->soundOptionsController = bridge;
        manager->audioMixer = mixer;
        manager->musicEnabled = music;
        manager->soundEffectsEnabled = effects;
        manager->audioVolumeLevel = musicLevel;
        manager->effectsVolumeLevel = effectsLevel;
        engine::GameObject& sliderObject = harness.Create("MusicSlider");
        sliderObject.AddComponent<engine::RectTransform>();
        musicSlider = sliderObject.AddComponent<engine::Slider>();
        // In decibels like the mixer, and wide enough for what the tests set: -80 is the silent
        // end and -12 lies well inside.
        musicSlider->minValue = -80.0f;
        musicSlider->maxValue = 20.0f;
        manager->audioVolumeSlider = musicSlider;
        root.SetActive(true);
        harness.Step();
    }

    float Db(const char* parameter) const {
        // A value far outside the slider's range, so a failed lookup cannot pass for a real level
        // in the comparison that follows.
        float db = 1234.0f;
        EXPECT_TRUE(mixer->GetFloat(parameter, db)) << parameter;
        return db;
    }
    // The effects are spread over several mixer parameters, and a change has to reach each one in
    // the manager's list.
    void ExpectEffects(float db) const {
        for (const char* parameter : SoundOptionsManager::kEffectsParameters) EXPECT_FLOAT_EQ(Db(parameter), db);
    }
};

TEST(SoundSettings, FirstStartAppliesTheMaximaAndWritesTheSave) {
    SoundWorld world;
    world.Build();
    // With no save, music starts at its maximum of 0 dB and effects at theirs of 5 dB, and both
    // switches are on.
    EXPECT_FLOAT_EQ(world.Db("musicVolume"), 0.0f);
    world.ExpectEffects(5.0f);
    EXPECT_TRUE(world.music->Value);
    EXPECT_TRUE(world.effects->Value);
    auto saved = SaveSystem::LoadSoundOptionsData();
    // Stops the test if nothing was written, because the lines below read through the optional.
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->musicEnabled && saved->soundEffectsEnabled);
    EXPECT_FLOAT_EQ(saved->sfxVolumeLevel, 5.0f);
}

TEST(SoundSettings, SwitchesAndLevelsReachTheMixerAndComeBackNextStart) {
    std::filesystem::path folder;
    {
        // The inner scope ends the first world before the next is made, as one run ends before
        // another begins. Its folder path is copied out first.
        SoundWorld world;
        folder = world.folder;
        world.Build();
        world.manager->SetAudioLevel(-12.0f);
        world.manager->SetEffectsLevel(-6.0f);
        world.ExpectEffects(-6.0f);
        world.manager->ToggleAudioOption();
        // Switching off sends -80 to the mixer and locks the slider, but the level of -12 is kept
        // for switching on again.
        EXPECT_FLOAT_EQ(world.Db("musicVolume"), -80.0f);
        EXPECT_FALSE(world.musicSlider->IsInteractable());
        EXPECT_FALSE(world.music->Value);
        // On again: the saved level, not the maximum.
        world.manager->ToggleAudioOption();
        EXPECT_FLOAT_EQ(world.Db("musicVolume"), -12.0f);
        EXPECT_TRUE(world.musicSlider->IsInteractable());
        EXPECT_FLOAT_EQ(world.musicSlider->GetValue(), -12.0f);
        // Leaves effects switched off with a level of -6, so the next start has to restore the two
        // separately: -80 on the mixer and -6 in the variable.
        world.manager->ToggleEffectsOption();
        world.ExpectEffects(-80.0f);
    }
    // The next scene's settings read the save back onto a mixer set elsewhere.
    SoundWorld next(folder);
    // Moves the mixer away from -12, so finding -12 after Build shows that it came from the save
    // and was not left over.
    next.mixer->SetFloat("musicVolume", 3.0f);
    next.Build();
    EXPECT_FLOAT_EQ(next.Db("musicVolume"), -12.0f);
    next.ExpectEffects(-80.0f);
    EXPECT_TRUE(next.music->Value);
    EXPECT_FALSE(next.effects->Value);
    EXPECT_FLOAT_EQ(next.effectsLevel->Value, -6.0f);
}

// The reset screen over a data folder holding all five save files and a run state in memory.
struct ResetWorld {
    engine::testing::Harness harness{interfacetest::Options()};
    std::filesystem::path folder = interfacetest::FreshDataFolder(harness);
    // Loaded and not created, because Build writes through the value assets that the game data
    // refers to, such as CoinsCollected and GameScore.
    GameManagerDataSO* data = harness.runtime().assets.Load<GameManagerDataSO>("data/GameManagerData.json");
    GameEvent* saveEvent = harness.runtime().assets.Create<GameEvent>("SaveGameData");
    GameEvent* resetEvent = harness.runtime().assets.Create<GameEvent>("ResetGame");
    StringVariable* controls = harness.runtime().assets.Create<StringVariable>("ControlsType");
    ScreenManagement::ResetScreen* screen = nullptr;
    engine::Button* confirm = nullptr;
    engine::Text* notice = nullptr;
    std::string raised;
    // Stays at -1 when no save event is heard, which cannot be mistaken for the score of 900 or a
    // cleared 0.
    int scoreWhenSaved = -1;

    void Build() {
        ASSERT_NE(data, nullptr);
        for (const char* name : {"gameplay.data", "options.data", "controls.data", "sound.data", "shop.data"}) {
            // The content does not matter, as the tests only look at which files are left.
            std::ofstream(folder / name) << "x";
        }
        // A sample of the run state across kinds of value: numbers, lists, a flag and a text, from
        // early and late levels. Each is set to something other than its cleared value, so the
        // reset has to change it.
        data->CoinsCollected->SetValue(40);
        data->GameScore->SetValue(900);
        data->LevelOneChestsCollected->SetValue("chest_a");
        data->LevelNineKidsRescued->SetValue("kid_b");
        data->LevelEighteenHardModeCleared->SetValue(1);
        data->ChallengeModeLevelFiveRewardThree->SetValue(true);
        data->DifficultySetting->SetValue("hard");
        controls->SetValue("gamepad");
        Statistics::SetTotalPlayTime(500.0f);

        engine::GameObject& root = interfacetest::Dormant(harness, "Reset");
        root.AddComponent<engine::RectTransform>();
        screen = root.AddComponent<ScreenManagement::ResetScreen>();
        screen->gameManagerData = data;
        screen->controlsType = controls;
        screen->SaveGameDataEvent = saveEvent;
        screen->ResetGameEvent = resetEvent;
        screen->gameDataMessage = "progress goes";
        screen->shopDataMessage = "shop goes";
        screen->resetPanel = root.GetComponent<engine::RectTransform>();
        screen->resetPanelPositions = {-400.0f, 0.0f};
        engine::GameObject& confirmObject = harness.Create("Confirm");
        confirm = confirmObject.AddComponent<engine::Button>();
        // Locked by hand, so that an unlocked button later can be credited to a valid choice.
        confirm->SetInteractable(false);
        screen->confirmButton = confirm;
        engine::GameObject& noticeObject = harness.Create("Notice");
        noticeObject.AddComponent<engine::RectTransform>();
        notice = noticeObject.AddComponent<engine::Text>();
        screen->shopNotice = notice;
        auto* onSave = root.AddComponent<GameEventListener>();
        onSave->Event = saveEvent;
        // Only notes the event and the score at that moment; nothing is written to disk. It shows
        // whether the save was asked for before or after the run state was cleared.
        onSave->Response.AddListener(&root, [this] {
            raised += "S";
            scoreWhenSaved = data->GameScore->Value;
        });
        auto* onReset = root.AddComponent<GameEventListener>();
        onReset->Event = resetEvent;
        onReset->Response.AddListener(&root, [this] { raised += "R"; });
        root.SetActive(true);
        harness.Step();
    }

    // Returned as a set, so comparisons do not depend on the order in which the directory is
    // listed.
    std::set<std::string> files() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
        return names;
    }
};

TEST(ResetScreen, AChoiceIsNeededAndTheLastOneHolds) {
    ResetWorld world;
    world.Build();
    // An unknown choice neither unlocks the button nor arms the reset, so calling ResetGame anyway
    // leaves all five files in place.
    world.screen->ResetDataSelection("something");
    EXPECT_FALSE(world.confirm->IsInteractable());
    world.screen->ResetGame();
    EXPECT_EQ(world.files().size(), 5u);

    world.screen->ResetDataSelection("game_data");
    // The choices exclude each other: picking the shop drops the earlier pick of the game data.
    // The notice shows the shop message behind a "Warning: " prefix.
    world.screen->ResetDataSelection("shop_data");
    EXPECT_TRUE(world.screen->resetShopData());
    EXPECT_FALSE(world.screen->resetGameData());
    EXPECT_EQ(world.notice->GetText(), "Warning: shop goes");
    EXPECT_TRUE(world.confirm->IsInteractable());

    // Leaving forgets it.
    world.screen->Exit();
    EXPECT_FALSE(world.screen->resetShopData());
    EXPECT_FALSE(world.confirm->IsInteractable());
}

TEST(ResetScreen, EachEraseDeletesItsFilesClearsTheRunAndReloadsSceneZero) {
    const struct {
        const char* choice;
        std::set<std::string> left;
        const char* raised;
        int coins;
    } cases[] = {
        {"game_data", {"shop.data"}, "R", 40},
        {"shop_data", {"gameplay.data", "options.data", "controls.data", "sound.data"}, "SR", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        ResetWorld world;
        world.Build();
        world.screen->ResetDataSelection(c.choice);
        world.screen->ResetGame();
        world.screen->ResetGame(); // a second press while the panel leaves changes nothing
        EXPECT_EQ(world.files(), c.left);
        EXPECT_EQ(world.raised, c.raised);
        if (std::string(c.raised) == "SR") {
            EXPECT_EQ(world.scoreWhenSaved, 900); // saved before the run state is cleared
        }
        EXPECT_EQ(world.data->CoinsCollected->Value, c.coins);
        // The remaining run state is cleared for either choice; only the coins depend on which one
        // was made.
        EXPECT_EQ(world.data->GameScore->Value, 0);
        EXPECT_TRUE(world.data->LevelOneChestsCollected->Value->empty());
        EXPECT_TRUE(world.data->LevelNineKidsRescued->Value->empty());
        EXPECT_EQ(world.data->LevelEighteenHardModeCleared->Value, 0);
        EXPECT_FALSE(world.data->ChallengeModeLevelFiveRewardThree->Value);
        EXPECT_EQ(world.data->DifficultySetting->Value, "");
        EXPECT_EQ(world.controls->Value, "");
        // The play time is static and not part of the game data, so it is checked by itself.
        EXPECT_FLOAT_EQ(Statistics::TotalPlayTime(), 0.0f);

        // Gathers each scene that is active during 60 frames. Scene 0 may be left again before the
        // loop ends, so looking only at the last one could miss it.
        std::set<int> scenes;
        for (int frame = 0; frame < 60; ++frame) {
            world.harness.Step();
            scenes.insert(world.harness.runtime().scenes.active().buildIndex());
        }
        EXPECT_TRUE(scenes.count(0)) << "the game starts again through the loading scene";
    }
}

} // namespace
