#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Encodes 32-bit ARGB pixels (rows `pitchBytes` apart) as an RGBA PNG into `out`, at a fast
// compression level: a screenshot is taken while the game runs. Empty when it worked, else why not.
std::string EncodePng(const std::uint32_t* pixels, int width, int height, int pitchBytes, std::string& out);

} // namespace engine
