#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The field kinds a save record holds. Strings, lists and arrays may be null; the others may not.
enum class NrbfType : std::uint8_t {
    Boolean,
    Int32,
    Int64,
    Single,
    Double,
    String,
    StringList, // List<string>
    SingleArray,
    Int32Array,
    BooleanArray,
};

const char* ToString(NrbfType type);
bool IsNullable(NrbfType type);

struct NrbfMemberLayout {
    std::string Name;
    NrbfType Type = NrbfType::Int32;

    friend bool operator==(const NrbfMemberLayout&, const NrbfMemberLayout&) = default;
};

// A record's class name and its fields' names and types, without values: what the text form needs to be read.
struct NrbfClassLayout {
    std::string ClassName;
    std::vector<NrbfMemberLayout> Members;

    friend bool operator==(const NrbfClassLayout&, const NrbfClassLayout&) = default;
};

} // namespace engine
