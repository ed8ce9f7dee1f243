#pragma once

#include "engine/math/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A stretch of text in one style.
struct TextSpan {
    std::string text;
    Color color;
    bool bold = false;
    bool italic = false;
    float sizeScale = 1.0f; // from <size=n>, relative to the text's own size
};

// Splits marked-up text into spans: <color=#rrggbb> (or #rrggbbaa, or a plain colour name),
// <b>, <i>, <size=n> and their closing tags. A tag left open runs to the end; one that is not
// understood, or a closing tag without its opening, stays in the text as written.
std::vector<TextSpan> ParseRichText(std::string_view text, Color baseColor, float baseSize);
// The text with every understood tag removed.
std::string StripRichText(std::string_view text);
bool ParseHexColor(std::string_view hex, Color& out);

} // namespace engine
