#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Writes 32-bit ARGB pixels (as SDL_PIXELFORMAT_ARGB8888 lays them out) to a PNG file with the
// fastest compression: screenshots are taken in the middle of play and must not stall it.
// Empty string on success, else why not.
std::string WritePngFile(const std::string& path, const std::uint32_t* pixels, int width, int height, int pitchBytes);

} // namespace engine
