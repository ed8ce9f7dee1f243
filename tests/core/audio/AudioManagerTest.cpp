/*
 * Tests the manager that plays named sound effects and a soundtrack. The fixture gives it two
 * effects, "jump" and "land", that share one clip, and runs a frame so that their sources exist.
 * The tests then start and stop sounds by name and look at the state of each entry's own source.
 */
#include "core/audio/AudioManager.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "tests/core/CoreWorld.h"

#include <gtest/gtest.h>

namespace {
struct AudioManagerTest : ::testing::Test {
    engine::testing::Harness world{CoreWorld()};
    AudioManager* manager = nullptr;
    engine::AudioClip* clip = nullptr;

    // The entries are filled in before the first step, after which each is expected to have its
    // source. Sharing one clip is enough, because the tests tell the effects apart by source, not
    // by what they play.
    void SetUp() override {
        clip = world.runtime().assets.Load<engine::AudioClip>("audio/music/level_cleared.ogg");
        ASSERT_NE(clip, nullptr);
        engine::GameObject& object = world.Create("Audio");
        manager = object.AddComponent<AudioManager>();
        manager->_soundEffects.resize(2);
        manager->_soundEffects[0].name = "jump";
        manager->_soundEffects[0].clip = clip;
        manager->_soundEffects[1].name = "land";
        manager->_soundEffects[1].clip = clip;
        manager->soundTracks = {clip};
        world.Step(1);
    }
    engine::AudioSource* SourceOf(int i) { return manager->_soundEffects[static_cast<std::size_t>(i)].AudioSource(); }
};
} // namespace

TEST_F(AudioManagerTest, EachEntryGetsANamedChildSourceWithItsClip) {
    ASSERT_NE(world.Find("Sound_0_jump"), nullptr);
    ASSERT_NE(world.Find("Sound_1_land"), nullptr);
    ASSERT_NE(SourceOf(0), nullptr);
    EXPECT_EQ(SourceOf(0)->clip(), clip);
}

// Only the second entry may start, which shows that the lookup goes by name and not by position.
// Volume and pitch may differ from 1 by 0.05, and the extra 1e-6 allows for float rounding.
TEST_F(AudioManagerTest, PlaysTheFirstEntryOfThatNameWithinItsRandomRange) {
    manager->PlaySound("land", true, false);
    EXPECT_FALSE(SourceOf(0)->isPlaying());
    ASSERT_TRUE(SourceOf(1)->isPlaying());
    EXPECT_TRUE(SourceOf(1)->loop());
    EXPECT_NEAR(SourceOf(1)->volume(), 1.0f, 0.05f + 1e-6f);
    EXPECT_NEAR(SourceOf(1)->pitch(), 1.0f, 0.05f + 1e-6f);
    manager->StopSound("land");
    EXPECT_FALSE(SourceOf(1)->isPlaying());
}

TEST_F(AudioManagerTest, AnUnknownNamePlaysNothing) {
    manager->PlaySound("explode", false, false);
    EXPECT_FALSE(SourceOf(0)->isPlaying());
    EXPECT_FALSE(SourceOf(1)->isPlaying());
}

TEST_F(AudioManagerTest, SoundtrackAlwaysLoopsAndStops) {
    manager->PlaySoundTrack(0, false, 0.05f, 1.0f, 0.0f);
    world.Step(1);
    ASSERT_TRUE(manager->soundTrackSource->isPlaying());
    EXPECT_TRUE(manager->soundTrackSource->loop());
    manager->StopSoundtrack();
    EXPECT_FALSE(manager->soundTrackSource->isPlaying());
}

// Ten frames at 60 a second put the sound about 0.17 s in, far enough to tell running on from
// starting over. The second call asks for play once and must keep that position; the third does
// not and must fall back below it.
TEST_F(AudioManagerTest, PlayOnceLeavesASoundThatIsPlayingRunning) {
    manager->PlaySound("jump", false, false);
    world.Step(10);
    float running = SourceOf(0)->time();
    ASSERT_GT(running, 0.1f);
    manager->PlaySound("jump", true, true);
    EXPECT_GE(SourceOf(0)->time(), running) << "not started over";
    EXPECT_TRUE(SourceOf(0)->loop()) << "the loop flag is still set";
    manager->PlaySound("jump", false, false);
    EXPECT_LT(SourceOf(0)->time(), running) << "without playOnce it starts over";
}
