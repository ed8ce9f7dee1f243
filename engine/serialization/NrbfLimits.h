#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// Bounds the reader holds a file to. Save records are a few kilobytes; these leave room for long play and
// still keep a damaged or hostile file from making the reader allocate much: every count is also checked
// against the bytes left, so what the reader holds stays within a small multiple of the input.
struct NrbfLimits {
    std::size_t MaxInputBytes = std::size_t{4} << 20;
    std::size_t MaxStringBytes = std::size_t{1} << 20;
    std::int32_t MaxArrayLength = std::int32_t{1} << 20;
    std::int32_t MaxMembers = 4096;
    // The decoded record, counting each text or array again wherever it is referred to: a small file that
    // refers to one big list from every member must not turn into gigabytes.
    std::size_t MaxDecodedBytes = std::size_t{32} << 20;
};

} // namespace engine
