#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The field kinds a save record is made of. Texts may be null in a file; lists read back from a
// null are empty; positions are always three floats (x, y, z).
using SaveText = std::optional<std::string>;
using SaveList = std::vector<std::string>;
using SavePosition = std::array<float, 3>;

// One public field of a save record: its name in the file and where it lives in the record. A
// record lists its fields in declaration order, which is the order the file keeps.
template <class R> struct SaveField {
    const char* name;
    std::variant<int R::*, float R::*, bool R::*, SaveText R::*, SaveList R::*, SavePosition R::*> member;
};
