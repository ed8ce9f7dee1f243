#pragma once

#include <string>
#include <string_view>

namespace engine {

// Text shown a character at a time (a typing effect) and the number formats labels need. A
// character is one UTF-8 code point; with rich text the style tags (<color=..>, <b>, <i>, <size=..>
// and their closers) take no place and come along whole with the character after them, so a
// half-typed tag never shows.
struct TextReveal {
    // How many characters the text shows.
    static int VisibleLength(std::string_view text, bool richText = true);
    // The start of `text` that shows its first `characters` characters (all of it when fewer).
    static std::string_view Prefix(std::string_view text, int characters, bool richText = true);

    // A whole number in decimal, the same in every locale ("-12", "2500").
    static std::string Decimal(int value);
    // "count/total", as counters of found things read (2/5).
    static std::string CountOf(int count, int total);
};

} // namespace engine
