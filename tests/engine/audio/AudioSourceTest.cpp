/*
 * Checks playback as a game sees it: starting, pausing, seeking, looping, one-shots, and what
 * happens when a source is disabled, deactivated or destroyed. Most cases create a source in a
 * Harness world, give it a clip, call Play and then step whole frames, because playback time moves
 * with the frames stepped and not with the real clock. Results are read from the source itself,
 * from the module's list of voices, and from the peak of the last mix. The closing cases cover a
 * source made during teardown and two runtimes side by side.
 */
#include "AudioTestContent.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::AudioClip;
using engine::AudioSource;
using engine::testing::Harness;

namespace {
// One world step is taken as a sixtieth of a second, so expected times are written as step counts
// times this.
constexpr float kFrame = 1.0f / 60.0f;
// 0.2 ms is about nine samples at 44100 Hz: room for rounding to samples, yet far less than one
// frame of 16.7 ms, so a frame too many or too few still fails.
constexpr float kTimeTolerance = 2e-4f;

class AudioSourceTest : public ::testing::Test {
protected:
    Harness world{AudioWorld()};

    engine::AudioModule& audio() { return *world.runtime().GetModule<engine::AudioModule>(); }
    // Passes no type to the load, so the dynamic_cast is what checks that the asset is a clip. A
    // failure is recorded without ending the case, and null is returned.
    AudioClip* Clip(const std::string& path) {
        std::string error;
        auto* clip = dynamic_cast<AudioClip*>(world.runtime().assets.Load(path, nullptr, error));
        EXPECT_NE(clip, nullptr) << error;
        return clip;
    }
    // The component is added before it has a clip, so nothing starts by itself and each case
    // decides when to call Play.
    AudioSource& Source(const std::string& name, AudioClip* clip) {
        auto* source = world.Create(name).AddComponent<AudioSource>();
        source->SetClip(clip);
        return *source;
    }
    // Any captured entry that is not Info counts, which lets a case require that harmless calls
    // stay quiet.
    bool LoggedProblems() const {
        for (const auto& entry : world.log().captured()) {
            if (entry.level != engine::LogLevel::Info) return true;
        }
        return false;
    }
};
} // namespace

TEST_F(AudioSourceTest, PlayingWithoutAClipIsANoOp) {
    AudioSource& source = Source("Silent", nullptr);
    source.Play();
    source.PlayOneShot(nullptr);
    source.Pause();
    source.UnPause();
    // Without a clip there is nothing to seek in, so the time must still read 0 below.
    source.SetTime(0.2f);
    world.Step(2);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
    EXPECT_TRUE(audio().Voices().empty());
    source.Stop();
    EXPECT_FALSE(LoggedProblems());

    // A clip of no length is nothing to play either.
    source.SetClip(Clip("sounds/Empty.wav"));
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(audio().Voices().empty());
}

TEST_F(AudioSourceTest, TimeFollowsTheFramesAtThePitch) {
    AudioSource& normal = Source("Normal", Clip("sounds/Tone.wav"));
    AudioSource& fast = Source("Fast", Clip("sounds/Tone.ogg"));
    // At pitch 2 the clip runs twice as fast: three steps move its time by six frames, 0.1 s.
    fast.SetPitch(2.0f);
    normal.Play();
    fast.Play();
    EXPECT_TRUE(normal.isPlaying());
    EXPECT_EQ(normal.time(), 0.0f);
    world.Step(3);
    EXPECT_NEAR(normal.time(), 3 * kFrame, kTimeTolerance);
    EXPECT_NEAR(fast.time(), 6 * kFrame, kTimeTolerance);
    EXPECT_GT(audio().lastMixPeak(), 0.0f);
}

TEST_F(AudioSourceTest, AClipThatEndsStopsAndGivesBackItsVoice) {
    AudioSource& source = Source("Blip", Clip("sounds/Short.wav")); // 0.1 s
    source.Play();
    // Five steps are 0.083 s, still inside the 0.1 s clip; two more make 0.117 s, past its end.
    world.Step(5);
    EXPECT_TRUE(source.isPlaying());
    world.Step(2);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
    EXPECT_TRUE(audio().Voices().empty());
    // One further step gives a mix that began with no voices, so its peak must be exactly 0.
    world.Step(1);
    EXPECT_EQ(audio().lastMixPeak(), 0.0f);
}

