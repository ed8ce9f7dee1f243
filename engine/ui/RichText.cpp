/*
 * Turns marked-up text into runs of uniformly styled text by walking the input once with a stack
 * of styles. At each '<' the tag reader either pushes a style, pops one, or reports 0, in which
 * case the characters are kept as plain text. Text between tags is appended in the style on top of
 * the stack, whose bottom entry is the caller's base style. Stripping reuses the same parser and
 * joins the span texts, so both agree on what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <cstdint>

namespace engine {

namespace {
// Reads two hex digits into 0..1, so "80" gives 128/255, about 0.502. The caller must pass at
// least two characters. Checking the end pointer rejects input such as "4g", where parsing stops
// after one digit.
bool HexByte(std::string_view s, float& out) {
    unsigned value = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + 2, value, 16);
    if (error != std::errc{} || end != s.data() + 2) return false;
    out = static_cast<float>(value) / 255.0f;
    return true;
}

// Matches the exact lower-case name and leaves `out` alone when nothing matches.
bool NamedColor(std::string_view name, Color& out) {
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr Named table[] = {
        {"white", {1, 1, 1, 1}},      {"black", {0, 0, 0, 1}},         {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},   {"blue", {0, 0, 1, 1}},          {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
    };
    for (const Named& n : table) {
        if (n.name == name) {
            out = n.color;
            return true;
        }
    }
    return false;
}

struct Style {
    Color color;
    bool bold = false;
    bool italic = false;
    float sizeScale = 1.0f;
    std::string_view closer; // the tag name that ends this style
};

// Reads the tag starting at text[i] == '<'; on success pushes or pops a style and returns the
// index after '>'.
std::size_t ReadTag(std::string_view text, std::size_t i, std::vector<Style>& stack, float baseSize) {
    // The tag runs to the first '>', even across another '<'. In "<x <b>" the tag is "x <b", which
    // is refused, and the inner "<b>" is then read on its own. Returning 0 can't be mistaken for
    // success, since a real end index is at least 2.
    const std::size_t close = text.find('>', i);
    if (close == std::string_view::npos) return 0;
    std::string_view tag = text.substr(i + 1, close - i - 1);
    if (!tag.empty() && tag.front() == '/') {
        const std::string_view name = tag.substr(1);
        // Only the innermost style can be closed, so in "<b><i>x</b>" the "</b>" stays as text.
        // The size check keeps the base style on the stack, which `stack.back()` relies on.
        if (stack.size() > 1 && stack.back().closer == name) {
            stack.pop_back();
            return close + 1;
        }
        return 0;
    }
    Style next = stack.back();
    const std::size_t eq = tag.find('=');
    const std::string_view name = tag.substr(0, eq);
    const std::string_view value = eq == std::string_view::npos ? std::string_view{} : tag.substr(eq + 1);
    if (name == "b" && value.empty())
        next.bold = true;
    else if (name == "i" && value.empty())
        next.italic = true;
    else if (name == "color") {
        if (!ParseHexColor(value, next.color) && !NamedColor(value, next.color)) return 0;
        // Multiplies by the base alpha rather than the enclosing one, so nested colours don't fade
        // twice.
        next.color.a *= stack.front().color.a; // a fading label fades its coloured words too
    } else if (name == "size") {
        float size = 0.0f;
        auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
        if (error != std::errc{} || end != value.data() + value.size() || size <= 0.0f || baseSize <= 0.0f) return 0;
        // Relative to the base size, not the enclosing tag: with a base of 20, <size=30> gives 1.5
        // at any depth.
        next.sizeScale = size / baseSize;
    } else {
        return 0;
    }
    next.closer = name;
    stack.push_back(next);
    return close + 1;
}
} // namespace

bool ParseHexColor(std::string_view hex, Color& out) {
    if (hex.empty() || hex.front() != '#') return false;
    hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return false;
    // Filled locally first, so a bad digit part-way through leaves `out` unchanged.
    Color c;
    if (!HexByte(hex.substr(0, 2), c.r) || !HexByte(hex.substr(2, 2), c.g) || !HexByte(hex.substr(4, 2), c.b))
        return false;
    c.a = 1.0f;
    if (hex.size() == 8 && !HexByte(hex.substr(6, 2), c.a)) return false;
    out = c;
    return true;
}

std::vector<TextSpan> ParseRichText(std::string_view text, Color baseColor, float baseSize) {
    std::vector<Style> stack{Style{baseColor, false, false, 1.0f, {}}};
    std::vector<TextSpan> spans;
    auto append = [&](std::string_view piece) {
        const Style& s = stack.back();
        // Joins neighbours of equal style, so "a<b></b>c" comes out as one span "ac".
        if (!spans.empty() && spans.back().color == s.color && spans.back().bold == s.bold &&
            spans.back().italic == s.italic && spans.back().sizeScale == s.sizeScale) {
            spans.back().text.append(piece);
            return;
        }
        spans.push_back({std::string(piece), s.color, s.bold, s.italic, s.sizeScale});
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            if (std::size_t after = ReadTag(text, i, stack, baseSize)) {
                i = after;
                continue;
            }
        }
        // Searching from i + 1 steps past a refused '<', so the loop moves forward and that
        // character lands in the piece.
        const std::size_t next = text.find('<', i + 1);
        const std::size_t end = next == std::string_view::npos ? text.size() : next;
        append(text.substr(i, end - i));
        i = end;
    }
    return spans;
}

std::string StripRichText(std::string_view text) {
    std::string plain;
    // The colour is irrelevant here, but the size must be above zero or size tags would be refused
    // and left in.
    for (const TextSpan& span : ParseRichText(text, Color::white(), 1.0f)) plain += span.text;
    return plain;
}

} // namespace engine
