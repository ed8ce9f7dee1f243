#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// Bounds the reader holds a file to. Save records are a few kilobytes; these leave room for long play and
// still keep a damaged or hostile file from making the reader allocate much.
struct NrbfLimits {
    std::size_t MaxInputBytes = std::size_t{16} << 20;
    std::size_t MaxStringBytes = std::size_t{1} << 20;
    std::int32_t MaxArrayLength = std::int32_t{1} << 20;
    std::int32_t MaxMembers = 4096;
};

} // namespace engine
