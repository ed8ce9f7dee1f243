/*
 * Runs three kinds of audio fade in a simulated world that advances frame by frame: static fade
 * routines started on a host behaviour, a volume fader component and a sound fader component. The
 * fixture supplies a looping source. A test starts a fade, steps the world for a stretch of time,
 * then compares volume, play state and often the number of live routines. The faders act on the
 * same source volume, so the last test has them overtake one another.
 */
#include "core/audio/AudioFader.h"
#include "core/audio/SoundFader.h"
#include "core/audio/VolumeFader.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"
#include "tests/core/CoreWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
struct FaderTest : ::testing::Test {
    engine::testing::Harness world{CoreWorld()};
    engine::GameObject* object = nullptr;
    engine::AudioSource* source = nullptr;
    engine::Behaviour* host = nullptr; // runs the static fades, as a pushable object would

    void SetUp() override {
        object = &world.Create("scraper");
        source = object->AddComponent<engine::AudioSource>();
        // Two seconds of mono sound at 22050 samples a second. The loop set below keeps this
        // source from running out, so a stop seen by a test comes from a fade.
        std::vector<float> samples(22050 * 2, 0.25f);
        source->SetClip(world.runtime().GetModule<engine::AudioModule>()->CreateClip("scrape", samples, 1, 22050));
        source->SetLoop(true);
        host = object->AddComponent<engine::Behaviour>();
        world.Step();
    }
    // Turns seconds into frames at 60 a second. Adding 0.5 before the cast rounds to the nearest
    // frame, so 0.3 s gives 18 frames even if the float product lands just under.
    void Seconds(float s) { world.Step(static_cast<int>(s * 60 + 0.5f)); }
};
} // namespace

TEST_F(FaderTest, TheStaticFadeOutStopsAndRestoresAndTheFadeInEndsOnItsTarget) {
    source->SetVolume(0.8f);
    source->Play();
    host->StartRoutine(AudioFader::FadeOut(source, 0.5f));
    Seconds(0.25f);
    // Half of the 0.5 s has passed, so 0.8 has dropped to 0.4; the tolerance is about one frame's
    // step, 0.8 / 30 = 0.027.
    EXPECT_NEAR(source->volume(), 0.4f, 0.03f);
    Seconds(0.3f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->volume(), 0.8f);

    host->StartRoutine(AudioFader::FadeIn(source, 0.2f, 0.7f));
    world.Step();
    EXPECT_TRUE(source->isPlaying());
    Seconds(0.5f); // 0.2 a second over 0.2 s: full volume would take one second
    // The volume stood at 0.8 before this fade, so 0.52 shows that it began from silence: 31
    // frames at 1/60 each.
    EXPECT_NEAR(source->volume(), 0.52f, 0.02f);
    Seconds(0.25f);
    EXPECT_EQ(source->volume(), 0.7f);
    host->StartRoutine(AudioFader::FadeIn(source, 0.05f, 3.0f)); // above what a source can reach
    Seconds(0.5f);
    EXPECT_EQ(source->volume(), 1.0f);
    // A routine waiting for 3.0 would never finish, as the volume stops at 1.0; a count of zero
    // shows that it ended at the cap.
    EXPECT_EQ(world.runtime().routines.Count(), 0u);
}

TEST_F(FaderTest, GameTimeFadesStandStillWhilePausedAndGoOnAfter) {
    auto* volumeFader = object->AddComponent<VolumeFader>();
    engine::GameObject& other = world.Create("hum");
    auto* hum = other.AddComponent<engine::AudioSource>();
    hum->SetClip(source->clip());
    hum->SetVolume(0.0f);
    auto* soundFader = other.AddComponent<SoundFader>();
    soundFader->audioSource = hum;
    engine::GameObject& third = world.Create("drone");
    auto* drone = third.AddComponent<engine::AudioSource>();
    drone->SetClip(source->clip());
    drone->SetVolume(1.0f);
    drone->Play();
    source->SetVolume(1.0f);
    source->Play();
    world.Step();

    soundFader->StartFade(1.0f);
    volumeFader->FadeOutAudio(drone, 1.0f, 0.0f);
    host->StartRoutine(AudioFader::FadeOut(source, 1.0f));
    Seconds(0.25f);
    const float humAt = hum->volume(), droneAt = drone->volume(), sourceAt = source->volume();
    EXPECT_GT(humAt, 0.2f);
    EXPECT_LT(droneAt, 0.8f);
    EXPECT_LT(sourceAt, 0.8f);
    // With the scale at zero the world still runs its frames but game time stands still, so the
    // volumes must equal the readings above exactly. The scale is set through a static call and
    // has to return to 1 before the fades can go on.
    engine::Time::SetTimeScale(0.0f);
    Seconds(1.0f);
    EXPECT_EQ(hum->volume(), humAt);
    EXPECT_EQ(drone->volume(), droneAt);
    EXPECT_EQ(source->volume(), sourceAt);
    engine::Time::SetTimeScale(1.0f);
    Seconds(0.25f);
    EXPECT_GT(hum->volume(), humAt);
    EXPECT_LT(drone->volume(), droneAt);
    EXPECT_LT(source->volume(), sourceAt);
    Seconds(1.0f);
    EXPECT_EQ(hum->volume(), 1.0f);
    EXPECT_FALSE(drone->isPlaying());
    EXPECT_FALSE(source->isPlaying());
}

