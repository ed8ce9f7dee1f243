#pragma once

#include "engine/serialization/NrbfClassLayout.h"
#include "engine/serialization/NrbfResult.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The text form of a record that the save-file peer prints: "class Name", then "name=value" per field, with
// lists as "[a|b] n=2", float arrays as "{x,y,z}", floats in the runtime's round-trip form and null as "null".
//
// The form loses a little, as the peer's does: -0 prints as 0, a text "null" reads back as null, and a list
// item holding "|" or a text holding a line break does not read back. Parse reports the last two.
struct NrbfText {
    static std::string Dump(const NrbfRecord& record);

    // The text cannot tell a float -80 from an int or a null text from a null list, so each field's type comes
    // from the layout of the class the text names.
    static NrbfRecordResult Parse(std::string_view text, const std::vector<NrbfClassLayout>& layouts);
    static NrbfRecordResult Parse(std::string_view text, const NrbfClassLayout& layout);
};

} // namespace engine
