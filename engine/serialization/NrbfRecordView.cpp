/*
 * Converts between a record that owns its data and a view that borrows it, and tests whether a
 * view describes a record that can be written. Both conversions visit the variant of each member
 * with a small functor that picks the borrowed or the owned form of the alternative it finds.
 * Check walks the members in order and returns the first fault as text; its type test relies on
 * the alternatives standing in the order of NrbfType. A view made by Of points into its record, so
 * that record must stay alive and unchanged while the view is in use.
 */
#include "engine/serialization/NrbfRecordView.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Null and scalars are copied into the view. The overloads for text and arrays take references,
// because an argument taken by value would leave the view pointing at a copy that dies on return.
struct ViewOf {
    NrbfValueView operator()(NrbfNull) const { return NrbfNull{}; }
    template <class T> NrbfValueView operator()(T value) const { return value; }
    NrbfValueView operator()(const std::string& text) const { return std::string_view(text); }
    NrbfValueView operator()(const std::vector<std::string>& items) const {
        return std::span<const std::string>(items);
    }
    NrbfValueView operator()(const std::vector<float>& items) const { return std::span<const float>(items); }
    NrbfValueView operator()(const std::vector<std::int32_t>& items) const {
        return std::span<const std::int32_t>(items);
    }
    // A vector of bool packs its items and has no plain bool array to form a span over, so the
    // view keeps a pointer to the vector.
    NrbfValueView operator()(const std::vector<bool>& items) const { return &items; }
};

struct CopyOf {
    NrbfValue operator()(NrbfNull) const { return NrbfNull{}; }
    template <class T> NrbfValue operator()(T value) const { return value; }
    NrbfValue operator()(std::string_view text) const { return std::string(text); }
    NrbfValue operator()(std::span<const std::string> items) const {
        return std::vector<std::string>(items.begin(), items.end());
    }
    NrbfValue operator()(std::span<const float> items) const { return std::vector<float>(items.begin(), items.end()); }
    NrbfValue operator()(std::span<const std::int32_t> items) const {
        return std::vector<std::int32_t>(items.begin(), items.end());
    }
    NrbfValue operator()(const std::vector<bool>* items) const { return *items; }
};

// The place of the first member whose name an earlier member has, or the count when the names differ. A record
// has a few dozen members at most: comparing each with those before it is quicker than sorting them.
std::size_t FirstRepeat(const std::vector<NrbfMemberView>& members) {
    // At this limit the nested loops make at most 32 * 31 / 2 = 496 comparisons.
    constexpr std::size_t kCompareAll = 32;
    std::size_t count = members.size();
    if (count <= kCompareAll) {
        for (std::size_t i = 1; i < count; ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (members[i].Name == members[j].Name) return i;
        return count;
    }
    std::vector<std::pair<std::string_view, std::size_t>> names;
    names.reserve(count);
    for (std::size_t i = 0; i < count; ++i) names.emplace_back(members[i].Name, i);
    // Pairs sort by name and then by place, so equal names become neighbours in their original
    // order and the second of two neighbours is a repeat. For a, b, b, a the sorted places are 0,
    // 3, 1, 2: the repeats are 3 and 2, and the smaller, 2, is what the nested loops would return
    // too.
    std::sort(names.begin(), names.end());
    std::size_t first = count;
    for (std::size_t i = 1; i < names.size(); ++i)
        if (names[i].first == names[i - 1].first) first = std::min(first, names[i].second);
    return first;
}

} // namespace

NrbfRecordView NrbfRecordView::Of(const NrbfRecord& record) {
    NrbfRecordView view{record.ClassName, {}};
    view.Members.reserve(record.Members.size());
    for (const NrbfMember& member : record.Members)
        view.Members.push_back({member.Name, member.Type, std::visit(ViewOf{}, member.Value)});
    return view;
}

NrbfRecord NrbfRecordView::Copy() const {
    NrbfRecord record{std::string(ClassName), {}};
    record.Members.reserve(Members.size());
    for (const NrbfMemberView& member : Members)
        record.Members.push_back({std::string(member.Name), member.Type, std::visit(CopyOf{}, member.Value)});
    return record;
}

std::string NrbfRecordView::Check() const {
    if (ClassName.empty()) return "the record has no class name";
    // A name met twice is reported where it is met again.
    std::size_t firstRepeat = FirstRepeat(Members);
    for (std::size_t i = 0; i < Members.size(); ++i) {
        const NrbfMemberView& member = Members[i];
        auto named = [&] { return "member '" + std::string(member.Name) + "'"; };
        if (member.Name.empty()) return "a member of " + std::string(ClassName) + " has no name";
        if (i == firstRepeat) return named() + " appears twice";
        // The range test comes first, so NrbfHolds and ToString are called here only with a type
        // from the enum.
        if (static_cast<std::uint8_t>(member.Type) > static_cast<std::uint8_t>(NrbfType::BooleanArray))
            return named() + " has an unknown type";
        if (!NrbfHolds(member.Type, member.Value))
            return named() + " of type " + ToString(member.Type) + " holds a value of another type";
    }
    return {};
}

// Null sits at index 0 and fits the nullable types alone. Any other value must sit one place after
// its type's number: an int32 has index 2, so it fits only the type numbered 1.
bool NrbfHolds(NrbfType type, const NrbfValueView& value) {
    if (std::holds_alternative<NrbfNull>(value)) return IsNullable(type);
    return value.index() == static_cast<std::size_t>(type) + 1;
}

// A text counts its bytes plus the size of a string object, and a list counts the same for each
// item, so an empty list counts 0. Array items count four bytes each, bools included: ten bools
// count 40. Null and scalars count nothing.
std::size_t NrbfDecodedBytes(const NrbfValueView& value) {
    constexpr std::size_t perText = sizeof(std::string);
    if (const auto* text = std::get_if<std::string_view>(&value)) return perText + text->size();
    if (const auto* list = std::get_if<std::span<const std::string>>(&value)) {
        std::size_t bytes = 0;
        for (const std::string& item : *list) bytes += perText + item.size();
        return bytes;
    }
    if (const auto* floats = std::get_if<std::span<const float>>(&value)) return floats->size() * 4;
    if (const auto* ints = std::get_if<std::span<const std::int32_t>>(&value)) return ints->size() * 4;
    if (const auto* bools = std::get_if<const std::vector<bool>*>(&value)) return (*bools)->size() * 4;
    return 0;
}

} // namespace engine
