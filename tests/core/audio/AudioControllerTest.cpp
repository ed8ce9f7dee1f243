#include "core/audio/AudioController.h"
#include "core/flow/GameManager.h"
#include "core/saves/SaveSystem.h"
#include "core/saves/SoundOptionsController.h"
#include "core/values/BoolVariable.h"
#include "engine/audio/AudioMixer.h"
#include "tests/core/saves/SaveWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
struct AudioControllerTest : SaveWorld {
    // Fills a bridge component with the four settings and saves it through SaveSystem, so the
    // tests go through the real record. The ASSERT leaves only this helper, not the calling test.
    void SaveSoundOptions(bool music, float musicDb, bool effects, float effectsDb) {
        auto& bridge = Add<SoundOptionsController>("SoundOptions");
        bridge.musicEnabledRef.Variable = Make<BoolVariable>("music");
        bridge.musicEnabledRef.Variable->Value = music;
        bridge.soundEffectsEnabledRef.Variable = Make<BoolVariable>("effects");
        bridge.soundEffectsEnabledRef.Variable->Value = effects;
        bridge.audioVolumeLevelRef = FloatReference(musicDb);
        bridge.sfxVolumeLevelRef = FloatReference(effectsDb);
        ASSERT_TRUE(SaveSystem::SaveSoundOptionsData(bridge));
    }
    // Starts level 2, whose game manager applies the sound record in its first frame.
    engine::AudioMixer& StartLevel() {
        EXPECT_EQ(world.LoadScene(2), "");
        world.Step(1);
        return *engine::AudioMixer::Load("GameMixer");
    }
    // The odd start value cannot be mistaken for an expected level if the mixer does not know the
    // parameter.
    static float Get(engine::AudioMixer& mixer, const char* parameter) {
        float db = 1234.0f;
        EXPECT_TRUE(mixer.GetFloat(parameter, db)) << parameter;
        return db;
    }
};
} // namespace

TEST_F(AudioControllerTest, SavedLevelsReachTheMixerBeforeTheLevelMusicStarts) {
    // A switched-off channel is expected at -80 dB whatever its saved level: music off with -10
    // gives -80, while effects stay at -5.
    const struct {
        bool music;
        float musicDb;
        bool effects;
        float effectsDb;
        float expectMusic;
        float expectEffects;
    } cases[] = {
        {true, -10.0f, true, -5.0f, -10.0f, -5.0f},
        {false, -10.0f, true, -5.0f, -80.0f, -5.0f},
        {true, -10.0f, false, -5.0f, -10.0f, -80.0f},
        // Out of the mixer's range or not a number: kept within it, never passed on as read.
        {true, 500.0f, true, -1000.0f, engine::AudioMixer::kLoudestDb, -80.0f},
        {true, std::numeric_limits<float>::quiet_NaN(), true, std::numeric_limits<float>::infinity(), -80.0f,
         engine::AudioMixer::kLoudestDb},
    };
    // Every case saves a new record and loads the level again in the same world, so a level left
    // over from the case before would show up as a mismatch.
    for (const auto& c : cases) {
        SaveSoundOptions(c.music, c.musicDb, c.effects, c.effectsDb);
        engine::AudioMixer& mixer = StartLevel();
        EXPECT_EQ(Get(mixer, "musicVolume"), c.expectMusic) << c.musicDb;
        for (const char* parameter : {"effectsVolume", "enemySoundsVolume", "playerSoundsVolume"})
            EXPECT_EQ(Get(mixer, parameter), c.expectEffects) << parameter << " " << c.effectsDb;
    }
    // The log is read after all cases, since the last two produce these warnings.
    EXPECT_TRUE(world.LogContains("outside the mixer's range"));
    EXPECT_TRUE(world.LogContains("is not a number"));
}

// A level holds the sound settings (reached from its pause screen), which write the first sound
// record when there is none, as the home does: the mixer plays at that record's levels.
TEST_F(AudioControllerTest, WithoutASoundRecordTheLevelStartsOnTheFirstRecordItsSettingsWrite) {
    engine::AudioMixer& mixer = StartLevel();
    EXPECT_EQ(Get(mixer, "musicVolume"), 0.0f);
    EXPECT_EQ(Get(mixer, "effectsVolume"), 5.0f);
    EXPECT_EQ(Get(mixer, "playerSoundsVolume"), 5.0f);
    EXPECT_TRUE(std::filesystem::exists(File("sound.data")));
}

// In the home scene the game manager leaves the mixer to the sound settings, which apply the save.
TEST_F(AudioControllerTest, TheHomeSceneAppliesTheSaveThroughItsSoundSettings) {
    SaveSoundOptions(true, -10.0f, false, -5.0f);
    ASSERT_EQ(world.LoadScene(1), "");
    world.Step(1);
    engine::AudioMixer& mixer = *engine::AudioMixer::Load("GameMixer");
    EXPECT_EQ(Get(mixer, "musicVolume"), -10.0f);
    EXPECT_EQ(Get(mixer, "effectsVolume"), -80.0f);
}