TEST_F(AudioSourceTest, ALoopingClipWrapsAround) {
    AudioSource& source = Source("Hum", Clip("sounds/Short.wav"));
    source.SetLoop(true);
    source.Play();
    world.Step(9); // 0.15 s into a 0.1 s clip
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.05f, kTimeTolerance);
    source.SetLoop(false); // the pass under way is the last
    // The clip stands at 0.05 s and four steps add 0.067 s, which passes the 0.1 s end, and with
    // looping off it stops there.
    world.Step(4);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsTheTimeAndUnPauseGoesOn) {
    AudioSource& source = Source("Song", Clip("sounds/Tone.wav"));
    source.Play();
    world.Step(3);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.isPaused());
    // Frames stepped while paused must not count: the time stays at three frames here and reaches
    // five, not ten, after UnPause and two more steps.
    world.Step(5);
    EXPECT_NEAR(source.time(), 3 * kFrame, kTimeTolerance);
    EXPECT_EQ(audio().lastMixPeak(), 0.0f);
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    world.Step(2);
    EXPECT_NEAR(source.time(), 5 * kFrame, kTimeTolerance);

    // Play after a pause starts over.
    source.Pause();
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.0f, kTimeTolerance);
}

TEST_F(AudioSourceTest, StopRewindsAndATimeSetWhileStoppedIsWhereTheNextPlayStarts) {
    AudioSource& source = Source("Song", Clip("sounds/Tone.wav"));
    source.Play();
    world.Step(3);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);

    // Follows Stop on purpose: Stop sets the time to 0, so a start position has to be set after
    // it, not before.
    source.SetTime(0.25f);
    EXPECT_FLOAT_EQ(source.time(), 0.25f);
    source.Play();
    world.Step(3);
    EXPECT_NEAR(source.time(), 0.25f + 3 * kFrame, kTimeTolerance);

    source.SetTime(0.1f); // seeks while playing
    world.Step(1);
    EXPECT_NEAR(source.time(), 0.1f + kFrame, kTimeTolerance);
    // NaN is ignored, so the time stays where the last step left it.
    source.SetTime(std::numeric_limits<float>::quiet_NaN());
    EXPECT_NEAR(source.time(), 0.1f + kFrame, kTimeTolerance);
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndStopWithTheSource) {
    AudioSource& source = Source("Gun", Clip("sounds/Tone.wav"));
    AudioClip* shot = Clip("sounds/Short.wav");
    source.SetVolume(0.8f);
    source.Play();
    source.PlayOneShot(shot, 0.5f);
    source.PlayOneShot(shot);
    // Voices are listed with the clip first and then the one-shots in the order they were started,
    // and the indexes below rely on that. A one-shot's gain is its own scale times the source's
    // volume: 0.5 * 0.8 = 0.4, and 0.8 with the default scale.
    auto voices = audio().VoicesOf(source);
    ASSERT_EQ(voices.size(), 3u);
    EXPECT_FALSE(voices[0].oneShot);
    EXPECT_NEAR(voices[0].gain, 0.8f, 1e-6f);
    EXPECT_TRUE(voices[1].oneShot);
    EXPECT_NEAR(voices[1].gain, 0.4f, 1e-6f);
    EXPECT_NEAR(voices[2].gain, 0.8f, 1e-6f);
    EXPECT_EQ(voices[1].clip, shot);

    // The one-shots end on their own; the clip goes on.
    world.Step(7);
    EXPECT_EQ(audio().VoicesOf(source).size(), 1u);
    EXPECT_TRUE(source.isPlaying());

    // A source whose clip ended still reports its one-shots as playing.
    source.Stop();
    source.PlayOneShot(shot);
    EXPECT_TRUE(source.isPlaying());
    // Pause holds one-shots too, so a source with nothing but a one-shot stops reporting that it
    // plays.
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    source.UnPause();
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(audio().Voices().empty());
}

