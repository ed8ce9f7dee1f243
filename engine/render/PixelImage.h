#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A picture made at run time (a video frame), 8-bit RGBA rows from the top. `version` rises on
// every change so that a renderer knows when to upload it again.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint64_t version = 0;
};

} // namespace engine
