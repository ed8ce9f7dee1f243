/*
 * Makes the audio tests' content folder on the first request and hands out the same path
 * afterwards. That first call clears a per-process directory, copies the data files in, then adds
 * short 440 Hz tones in several formats and channel counts, one file without samples and one that
 * holds plain text. A static object removes the directory at normal process exit.
 */
#include "AudioTestContent.h"

#include <sndfile.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <string>

#include <unistd.h>
#include <vector>

void WriteTone(const std::filesystem::path& file, int format, int channels, float seconds, float amplitude) {
    constexpr int kRate = 44100;
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = channels;
    info.format = format;
    SNDFILE* sound = sf_open(file.c_str(), SFM_WRITE, &info);
    // No handle exists after a failed open, so the reason is asked for with a null one.
    if (!sound) throw std::runtime_error("cannot write " + file.string() + ": " + sf_strerror(nullptr));
    // The cast drops any part of a frame: 0.25 s gives 11025 frames, 0 s gives none.
    auto frames = static_cast<std::size_t>(seconds * kRate);
    std::vector<float> samples(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i) {
        float value = amplitude * std::sin(2.0f * std::numbers::pi_v<float> * 440.0f * static_cast<float>(i) / kRate);
        // Samples are interleaved: with four channels, frame 2 fills indices 8 to 11 with one
        // value.
        for (int c = 0; c < channels; ++c) samples[i * static_cast<std::size_t>(channels) + c] = value;
    }
    sf_writef_float(sound, samples.data(), static_cast<sf_count_t>(frames));
    sf_close(sound);
}

namespace {
// Test processes run side by side, each test in its own: each gets its own folder, removed at exit.
struct ContentFolder {
    std::filesystem::path dir =
        std::filesystem::path(PLATFORMER_BINARY_DIR) / "test-content" / ("audio-" + std::to_string(getpid()));
    ~ContentFolder() {
        // The error code overload reports a failed removal without throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
};
} // namespace

const std::filesystem::path& AudioTestContent() {
    // Must come before root, whose initializer reads dir.
    static const ContentFolder folder;
    static const std::filesystem::path root = [] {
        const std::filesystem::path& dir = folder.dir;
        // Process ids get reused, so a folder left by a killed run may be here.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::filesystem::copy(std::filesystem::path(PLATFORMER_SOURCE_DIR) / "tests/engine/audio/data", dir,
                              std::filesystem::copy_options::recursive);
        std::filesystem::path sounds = dir / "sounds";
        std::filesystem::create_directories(sounds);
        WriteTone(sounds / "Tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 0.5f);
        WriteTone(sounds / "Tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, 0.5f);
        WriteTone(sounds / "Short.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 0.1f);
        WriteTone(sounds / "Stereo.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, 0.25f);
        WriteTone(sounds / "Quad.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 4, 0.1f);
        WriteTone(sounds / "Empty.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 0.0f);
        std::ofstream(sounds / "Garbage.wav") << "this is no sound file at all";
        return dir;
    }();
    return root;
}

engine::testing::HarnessOptions AudioWorld() {
    engine::testing::HarnessOptions options;
    options.contentRoot = AudioTestContent();
    return options;
}
