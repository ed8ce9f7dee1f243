/*
 * Tests the music player: starting tracks after a delay, fading in steps, jingles, and the event
 * raised when a track ends. The fixture puts one short clip in every slot, so the timing can be
 * worked out from a single length. Delays and fades run on real time and go on in a pause, but the
 * wait for a track's end runs on game time.
 */
#include "core/audio/MusicPlayer.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "tests/core/CoreWorld.h"

#include <gtest/gtest.h>

namespace {
struct MusicPlayerTest : ::testing::Test {
    engine::testing::Harness world{CoreWorld()};
    MusicPlayer* player = nullptr;
    engine::AudioClip* track = nullptr;

    void SetUp() override {
        track = world.runtime().assets.Load<engine::AudioClip>("audio/music/death.ogg");
        ASSERT_NE(track, nullptr);
        player = world.Create("Music").AddComponent<MusicPlayer>();
        // Seven slots, so that the track count can be checked and a second index can be played.
        player->soundTracks = {track, track, track, track, track, track, track};
        player->endLevelTracks = {track};
        world.Step(1);
        ASSERT_TRUE(player->soundTrackSource);
    }
    engine::AudioSource& source() { return *player->soundTrackSource; }
};
} // namespace

// The ending track moves the same source to another mixer group, so the group is read before and
// after.
TEST_F(MusicPlayerTest, TheSourceIsFlatAndGoesToTheMusicGroup) {
    EXPECT_EQ(source().spatialBlend(), 0.0f);
    ASSERT_NE(source().outputAudioMixerGroup(), nullptr);
    EXPECT_EQ(source().outputAudioMixerGroup()->path(), "Master/Music");
    player->PlayGameEndingTrack();
    EXPECT_EQ(source().outputAudioMixerGroup()->path(), "Master/Intro");
}

TEST_F(MusicPlayerTest, ATrackStartsOneFrameLaterEvenWithoutDelay) {
    player->PlaySoundTrack(0, true, false, 0.05f, 0.8f, 0.0f, false);
    EXPECT_FALSE(source().isPlaying());
    world.Step(1);
    EXPECT_TRUE(source().isPlaying());
    EXPECT_EQ(source().clip(), track);
    EXPECT_TRUE(source().loop());
    EXPECT_FLOAT_EQ(source().volume(), 0.8f);
}

// Looping for three lengths must raise nothing. The credits track does not loop: nothing at 0.1 s
// before its end, one event 0.1 s after it, and still one after two further lengths.
TEST_F(MusicPlayerTest, OnlyANonLoopingTrackRaisesTrackEndOnceAfterItsLength) {
    int ended = 0;
    player->OnTrackEndEvent.Add(this, [&] { ++ended; });
    player->PlaySoundTrack(0, true, false, 0.05f, 1.0f, 0.0f, false);
    world.StepSeconds(track->length() * 3);
    EXPECT_EQ(ended, 0);

    player->PlayCreditsTrack();
    world.StepSeconds(track->length() - 0.1f);
    EXPECT_EQ(ended, 0);
    world.StepSeconds(0.2f);
    EXPECT_EQ(ended, 1);
    world.StepSeconds(track->length() * 2);
    EXPECT_EQ(ended, 1);
}

TEST_F(MusicPlayerTest, FadeOutStepsDownInRealTimeAlsoWhilePaused) {
    player->PlaySoundTrack(0, true, false, 0.05f, 1.0f, 0.0f, false);
    world.Step(1);
    engine::Time::SetTimeScale(0.0f);
    player->FadeOutAudio(0.2f, 0.0f);
    // The first step of 0.2 is taken inside the call itself, so 1.0 is already 0.8. The others
    // follow 0.1 s apart, which puts the fifth, down to 0, at 0.4 s.
    EXPECT_NEAR(source().volume(), 0.8f, 1e-4f);
    world.StepSeconds(0.41f);
    EXPECT_NEAR(source().volume(), 0.0f, 1e-4f) << "fifth step after 0.4 s";
    // The flag comes one interval after the last step, so it is still unset at 0.41 s and set at
    // 0.51 s.
    EXPECT_FALSE(player->lowAudio);
    world.StepSeconds(0.1f);
    EXPECT_TRUE(player->lowAudio);
}

