#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Samples decoded from a sound file, interleaved, as 16-bit integers ready for the device.
struct DecodedSound {
    std::vector<short> samples;
    int channels = 0;
    int frequency = 0;
    long long frames = 0;
};

// Decodes a whole WAV or OGG file (anything the sound-file library reads). Empty on success, else
// a message naming `shownName` and the reason.
std::string DecodeSoundFile(const std::filesystem::path& file, const std::string& shownName, DecodedSound& out);

} // namespace engine