TEST_F(AudioSourceTest, VolumeAndPitchStayInTheirRanges) {
    struct Case {
        float set;
        float volume;
        float pitch;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One number is given to both setters. Volume is held to 0 to 1 and pitch to -3 to 3, so 5
    // becomes 1 and 3. NaN changes neither, so the last row repeats the results of the row before
    // it and depends on that order.
    const Case cases[] = {{0.5f, 0.5f, 0.5f}, {2.0f, 1.0f, 2.0f},   {-1.0f, 0.0f, -1.0f},
                          {5.0f, 1.0f, 3.0f}, {-5.0f, 0.0f, -3.0f}, {nan, 0.0f, -3.0f}};
    AudioSource& source = Source("Dial", Clip("sounds/Tone.wav"));
    source.Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        source.SetVolume(c.set);
        source.SetPitch(c.set);
        EXPECT_EQ(source.volume(), c.volume);
        EXPECT_EQ(source.pitch(), c.pitch);
        auto voices = audio().VoicesOf(source);
        ASSERT_EQ(voices.size(), 1u);
        EXPECT_FLOAT_EQ(voices[0].gain, c.volume);
        // The source remembers a negative pitch, but the voice gets 0 in its place: -1 reads back
        // as -1 and plays at 0.
        EXPECT_FLOAT_EQ(voices[0].pitch, std::max(c.pitch, 0.0f));
    }
    source.SetVolume(1.0f);
    // Mute forces the output to 0 although the volume was just set to 1, and the voice stays in
    // the list.
    source.SetMute(true);
    EXPECT_EQ(source.outputGain(), 0.0f);
    EXPECT_EQ(audio().VoicesOf(source)[0].gain, 0.0f);
}

TEST_F(AudioSourceTest, AnotherClipStopsTheOnePlaying) {
    AudioSource& source = Source("Radio", Clip("sounds/Tone.wav"));
    source.Play();
    source.SetClip(Clip("sounds/Tone.wav")); // the same clip changes nothing
    EXPECT_TRUE(source.isPlaying());
    source.SetClip(Clip("sounds/Short.wav"));
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    ASSERT_EQ(audio().VoicesOf(source).size(), 1u);
    // Loading the path again gives the same clip object, so comparing pointers is enough.
    EXPECT_EQ(audio().VoicesOf(source)[0].clip, Clip("sounds/Short.wav"));
}

TEST_F(AudioSourceTest, DeactivatingStopsAndPlayOnAwakeStartsAgain) {
    AudioSource& source = Source("Jukebox", Clip("sounds/Tone.wav"));
    EXPECT_FALSE(source.isPlaying()); // added before it had a clip
    source.Play();
    world.Step(3);
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    // Activation starts the clip from the beginning, because play-on-awake is still on and the
    // three frames played earlier are not resumed.
    source.gameObject().SetActive(true);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.0f, kTimeTolerance);

    source.SetPlayOnAwake(false);
    // The same off-and-on cycle with play-on-awake cleared must leave the source stopped.
    source.gameObject().SetActive(false);
    source.gameObject().SetActive(true);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, ADisabledSourceCannotPlay) {
    AudioSource& source = Source("Off", Clip("sounds/Tone.wav"));
    source.SetEnabled(false);
    source.Play();
    source.PlayOneShot(Clip("sounds/Short.wav"));
    EXPECT_FALSE(source.isPlaying());
    // The refusal is logged with the object's name, unlike playing without a clip, which stays
    // quiet.
    EXPECT_TRUE(world.LogContains("AudioSource on 'Off' is disabled"));
}

TEST_F(AudioSourceTest, DestroyingAPlayingSourceSilencesIt) {
    AudioSource& source = Source("Doomed", Clip("sounds/Tone.wav"));
    source.Play();
    source.PlayOneShot(Clip("sounds/Short.wav"));
    // The voices are checked after a step, and source must not be used from here on because its
    // object is going away.
    world.runtime().Destroy(&source.gameObject());
    world.Step(1);
    EXPECT_TRUE(audio().Voices().empty());
    world.Step(1);
    EXPECT_EQ(audio().lastMixPeak(), 0.0f);
}

TEST_F(AudioSourceTest, SoundGoesOnWhileGameTimeIsStopped) {
    AudioSource& source = Source("Menu music", Clip("sounds/Tone.wav"));
    source.Play();
    // A time scale of 0 stops game time, yet the clip still has to advance by three full frames.
    engine::Time::SetTimeScale(0.0f);
    world.Step(3);
    EXPECT_NEAR(source.time(), 3 * kFrame, kTimeTolerance);
}

