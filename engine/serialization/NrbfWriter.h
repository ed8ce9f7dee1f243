#pragma once

#include "engine/serialization/NrbfResult.h"

namespace engine {

// Encodes a record the way the .NET binary serializer writes the same object: the same record kinds, the same
// object ids, a text written once and referred to after that, List<string> as the system class with its _items
// array, and all empty lists sharing one empty array. The class is named in the one library
// NrbfFormat::RecordLibraryName. Fails only on a record that Check() refuses or whose text is not UTF-8.
struct NrbfRecordView;

struct NrbfWriter {
    static NrbfBytesResult Write(const NrbfRecord& record);
    // The same bytes from a record that refers to its fields where they are.
    static NrbfBytesResult Write(const NrbfRecordView& record);
};

} // namespace engine
