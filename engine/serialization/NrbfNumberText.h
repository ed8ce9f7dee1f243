#pragma once

#include <string>
#include <string_view>

namespace engine {

// Numbers as the .NET runtime prints them with the "R" format in the invariant culture, which is how the save
// dumps show floats: the shortest of 7 (15 for doubles) significant digits that reads back to the same value,
// otherwise 9 (17). Negative zero prints as "0", as it does there.
struct NrbfNumberText {
    static std::string FormatSingle(float value);
    static std::string FormatDouble(double value);

    // Accepts plain decimal and exponent forms plus "NaN", "Infinity" and "-Infinity"; false on anything else
    // or when the text has characters left over.
    static bool ParseSingle(std::string_view text, float& value);
    static bool ParseDouble(std::string_view text, double& value);
};

} // namespace engine
