#pragma once

#include "engine/serialization/NrbfClassLayout.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

struct NrbfNull {
    friend bool operator==(NrbfNull, NrbfNull) { return true; }
};

// One alternative per NrbfType, in the same order after the null, so a value's index tells its type.
using NrbfValue =
    std::variant<NrbfNull, bool, std::int32_t, std::int64_t, float, double, std::string, std::vector<std::string>,
                 std::vector<float>, std::vector<std::int32_t>, std::vector<bool>>;

struct NrbfMember {
    std::string Name;
    NrbfType Type = NrbfType::Int32;
    NrbfValue Value;
};

// One decoded save record: the class name as the file stores it and its fields in declaration order.
struct NrbfRecord {
    std::string ClassName;
    std::vector<NrbfMember> Members;

    NrbfRecord& Add(std::string name, NrbfType type, NrbfValue value);
    const NrbfMember* Find(std::string_view name) const;
    NrbfClassLayout Layout() const;

    // The first thing that keeps the record from being written (empty or repeated names, a value of another
    // type than its member's, null in a member that cannot hold it), or an empty string.
    std::string Check() const;
};

// Floats compare by bit pattern (unlike the variant's own ==): a codec that turned -0 into 0 or changed a NaN
// would not be exact.
bool SameValue(const NrbfValue& a, const NrbfValue& b);
bool operator==(const NrbfMember& a, const NrbfMember& b);
bool operator==(const NrbfRecord& a, const NrbfRecord& b);

} // namespace engine