TEST_F(AudioSourceTest, PlayClipAtPointLeavesNoObjectBehind) {
    engine::AudioSource::PlayClipAtPoint(Clip("sounds/Short.wav"), {3.0f, 4.0f, 0.0f}, 0.5f);
    engine::GameObject* shot = world.Find("Sound at point");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->transform().position().x, 3.0f);
    auto* source = shot->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->volume(), 0.5f);
    // The 0.1 s clip is still sounding after five steps, 0.083 s, so its object must exist. After
    // seven, 0.117 s, the object has to be gone together with the sound.
    world.Step(5);
    EXPECT_NE(world.Find("Sound at point"), nullptr);
    world.Step(2);
    EXPECT_EQ(world.Find("Sound at point"), nullptr);

    // With a null clip no object may be made at all, since no sound would ever end and remove it.
    engine::AudioSource::PlayClipAtPoint(nullptr, {});
    EXPECT_EQ(world.Find("Sound at point"), nullptr);
}

TEST_F(AudioSourceTest, SceneSourcesTakeTheirFields) {
    // LoadScene returns its error text, so an empty string means the scene loaded.
    ASSERT_EQ(world.LoadScene(0), "");
    auto* drums = world.Find<AudioSource>("Drums");
    auto* bass = world.Find<AudioSource>("Bass");
    ASSERT_NE(drums, nullptr);
    ASSERT_NE(bass, nullptr);
    EXPECT_TRUE(drums->isPlaying()); // plays on awake
    EXPECT_TRUE(drums->loop());
    EXPECT_EQ(drums->volume(), 0.5f);
    EXPECT_EQ(drums->pitch(), 1.5f);
    ASSERT_NE(drums->outputAudioMixerGroup(), nullptr);
    EXPECT_EQ(drums->outputAudioMixerGroup()->path(), "Master/Effects");
    EXPECT_FALSE(bass->isPlaying());
    EXPECT_EQ(bass->clip()->name(), "Tone");
    EXPECT_EQ(bass->outputAudioMixerGroup()->name(), "Music");
    // Both sources must share one mixer object; with a copy each, a level set on one would not
    // reach the other.
    EXPECT_EQ(&bass->outputAudioMixerGroup()->audioMixer(), &drums->outputAudioMixerGroup()->audioMixer());
}

namespace {
// Plays a sound as it goes: during a runtime's teardown this makes a source that outlives the
// audio module.
class PartingShot : public engine::Behaviour {
public:
    AudioClip* clip = nullptr;
    // Creates a new object with a playing source while its own object is being destroyed.
    void OnDestroy() override { AudioSource::PlayClipAtPoint(clip, {}); }
};
} // namespace

TEST(AudioTeardownTest, ASourceOutlivingTheModuleIsSafe) {
    Harness world(AudioWorld());
    auto* shot = world.Create("Parting").AddComponent<PartingShot>();
    // Nothing is stepped or checked afterwards; the case is the destruction of world, which runs
    // OnDestroy with this clip.
    shot->clip = world.runtime().assets.Load<AudioClip>("sounds/Tone.wav");
    // The harness goes at the end of the scope; under the sanitizers a stale module would show.
}

TEST(AudioTeardownTest, TwoRuntimesEachHaveTheirOwnDevice) {
    Harness first(AudioWorld());
    Harness second(AudioWorld());
    auto play = [](Harness& world) {
        auto* source = world.Create("Speaker").AddComponent<AudioSource>();
        source->SetClip(world.runtime().assets.Load<AudioClip>("sounds/Tone.wav"));
        source->Play();
        return source;
    };
    // The steps are interleaved on purpose. Source a gets 2 + 1 = 3 frames and b just one, so a
    // device or clock shared by the two worlds would show up as wrong times.
    AudioSource* a = play(first);
    first.Step(2);
    AudioSource* b = play(second);
    second.Step(1);
    first.Step(1);
    EXPECT_NEAR(a->time(), 3.0f / 60.0f, 2e-4f);
    EXPECT_NEAR(b->time(), 1.0f / 60.0f, 2e-4f);
    // One voice in each module shows that neither world lists the other's source.
    EXPECT_EQ(first.runtime().GetModule<engine::AudioModule>()->Voices().size(), 1u);
    EXPECT_EQ(second.runtime().GetModule<engine::AudioModule>()->Voices().size(), 1u);
}
