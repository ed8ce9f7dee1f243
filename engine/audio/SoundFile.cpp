/*
 * Decodes a mono or stereo file through libsndfile into interleaved 16-bit samples. The header's
 * channels and rate are checked first; then frames are read as floats in slices, converted and
 * appended under a length cap. The channel, frequency and frame fields are filled only on success,
 * so callers must go by the returned text before using the result.
 */
#include "engine/audio/SoundFile.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <system_error>

namespace engine {

namespace {
// Lets the unique_ptr close the handle on every return path; it is not called for a null handle.
struct SoundFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

// A damaged header can claim any length or rate: nothing of the game's is longer or finer.
constexpr long long kMaxSeconds = 15 * 60;
constexpr int kMaxSampleRate = 384000;
// About 4.2 million frames, or 95 seconds at 44100 Hz; longer sounds grow the vector as they
// decode.
constexpr std::size_t kMaxReservedFrames = std::size_t{1} << 22;

// 1 becomes 32767, -1 becomes -32767 and 0.5 becomes 16384. NaN has no integer value to round to,
// so it turns into silence.
short ToPcm16(float sample) {
    if (std::isnan(sample)) return 0;
    return static_cast<short>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}
} // namespace

std::string DecodeSoundFile(const std::filesystem::path& file, const std::string& shownName, DecodedSound& out) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) return "sound file '" + shownName + "' not found";
    SF_INFO info{};
    std::unique_ptr<SNDFILE, SoundFileCloser> sound(sf_open(file.c_str(), SFM_READ, &info));
    // With no handle to ask, a null argument fetches the error of the failed open.
    if (!sound) return "cannot decode sound file '" + shownName + "': " + sf_strerror(nullptr);
    if (info.channels != 1 && info.channels != 2) {
        return "sound file '" + shownName + "' has " + std::to_string(info.channels) +
               " channels; only mono and stereo sounds are played";
    }
    if (info.samplerate <= 0 || info.samplerate > kMaxSampleRate) {
        return "sound file '" + shownName + "' has a sample rate of " + std::to_string(info.samplerate) + "; 1 to " +
               std::to_string(kMaxSampleRate) + " is played";
    }
    // Counts samples, not frames: 900 seconds of 44100 Hz stereo allow 79,380,000.
    const auto maxSamples = static_cast<std::size_t>(kMaxSeconds * info.samplerate * info.channels);
    // Read in slices: some formats (OGG) know their length only roughly until decoded.
    std::vector<float> slice(4096 * static_cast<std::size_t>(info.channels));
    out.samples.clear();
    // The header's frame count is only a hint, and a damaged one can claim anything.
    if (info.frames > 0) {
        auto claimed = static_cast<std::size_t>(info.frames);
        out.samples.reserve(std::min(claimed, kMaxReservedFrames) * static_cast<std::size_t>(info.channels));
    }
    for (;;) {
        // The count is in frames, so a full stereo slice fills 8192 floats. Zero means the end or
        // an error, which sf_error tells apart after the loop.
        sf_count_t read = sf_readf_float(sound.get(), slice.data(), 4096);
        if (read <= 0) break;
        if (out.samples.size() + static_cast<std::size_t>(read * info.channels) > maxSamples) {
            out.samples.clear();
            return "sound file '" + shownName + "' is longer than " + std::to_string(kMaxSeconds / 60) + " minutes";
        }
        for (sf_count_t i = 0; i < read * info.channels; ++i) out.samples.push_back(ToPcm16(slice[i]));
    }
    if (sf_error(sound.get()) != SF_ERR_NO_ERROR) {
        return "cannot decode sound file '" + shownName + "': " + sf_strerror(sound.get());
    }
    out.channels = info.channels;
    out.frequency = info.samplerate;
    // Taken from what was decoded, not from the header: 88200 stereo samples are 44100 frames.
    out.frames = static_cast<long long>(out.samples.size()) / info.channels;
    return {};
}

} // namespace engine
