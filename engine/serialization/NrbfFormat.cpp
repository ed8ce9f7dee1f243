/*
 * Names the format's numbers, recognises the class name of a string list and checks that text is
 * well-formed UTF-8. The name functions take raw bytes, not the enums, so a number outside the
 * enums still yields a printable "unknown". The UTF-8 check tests the whole text for ASCII first
 * and decodes sequences only when that finds a high bit. Nothing here keeps state between calls.
 */
#include "engine/serialization/NrbfFormat.h"

#include <cstdint>
#include <cstring>

namespace engine::NrbfFormat {

// Numbers 18 to 20 and those above 22 come out as "unknown"; the result is never null.
const char* RecordKindName(std::uint8_t kind) {
    switch (kind) {
    case 0:
        return "SerializationHeader";
    case 1:
        return "ClassWithId";
    case 2:
        return "SystemClassWithMembers";
    case 3:
        return "ClassWithMembers";
    case 4:
        return "SystemClassWithMembersAndTypes";
    case 5:
        return "ClassWithMembersAndTypes";
    case 6:
        return "BinaryObjectString";
    case 7:
        return "BinaryArray";
    case 8:
        return "MemberPrimitiveTyped";
    case 9:
        return "MemberReference";
    case 10:
        return "ObjectNull";
    case 11:
        return "MessageEnd";
    case 12:
        return "BinaryLibrary";
    case 13:
        return "ObjectNullMultiple256";
    case 14:
        return "ObjectNullMultiple";
    case 15:
        return "ArraySinglePrimitive";
    case 16:
        return "ArraySingleObject";
    case 17:
        return "ArraySingleString";
    case 21:
        return "MethodCall";
    case 22:
        return "MethodReturn";
    default:
        return "unknown";
    }
}

const char* BinaryTypeName(std::uint8_t type) {
    switch (type) {
    case 0:
        return "Primitive";
    case 1:
        return "String";
    case 2:
        return "Object";
    case 3:
        return "SystemClass";
    case 4:
        return "Class";
    case 5:
        return "ObjectArray";
    case 6:
        return "StringArray";
    case 7:
        return "PrimitiveArray";
    default:
        return "unknown";
    }
}

const char* PrimitiveName(std::uint8_t type) {
    switch (type) {
    case 1:
        return "Boolean";
    case 2:
        return "Byte";
    case 3:
        return "Char";
    case 5:
        return "Decimal";
    case 6:
        return "Double";
    case 7:
        return "Int16";
    case 8:
        return "Int32";
    case 9:
        return "Int64";
    case 10:
        return "SByte";
    case 11:
        return "Single";
    case 12:
        return "TimeSpan";
    case 13:
        return "DateTime";
    case 14:
        return "UInt16";
    case 15:
        return "UInt32";
    case 16:
        return "UInt64";
    case 17:
        return "Null";
    case 18:
        return "String";
    default:
        return "unknown";
    }
}

// The first "]]" must also be the one that ends the name, so any assembly may stand between prefix
// and suffix but no second closing pair: a name that goes on as "a]], b]]" is refused.
bool IsStringListClass(std::string_view className) {
    return className.size() >= StringListPrefix.size() + StringListSuffix.size() &&
           className.starts_with(StringListPrefix) && className.ends_with(StringListSuffix) &&
           className.find("]]") == className.size() - StringListSuffix.size();
}

namespace {

// Copies instead of casting the pointer, as the address need not be aligned; eight bytes must be
// readable there.
std::uint64_t Word(const char* at) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, 8);
    return word;
}

// Names and most texts are plain ASCII: their bytes or-ed together, eight at a time (the last eight overlapping
// the ones before), have no top bit.
bool IsAscii(std::string_view text) {
    std::uint64_t seen = 0;
    std::size_t size = text.size();
    if (size >= 8) {
        for (std::size_t i = 0; i + 8 <= size; i += 8) seen |= Word(text.data() + i);
        // For 11 bytes the loop reads 0 to 7 and this reads 3 to 10. Texts under eight bytes take
        // the other branch, since size - 8 would wrap.
        seen |= Word(text.data() + size - 8);
    } else {
        for (char c : text) seen |= static_cast<unsigned char>(c);
    }
    return (seen & 0x8080808080808080ull) == 0;
}

} // namespace

bool IsValidUtf8(std::string_view text) {
    if (IsAscii(text)) return true;
    std::size_t i = 0;
    while (i < text.size()) {
        // Runs of ASCII eight bytes at a time.
        while (text.size() - i >= 8 && (Word(text.data() + i) & 0x8080808080808080ull) == 0) i += 8;
        // The skip can land exactly on the end, where text[i] would be out of range.
        if (i == text.size()) break;
        auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        std::uint32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
            code = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            code = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            code = lead & 0x07u;
        } else {
            // Stray continuation bytes (0x80 to 0xBF) end here, as do 0xC0 and 0xC1, which could
            // only begin overlong forms, and 0xF5 upward, which would pass 0x10FFFF.
            return false;
        }
        // With two bytes left and extra 2 the sequence is cut off, and text[i + 2] below would be
        // past the end.
        if (text.size() - i <= extra) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0u) != 0x80u) return false;
            code = (code << 6) | (next & 0x3Fu);
        }
        // Overlong forms, surrogates and values past the last code point.
        if ((extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000)) return false;
        // ED A0 80 decodes to 0xD800 and F4 90 80 80 to 0x110000; their lead bytes are acceptable,
        // so only the decoded value rules them out.
        if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return false;
        i += extra + 1;
    }
    return true;
}

} // namespace engine::NrbfFormat
