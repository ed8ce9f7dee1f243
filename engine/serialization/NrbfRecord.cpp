/*
 * Adds, finds and compares the members of an owning record. Comparison runs from records through
 * members to SameValue, and floats are compared by their bits all the way. Check hands the work to
 * NrbfRecordView.
 */
#include "engine/serialization/NrbfRecord.h"

#include "engine/serialization/NrbfRecordView.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace engine {

const char* ToString(NrbfType type) {
    switch (type) {
    case NrbfType::Boolean:
        return "Boolean";
    case NrbfType::Int32:
        return "Int32";
    case NrbfType::Int64:
        return "Int64";
    case NrbfType::Single:
        return "Single";
    case NrbfType::Double:
        return "Double";
    case NrbfType::String:
        return "String";
    case NrbfType::StringList:
        return "List<String>";
    case NrbfType::SingleArray:
        return "Single[]";
    case NrbfType::Int32Array:
        return "Int32[]";
    case NrbfType::BooleanArray:
        return "Boolean[]";
    }
    // Reached for a number outside the enum.
    return "?";
}

// Relies on the enum order: String must come after the types that cannot be null and before the
// others that can.
bool IsNullable(NrbfType type) { return type >= NrbfType::String; }

NrbfRecord& NrbfRecord::Add(std::string name, NrbfType type, NrbfValue value) {
    Members.push_back({std::move(name), type, std::move(value)});
    return *this;
}

// Goes through the members in order and returns the first match. The pointer is good only until
// Members grows.
const NrbfMember* NrbfRecord::Find(std::string_view name) const {
    for (const NrbfMember& member : Members)
        if (member.Name == name) return &member;
    return nullptr;
}

NrbfClassLayout NrbfRecord::Layout() const {
    NrbfClassLayout layout{ClassName, {}};
    for (const NrbfMember& member : Members) layout.Members.push_back({member.Name, member.Type});
    return layout;
}

std::string NrbfRecord::Check() const { return NrbfRecordView::Of(*this).Check(); }

namespace {

// A NaN equals a NaN with the same bits, while 0.0 and -0.0 differ. std::get throws on another
// alternative, so SameValue compares the indexes before it visits.
struct SameVisitor {
    const NrbfValue& other;

    bool operator()(float a) const {
        return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(std::get<float>(other));
    }
    bool operator()(double a) const {
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(std::get<double>(other));
    }
    bool operator()(const std::vector<float>& a) const {
        const auto& b = std::get<std::vector<float>>(other);
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (std::bit_cast<std::uint32_t>(a[i]) != std::bit_cast<std::uint32_t>(b[i])) return false;
        return true;
    }
    template <class T> bool operator()(const T& a) const { return a == std::get<T>(other); }
};

} // namespace

bool SameValue(const NrbfValue& a, const NrbfValue& b) {
    return a.index() == b.index() && std::visit(SameVisitor{b}, a);
}

bool operator==(const NrbfMember& a, const NrbfMember& b) {
    return a.Name == b.Name && a.Type == b.Type && SameValue(a.Value, b.Value);
}

// The order of members counts: the same members in another order make a different record.
bool operator==(const NrbfRecord& a, const NrbfRecord& b) {
    return a.ClassName == b.ClassName && a.Members == b.Members;
}

} // namespace engine