// Both fades start in the same frame. If the first kept running, the two would pull against each
// other and the volume would not settle at 1.
TEST_F(MusicPlayerTest, TheNewestFadeWins) {
    player->PlaySoundTrack(0, true, false, 0.05f, 0.5f, 0.0f, false);
    world.Step(1);
    player->FadeOutAudio(0.1f, 0.0f);
    player->FadeInAudio(0.1f, 1.0f);
    world.StepSeconds(1.0f);
    EXPECT_NEAR(source().volume(), 1.0f, 1e-4f);
    EXPECT_FALSE(player->keepFadingOut);
}

TEST_F(MusicPlayerTest, JinglesPlayOnceAndClearAudioEmptiesTheSource) {
    player->PlayEndLevelTrack(0, 0.7f);
    // Unlike a soundtrack, a jingle plays at once, without a frame in between.
    EXPECT_TRUE(source().isPlaying());
    EXPECT_FALSE(source().loop());
    player->PlayDeathTrack(0, 1.0f); // no death jingles set: nothing changes
    EXPECT_EQ(source().clip(), track);
    player->ClearAudio();
    EXPECT_FALSE(source().isPlaying());
    EXPECT_EQ(source().clip(), nullptr);
    // Clearing empties the source only; the list of tracks keeps its seven entries.
    EXPECT_EQ(player->GetTotalTracks(), 7);
}

TEST_F(MusicPlayerTest, TheDelayIsRealTimeAndNotAFrameLonger) {
    engine::Time::SetTimeScale(0.0f);
    player->PlaySoundTrack(0, true, false, 0.05f, 1.0f, 0.05f, false); // three frames of real time
    world.Step(2);
    EXPECT_FALSE(source().isPlaying());
    world.Step(1);
    EXPECT_TRUE(source().isPlaying());
}

TEST_F(MusicPlayerTest, AFadeInStartsFromSilence) {
    player->PlaySoundTrack(0, true, true, 0.1f, 0.8f, 0.0f, false);
    world.Step(1);
    ASSERT_TRUE(source().isPlaying());
    EXPECT_NEAR(source().volume(), 0.1f, 1e-4f) << "the first step up from 0";
    // Seven more steps of 0.1 lead from 0.1 to the target of 0.8, and they fit within this second.
    world.StepSeconds(1.0f);
    EXPECT_NEAR(source().volume(), 0.8f, 1e-4f);
}

TEST_F(MusicPlayerTest, ANewTrackCancelsThePendingEndAndTheRunningFade) {
    int ended = 0;
    player->OnTrackEndEvent.Add(this, [&] { ++ended; });
    player->PlayCreditsTrack();
    world.Step(1);
    player->FadeOutAudio(0.05f, 0.0f);
    // The new track loops and so raises no end of its own. An event counted below could only come
    // from the credits track, and a volume under 1 only from the old fade.
    player->PlaySoundTrack(1, true, false, 0.05f, 1.0f, 0.0f, false);
    world.StepSeconds(track->length() + 0.5f);
    EXPECT_EQ(ended, 0);
    EXPECT_FLOAT_EQ(source().volume(), 1.0f);
}

TEST_F(MusicPlayerTest, AJingleLeavesTheRunningFadeAndTrackEndAlone) {
    int ended = 0;
    player->OnTrackEndEvent.Add(this, [&] { ++ended; });
    player->PlayCreditsTrack();
    world.Step(1);
    player->FadeOutAudio(0.1f, 0.0f);
    player->PlayEndLevelTrack(0, 1.0f);
    // The jingle was started at volume 1, so a lower value here means that the fade has carried on
    // over it.
    world.StepSeconds(0.25f);
    EXPECT_LT(source().volume(), 1.0f) << "the fade goes on";
    // By now a full credits length has passed since the start, so its end must have been raised
    // exactly once, although the jingle took over the source.
    world.StepSeconds(track->length());
    EXPECT_EQ(ended, 1);
}

TEST_F(MusicPlayerTest, ThePauseLengthensTheWaitForTheTrackEnd) {
    int ended = 0;
    player->OnTrackEndEvent.Add(this, [&] { ++ended; });
    player->PlayCreditsTrack();
    world.Step(1);
    engine::Time::SetTimeScale(0.0f);
    // More than the whole length passes in real time, but no game time does, so the end must not
    // come yet.
    world.StepSeconds(track->length() + 0.5f);
    EXPECT_EQ(ended, 0);
    engine::Time::SetTimeScale(1.0f);
    // Only one frame of the wait had passed before the pause, so nearly the full length is still
    // to go: nothing 0.1 s before it, one event soon after.
    world.StepSeconds(track->length() - 0.1f);
    EXPECT_EQ(ended, 0);
    world.StepSeconds(0.2f);
    EXPECT_EQ(ended, 1);
}
