#pragma once

#include "engine/serialization/NrbfFormat.h"
#include "engine/serialization/NrbfLimits.h"
#include "engine/serialization/NrbfReadView.h"
#include "engine/serialization/NrbfResult.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// The names and texts below point into the bytes being read, which outlive the graph and the view that
// Resolve fills.
struct NrbfMemberInfo {
    std::string_view Name;
    NrbfFormat::BinaryType Type = NrbfFormat::BinaryType::Primitive;
    NrbfFormat::Primitive Primitive = NrbfFormat::Primitive::Int32; // of Primitive and PrimitiveArray members
};

// A class layout as a file declares it: a record class, or the system class List<string>.
struct NrbfClassInfo {
    std::string_view Name;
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

// Its values are NrbfGraph::Values from FirstValue on, one per member of its class.
struct NrbfClassObject {
    std::size_t ClassIndex = 0;
    std::size_t FirstValue = 0;
    bool DeclaresClass = false; // its record held the layout, so later objects may name it for theirs
};

// Only the items that are not null are kept, so a long run of nulls costs nothing.
struct NrbfStringArrayObject {
    std::int32_t Length = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> Items; // (index, object id), by index
};

using NrbfObject = std::variant<std::string_view, NrbfClassObject, NrbfStringArrayObject, NrbfArrayObject>;

// Positive ids to places. The writers number their objects from 1 up, so small ids go in a table (the first
// ones in the index itself, most records need no more); any other id a file may hold goes in a map.
class NrbfIdIndex {
public:
    static constexpr std::size_t kNone = ~std::size_t{0};

    // Keeps the table within a small multiple of the input, however large the ids.
    explicit NrbfIdIndex(std::size_t inputBytes) : _tableLimit(inputBytes + 64) {}

    // False when the id has a place already.
    bool Insert(std::int32_t id, std::size_t place);
    std::size_t Find(std::int32_t id) const;

private:
    static constexpr std::size_t kInline = 64;

    std::array<std::uint32_t, kInline> _inline {}; // place + 1, 0 where the id has none
    std::size_t _tableLimit;
    std::vector<std::uint32_t> _table; // place + 1, 0 where the id has none
    std::unordered_map<std::int32_t, std::size_t> _large;
};

// The objects of one file before references are followed. Resolve turns the root into a record, checking that
// every reference lands on an object of the kind its member declares.
struct NrbfGraph {
    explicit NrbfGraph(std::size_t inputBytes) : Ids(inputBytes) {}

    std::int32_t RootId = 0;
    std::vector<NrbfClassInfo> Classes;
    std::vector<NrbfObject> Objects;
    std::vector<NrbfSlot> Values; // of all class objects, one after another
    NrbfIdIndex Ids;              // object ids to places in Objects

    const NrbfObject* Find(std::int32_t id) const {
        std::size_t place = Ids.Find(id);
        return place == NrbfIdIndex::kNone ? nullptr : &Objects[place];
    }

    const NrbfSlot* ValuesOf(const NrbfClassObject& object) const { return Values.data() + object.FirstValue; }

    // Fills out with the root's record, or says why there is none (out is then empty).
    std::string Resolve(const NrbfLimits& limits, NrbfReadView& out) const;
};

// The record field type of a member of a record class; the parser admits no other members.
NrbfType NrbfTypeOf(const NrbfMemberInfo& member);

} // namespace engine
