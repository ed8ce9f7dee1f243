/*
 * Checks how sound files and raw samples become AudioClip objects in a Harness world built from
 * the audio test content. LoadClip sends a content path through the runtime's asset store, and the
 * cases look at either the clip that comes back or the error text left behind. Failures are
 * followed from a direct load up to a scene that names the bad file, and one case skips files and
 * builds clips through AudioModule.
 */
#include "AudioTestContent.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"

#include <gtest/gtest.h>

#include <fstream>

using engine::AudioClip;
using engine::testing::Harness;

namespace {
// The result is null both when the load fails and when the asset turns out not to be an AudioClip,
// so callers print error beside their null check.
AudioClip* LoadClip(Harness& world, const std::string& path, std::string& error) {
    auto& runtime = world.runtime();
    return dynamic_cast<AudioClip*>(runtime.assets.Load(path, runtime.types.Of<AudioClip>(), error));
}
} // namespace

TEST(AudioClipTest, DecodesWavAndOggOncePerRun) {
    Harness world(AudioWorld());
    struct Case {
        const char* path;
        int channels;
        float length;
    };
    for (Case c :
         {Case{"sounds/Tone.wav", 1, 0.5f}, Case{"sounds/Tone.ogg", 1, 0.5f}, Case{"sounds/Stereo.wav", 2, 0.25f}}) {
        SCOPED_TRACE(c.path);
        std::string error;
        AudioClip* clip = LoadClip(world, c.path, error);
        ASSERT_NE(clip, nullptr) << error;
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->frequency(), 44100);
        // A tolerance of 1e-3 s is about 44 samples at 44100 Hz, which leaves room for small
        // length differences between formats.
        EXPECT_NEAR(clip->length(), c.length, 1e-3f);
        EXPECT_NE(clip->buffer(), 0u);
        // A second load of the same path has to give the same pointer, not a second decoded copy.
        EXPECT_EQ(LoadClip(world, c.path, error), clip);
    }
    std::string error;
    EXPECT_EQ(LoadClip(world, "sounds/Tone.wav", error)->name(), "Tone");
}

namespace {
struct BadSound {
    const char* path;
    const char* message;
};

class BadSoundTest : public ::testing::TestWithParam<BadSound> {};

// Four channels are refused although the file decodes. In the last row the text after '#' asks for
// a part inside the file, and the message names file and part separately.
const BadSound kBadSounds[] = {
    {"sounds/Missing.wav", "sound file 'sounds/Missing.wav' not found"},
    {"sounds/Missing.ogg", "sound file 'sounds/Missing.ogg' not found"},
    {"sounds/Garbage.wav", "cannot decode sound file 'sounds/Garbage.wav'"},
    {"sounds/Quad.wav", "sound file 'sounds/Quad.wav' has 4 channels"},
    {"sounds/Tone.wav#intro", "sound file 'sounds/Tone.wav' has no part named 'intro'"},
};
} // namespace

TEST_P(BadSoundTest, IsAClearLoadError) {
    Harness world(AudioWorld());
    std::string error;
    EXPECT_EQ(LoadClip(world, GetParam().path, error), nullptr);
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(Files, BadSoundTest, ::testing::ValuesIn(kBadSounds),
                         [](const auto& param) { return "case" + std::to_string(param.index); });

TEST(AudioClipTest, SceneNamingAnUndecodableClipFailsWithFileAndPath) {
    Harness world(AudioWorld());
    std::filesystem::path scene = AudioTestContent() / "scenes/BadClip.scene.json";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // LoadScene reads the file.
    std::ofstream(scene) << R"({"objects":[{"name":"Radio","components":[{"type":"AudioSource",
        "fields":{"clip":"sounds/Garbage.wav"}}]}]})";
    std::string error = world.LoadScene("scenes/BadClip.scene.json");
    EXPECT_NE(error.find("scenes/BadClip.scene.json"), std::string::npos) << error;
    EXPECT_NE(error.find("/objects/0/components/0/fields/clip"), std::string::npos) << error;
    EXPECT_NE(error.find("cannot decode sound file 'sounds/Garbage.wav'"), std::string::npos) << error;
}

TEST(AudioClipTest, AnEmptyFileIsAClipOfNoLength) {
    Harness world(AudioWorld());
    std::string error;
    AudioClip* clip = LoadClip(world, "sounds/Empty.wav", error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->samples(), 0);
    EXPECT_EQ(clip->length(), 0.0f);
}

TEST(AudioClipTest, ClipsMadeInCode) {
    Harness world(AudioWorld());
    auto* audio = world.runtime().GetModule<engine::AudioModule>();
    ASSERT_NE(audio, nullptr);
    // 4410 values over 2 channels are 2205 per channel, and 2205 / 22050 Hz gives the 0.1 s
    // expected below.
    std::vector<float> samples(2205 * 2, 0.5f);
    AudioClip* clip = audio->CreateClip("Beep", samples, 2, 22050);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_NEAR(clip->length(), 0.1f, 1e-6f);
    // 4410 also divides evenly by 3, so it is the channel count that is refused here, not leftover
    // samples.
    EXPECT_EQ(audio->CreateClip("Bad", samples, 3, 22050), nullptr);
    EXPECT_TRUE(world.LogContains("Cannot make clip 'Bad'"));
}