// From silence there is no start volume to step by: the fade rises to its target in `speed`
// seconds and its routine ends there.
TEST_F(FaderTest, AVolumeFaderFadesInFromSilence) {
    auto* volumeFader = object->AddComponent<VolumeFader>();
    source->SetVolume(0.0f);
    source->Play();
    world.Step();
    volumeFader->FadeInAudio(source, 1.0f, 0.8f);
    Seconds(0.5f);
    EXPECT_NEAR(source->volume(), 0.4f, 0.05f);
    Seconds(0.6f);
    EXPECT_GE(source->volume(), 0.8f);
    EXPECT_EQ(world.runtime().routines.Count(), 0u);
}

TEST_F(FaderTest, AFastFadeOutKeepsItsDurationAndOnlyAFadeToSilenceStops) {
    auto* fader = object->AddComponent<SoundFader>();
    fader->audioSource = source;
    source->SetVolume(1.0f);
    source->Play();
    world.Step();
    // The 0.5 s stays behind in the fader: the StartFade below is given no duration, yet reaches
    // 0.5 after 0.25 s and 1.0 after 0.5 s.
    fader->FastFadeOut(0.5f);
    Seconds(0.5f);
    EXPECT_EQ(source->volume(), 0.0f);
    EXPECT_FALSE(source->isPlaying());
    fader->StartFade(1.0f); // starts the source and fades in over the kept 0.5 s
    EXPECT_TRUE(source->isPlaying());
    Seconds(0.25f);
    EXPECT_NEAR(source->volume(), 0.5f, 0.04f);
    Seconds(0.25f);
    EXPECT_EQ(source->volume(), 1.0f);
    fader->StartFade(0.3f);
    Seconds(1.0f);
    EXPECT_NEAR(source->volume(), 0.3f, 1e-5f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(fader->isFading);
}

TEST_F(FaderTest, ANewerFadeOnASourceEndsTheOlderOne) {
    auto* soundFader = object->AddComponent<SoundFader>();
    soundFader->audioSource = source;
    auto* volumeFader = object->AddComponent<VolumeFader>();
    source->SetVolume(0.5f);
    source->Play();
    world.Step();

    // A fade-out overtaken by a fade-in: the source is not stopped at the end of the older one.
    host->StartRoutine(AudioFader::FadeOut(source, 0.5f));
    // Six frames into a fade-out of 30, the fade-in takes over. The one-second wait below runs
    // past the point where the older fade would have ended.
    Seconds(0.1f);
    host->StartRoutine(AudioFader::FadeIn(source, 0.1f, 0.9f));
    Seconds(1.0f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->volume(), 0.9f);

    // A scene-driven fade overtaken by a volume fader's fade-out.
    soundFader->StartFade(0.2f);
    Seconds(0.1f);
    volumeFader->FadeOutAudio(source, 0.5f, 0.0f);
    // One frame is enough for the overtaken fader to clear isFading.
    world.Step();
    EXPECT_FALSE(soundFader->isFading);
    Seconds(1.0f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->volume(), 0.0f);

    // And a volume fader's fade-in overtaken by a scene-driven one.
    source->SetVolume(0.4f);
    source->Play();
    volumeFader->FadeInAudio(source, 2.0f, 1.0f);
    Seconds(0.1f);
    soundFader->StartFade(0.1f);
    Seconds(1.5f);
    // If the older fade-in were still running, it would keep raising the volume away from 0.1.
    EXPECT_NEAR(source->volume(), 0.1f, 1e-5f);
    EXPECT_EQ(world.runtime().routines.Count(), 0u);
}
