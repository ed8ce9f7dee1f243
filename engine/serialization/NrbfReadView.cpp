/*
 * Turns a view that points into the file's bytes into a record that owns its data: Copy walks the
 * members in order, and CopyOf turns texts into strings, list ranges into string vectors and raw
 * arrays into decoded ones.
 */
#include "engine/serialization/NrbfReadView.h"

#include "engine/serialization/NrbfByteReader.h"

#include <bit>
#include <string>

namespace engine {

// i must be below Count, as nothing here checks it. The cast keeps the bits, so NaN payloads and
// -0.0 survive.
float NrbfArrayObject::Single(std::size_t i) const {
    return std::bit_cast<float>(static_cast<std::uint32_t>(NrbfByteReader::LittleEndian(Items + 4 * i, 4)));
}

NrbfValue NrbfArrayObject::Decoded() const {
    switch (Type) {
    case NrbfType::Int32Array: {
        std::vector<std::int32_t> items(Count);
        for (std::size_t i = 0; i < Count; ++i)
            items[i] = static_cast<std::int32_t>(NrbfByteReader::LittleEndian(Items + 4 * i, 4));
        return items;
    }
    case NrbfType::BooleanArray: {
        std::vector<bool> items(Count);
        for (std::size_t i = 0; i < Count; ++i) items[i] = Items[i] == 1;
        return items;
    }
    // Takes any type but the two above as 4-byte floats.
    default: {
        std::vector<float> items(Count);
        for (std::size_t i = 0; i < Count; ++i) items[i] = Single(i);
        return items;
    }
    }
}

namespace {

struct CopyOf {
    const NrbfReadView& view;

    NrbfValue operator()(NrbfNull) const { return NrbfNull{}; }
    // Serves bool and the plain numbers; the exact overloads win for the other alternatives.
    template <class T> NrbfValue operator()(T value) const { return value; }
    NrbfValue operator()(std::string_view text) const { return std::string(text); }
    NrbfValue operator()(NrbfListView list) const {
        std::span<const std::string_view> items = view.Items(list);
        return std::vector<std::string>(items.begin(), items.end());
    }
    NrbfValue operator()(const NrbfArrayObject& array) const { return array.Decoded(); }
};
} // namespace

// Both vectors keep their capacity, so a reused view allocates less.
void NrbfReadView::Clear() {
    ClassName = {};
    Members.clear();
    ListItems.clear();
}

NrbfRecord NrbfReadView::Copy() const {
    NrbfRecord record{std::string(ClassName), {}};
    record.Members.reserve(Members.size());
    for (const NrbfReadMember& member : Members)
        record.Members.push_back({std::string(member.Name), member.Type, std::visit(CopyOf{*this}, member.Value)});
    return record;
}

} // namespace engine
