#pragma once

#include "engine/serialization/NrbfFormat.h"
#include "engine/serialization/NrbfLimits.h"
#include "engine/serialization/NrbfResult.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

struct NrbfMemberInfo {
    std::string Name;
    NrbfFormat::BinaryType Type = NrbfFormat::BinaryType::Primitive;
    NrbfFormat::Primitive Primitive = NrbfFormat::Primitive::Int32; // of Primitive and PrimitiveArray members
};

// A class layout as a file declares it: a record class, or the system class List<string>.
struct NrbfClassInfo {
    std::string Name;
    bool IsStringList = false;
    std::vector<NrbfMemberInfo> Members;
};

// A stored member: a primitive value, null, or the id of an object defined anywhere in the file. Kept small,
// since a file may hold many objects of many members.
using NrbfPrimitive = std::variant<NrbfNull, bool, std::int32_t, std::int64_t, float, double>;

struct NrbfSlot {
    std::int32_t Reference = 0;
    NrbfPrimitive Value;
};

struct NrbfClassObject {
    std::size_t ClassIndex = 0;
    std::vector<NrbfSlot> Values;
};

// Only the items that are not null are kept, so a long run of nulls costs nothing.
struct NrbfStringArrayObject {
    std::int32_t Length = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> Items; // (index, object id), by index
};

// A primitive array holds one of the vector alternatives of NrbfValue.
using NrbfObject = std::variant<std::string, NrbfClassObject, NrbfStringArrayObject, NrbfValue>;

// The objects of one file before references are followed. Resolve turns the root into a record, checking that
// every reference lands on an object of the kind its member declares.
struct NrbfGraph {
    std::int32_t RootId = 0;
    std::vector<NrbfClassInfo> Classes;
    std::unordered_map<std::int32_t, NrbfObject> Objects;

    NrbfRecordResult Resolve(const NrbfLimits& limits) const;
};

// The record field type of a member of a record class; the parser admits no other members.
NrbfType NrbfTypeOf(const NrbfMemberInfo& member);

} // namespace engine
