#pragma once

#include "engine/serialization/NrbfRecord.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// A value that refers to its text, list or array where it already is. One alternative per NrbfType, in the
// order of NrbfValue, so the index tells the type the same way.
using NrbfValueView = std::variant<NrbfNull, bool, std::int32_t, std::int64_t, float, double, std::string_view,
                                   std::span<const std::string>, std::span<const float>, std::span<const std::int32_t>,
                                   const std::vector<bool>*>;

struct NrbfMemberView {
    std::string_view Name;
    NrbfType Type = NrbfType::Int32;
    NrbfValueView Value;
};

// A record to write that refers to the caller's names and fields instead of holding copies of them, so a save
// is encoded straight from its record. Whatever it refers to must outlive it.
struct NrbfRecordView {
    std::string_view ClassName;
    std::vector<NrbfMemberView> Members;

    static NrbfRecordView Of(const NrbfRecord& record);
    // An owning copy.
    NrbfRecord Copy() const;

    // As NrbfRecord::Check.
    std::string Check() const;
};

// Whether the value is one a member of the type can hold.
bool NrbfHolds(NrbfType type, const NrbfValueView& value);

// What a decoded text, list or array counts against NrbfLimits::MaxDecodedBytes.
std::size_t NrbfDecodedBytes(const NrbfValueView& value);

} // namespace engine
