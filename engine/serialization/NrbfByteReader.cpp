/*
 * Decodes little-endian numbers and length-prefixed strings from a byte buffer and words the
 * errors for reads that cannot succeed. Each read asks Take or ReadByte for its bytes and returns
 * false when they fail. The first error is kept with its byte offset, later ones are ignored, and
 * AddContext lets callers append where they were.
 */
#include "engine/serialization/NrbfByteReader.h"

#include "engine/serialization/NrbfFormat.h"

#include <bit>
#include <cstring>

namespace engine {

bool NrbfByteReader::Fail(std::string_view message) { return FailAt(_offset, message); }

// The constant false result lets a caller record the error and leave in one return statement.
bool NrbfByteReader::FailAt(std::size_t offset, std::string_view message) {
    if (_error.empty()) _error = "at byte " + std::to_string(offset) + ": " + std::string(message);
    return false;
}

bool NrbfByteReader::AddContext(std::string_view context) {
    if (Failed()) _error += ", in " + std::string(context);
    return false;
}

bool NrbfByteReader::EndsInside(std::size_t count, std::string_view what) {
    return Fail("the data ends inside " + std::string(what) + " (" + std::to_string(count) + " bytes needed, " +
                std::to_string(Remaining()) + " left)");
}

bool NrbfByteReader::TooFew(std::size_t count, std::size_t itemBytes, std::string_view what) {
    // The product is widened to 64 bits so that the message stays right where size_t has 32: 1000
    // items of 4 bytes are reported as 4000.
    return Fail("the data ends inside " + std::string(what) + ": " + std::to_string(count) + " items need at least " +
                std::to_string(static_cast<unsigned long long>(count) * itemBytes) + " bytes, " +
                std::to_string(Remaining()) + " left");
}

bool NrbfByteReader::NotABoolean(std::size_t at, std::uint8_t byte, std::string_view what) {
    return FailAt(at, std::string(what) + " is " + std::to_string(byte) + ", not 0 or 1");
}

bool NrbfByteReader::ReadInt64(std::int64_t& out, std::string_view what) {
    const std::uint8_t* p = nullptr;
    if (!Take(8, what, p)) return false;
    out = static_cast<std::int64_t>(LittleEndian(p, 8));
    return true;
}

bool NrbfByteReader::ReadSingle(float& out, std::string_view what) {
    const std::uint8_t* p = nullptr;
    if (!Take(4, what, p)) return false;
    // Reinterprets the bits rather than converting the number: bytes 00 00 80 3F form 0x3F800000,
    // which is 1.0f.
    out = std::bit_cast<float>(static_cast<std::uint32_t>(LittleEndian(p, 4)));
    return true;
}

bool NrbfByteReader::ReadDouble(double& out, std::string_view what) {
    const std::uint8_t* p = nullptr;
    if (!Take(8, what, p)) return false;
    out = std::bit_cast<double>(LittleEndian(p, 8));
    return true;
}

// The length comes first, seven bits per byte with the lowest group first and the high bit meaning
// "more follows": AC 02 is 44 + 2 * 128 = 300. The result is a view of the bytes from Take, valid
// only as long as they are.
bool NrbfByteReader::ReadString(std::string_view& out, std::size_t maxBytes, std::string_view what,
                                std::string_view checked) {
    std::size_t at = _offset;
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
        std::uint8_t byte = 0;
        if (!ReadByte(byte, what)) return false;
        // The fifth byte may add only three bits and no continuation, which caps the length at
        // 0x7FFFFFFF and ends the loop.
        if (shift == 28 && byte > 0x07) return FailAt(at, "the length of " + std::string(what) + " is malformed");
        length |= static_cast<std::uint32_t>(byte & 0x7Fu) << shift;
        if ((byte & 0x80u) == 0) break;
    }
    if (length > maxBytes)
        return FailAt(at, std::string(what) + " of " + std::to_string(length) + " bytes is longer than the limit of " +
                              std::to_string(maxBytes));
    const std::uint8_t* p = nullptr;
    if (!Take(length, what, p)) return false;
    out = std::string_view(reinterpret_cast<const char*>(p), length);
    // Text equal to checked skips the UTF-8 scan, so callers must pass only text that has already
    // been validated.
    if ((checked.empty() || out != checked) && !NrbfFormat::IsValidUtf8(out))
        return FailAt(at, std::string(what) + " is not valid UTF-8");
    return true;
}

bool NrbfByteReader::ReadString(std::string& out, std::size_t maxBytes, std::string_view what) {
    std::string_view text;
    if (!ReadString(text, maxBytes, what)) return false;
    out.assign(text);
    return true;
}

} // namespace engine
