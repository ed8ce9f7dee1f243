#pragma once

#include "engine/serialization/NrbfLimits.h"
#include "engine/serialization/NrbfResult.h"

#include <cstdint>
#include <span>

namespace engine {

// Decodes one save record from the binary object-graph format: a record class of plain fields, strings,
// List<string> and arrays of floats, ints or bools. It builds no type the file names, accepts any assembly
// name, and refuses everything else with a message naming the byte where the file went wrong. Checking that
// the class is the one expected is the caller's business.
struct NrbfReader {
    static NrbfRecordResult Read(std::span<const std::uint8_t> bytes, const NrbfLimits& limits = {});
};

} // namespace engine
