#pragma once

#include "engine/serialization/NrbfLimits.h"
#include "engine/serialization/NrbfReadView.h"
#include "engine/serialization/NrbfResult.h"

#include <cstdint>
#include <span>
#include <string>

namespace engine {

// Decodes one save record from the binary object-graph format: a record class of plain fields, strings,
// List<string> and arrays of floats, ints or bools. It builds no type the file names, accepts any assembly
// name, and refuses everything else with a message naming the byte where the file went wrong. Checking that
// the class is the one expected is the caller's business.
struct NrbfReader {
    static NrbfRecordResult Read(std::span<const std::uint8_t> bytes, const NrbfLimits& limits = {});
    // The same checks, the record left referring to the bytes: an empty string when it was read, else why not
    // (out is then empty).
    static std::string ReadView(std::span<const std::uint8_t> bytes, NrbfReadView& out, const NrbfLimits& limits = {});
};

} // namespace engine
