#pragma once

#include "engine/serialization/NrbfRecord.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// A primitive array, its items left as the file stores them (checked already) until a copy is taken.
struct NrbfArrayObject {
    NrbfType Type = NrbfType::SingleArray; // SingleArray, Int32Array or BooleanArray
    const std::uint8_t* Items = nullptr;   // 4 bytes an item, 1 for a Boolean
    std::size_t Count = 0;

    float Single(std::size_t i) const;
    NrbfValue Decoded() const;
};

// A list's items: Count texts from First on in NrbfReadView::ListItems.
struct NrbfListView {
    std::size_t First = 0;
    std::size_t Count = 0;
};

using NrbfReadValue = std::variant<NrbfNull, bool, std::int32_t, std::int64_t, float, double, std::string_view,
                                   NrbfListView, NrbfArrayObject>;

struct NrbfReadMember {
    std::string_view Name;
    NrbfType Type = NrbfType::Int32;
    NrbfReadValue Value;
};

// A decoded record that refers to the bytes it was read from instead of holding copies, so a save is read
// straight into its record. The bytes must outlive it.
struct NrbfReadView {
    std::string_view ClassName;
    std::vector<NrbfReadMember> Members;
    std::vector<std::string_view> ListItems; // the items of every list, one list after another

    std::span<const std::string_view> Items(NrbfListView list) const {
        return std::span<const std::string_view>(ListItems).subspan(list.First, list.Count);
    }
    void Clear();
    // An owning copy.
    NrbfRecord Copy() const;
};

} // namespace engine
