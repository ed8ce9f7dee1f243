#pragma once

#include "engine/serialization/NrbfRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// What decoding gives back: the record, or why there is none. Nothing in this folder throws.
struct NrbfRecordResult {
    NrbfRecord Record;
    std::string Error;

    bool Ok() const { return Error.empty(); }
};

struct NrbfBytesResult {
    std::vector<std::uint8_t> Bytes;
    std::string Error;

    bool Ok() const { return Error.empty(); }
};

} // namespace engine
