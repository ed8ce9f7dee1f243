#include "engine/ui/TextReveal.h"

#include <array>
#include <charconv>

namespace engine {

namespace {
bool IsStyleTag(std::string_view tag) {
    if (!tag.empty() && tag.front() == '/') tag.remove_prefix(1);
    const std::string_view name = tag.substr(0, tag.find('='));
    return name == "color" || name == "b" || name == "i" || name == "size";
}

// Bytes of the style tag starting at text[at], or 0 when none starts there.
std::size_t TagLength(std::string_view text, std::size_t at) {
    if (text[at] != '<') return 0;
    const std::size_t close = text.find('>', at);
    if (close == std::string_view::npos) return 0;
    return IsStyleTag(text.substr(at + 1, close - at - 1)) ? close - at + 1 : 0;
}

// Bytes of the UTF-8 character starting at text[at]; a stray byte counts as one character.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 1;
    if (at + length > text.size()) return 1;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 1;
    }
    return length;
}

// Walks the text; returns the byte after the first `stopAt` characters (and the tags before
// them), or the end, and counts the characters passed.
std::size_t Walk(std::string_view text, int stopAt, bool richText, int& counted) {
    counted = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        if (counted == stopAt) return at;
        if (richText) {
            if (const std::size_t tag = TagLength(text, at)) {
                at += tag;
                continue;
            }
        }
        at += CharacterLength(text, at);
        ++counted;
    }
    return at;
}
} // namespace

int TextReveal::VisibleLength(std::string_view text, bool richText) {
    int counted = 0;
    Walk(text, -1, richText, counted);
    return counted;
}

std::string_view TextReveal::Prefix(std::string_view text, int characters, bool richText) {
    if (characters <= 0) return text.substr(0, 0);
    int counted = 0;
    return text.substr(0, Walk(text, characters, richText, counted));
}

std::string TextReveal::Decimal(int value) {
    std::array<char, 16> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    (void)error; // sixteen places hold every int
    return std::string(buffer.data(), end);
}

std::string TextReveal::CountOf(int count, int total) { return Decimal(count) + "/" + Decimal(total); }

} // namespace engine
