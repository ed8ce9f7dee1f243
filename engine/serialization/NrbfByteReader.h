#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// A cursor over the file's bytes that never reads past the end. The first failure is kept, with the offset
// where it happened; every later read fails too, so callers may test once after a group of reads. The reads
// are inline: a save record is mostly small fields, and a call per byte would cost more than the byte.
class NrbfByteReader {
public:
    explicit NrbfByteReader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

    std::size_t Offset() const { return _offset; }
    std::size_t Remaining() const { return _bytes.size() - _offset; }
    bool Failed() const { return !_error.empty(); }
    const std::string& Error() const { return _error; }

    bool ReadByte(std::uint8_t& out, std::string_view what) {
        const std::uint8_t* p = nullptr;
        if (!Take(1, what, p)) return false;
        out = *p;
        return true;
    }
    bool ReadInt32(std::int32_t& out, std::string_view what) {
        const std::uint8_t* p = nullptr;
        if (!Take(4, what, p)) return false;
        out = static_cast<std::int32_t>(static_cast<std::uint32_t>(LittleEndian(p, 4)));
        return true;
    }
    bool ReadInt64(std::int64_t& out, std::string_view what);
    bool ReadSingle(float& out, std::string_view what);
    bool ReadDouble(double& out, std::string_view what);
    bool ReadBoolean(bool& out, std::string_view what) {
        std::size_t at = _offset;
        std::uint8_t byte = 0;
        if (!ReadByte(byte, what)) return false;
        if (byte > 1) return NotABoolean(at, byte, what);
        out = byte == 1;
        return true;
    }
    // A 7-bit length prefix and that many bytes of UTF-8. The view points into the bytes being read.
    // Bytes equal to `checked`, a text found valid before, are not checked again.
    bool ReadString(std::string_view& out, std::size_t maxBytes, std::string_view what, std::string_view checked = {});
    bool ReadString(std::string& out, std::size_t maxBytes, std::string_view what);
    // Where the next read starts.
    const std::uint8_t* Here() const { return _bytes.data() + _offset; }
    // The next count bytes as they stand.
    bool ReadBytes(std::size_t count, const std::uint8_t*& out, std::string_view what) {
        return Take(count, what, out);
    }

    // Fails unless count items of itemBytes each fit in what is left.
    bool Require(std::size_t count, std::size_t itemBytes, std::string_view what) {
        if (Failed()) return false;
        if (itemBytes != 0 && count > Remaining() / itemBytes) return TooFew(count, itemBytes, what);
        return true;
    }
    bool Fail(std::string_view message);
    bool FailAt(std::size_t offset, std::string_view message);
    // Says where a failed read was, after the fact, so no message is put together while all goes well.
    bool AddContext(std::string_view context);

    static std::uint64_t LittleEndian(const std::uint8_t* bytes, std::size_t count) {
        std::uint64_t value = 0;
        for (std::size_t i = count; i > 0; --i) value = (value << 8) | bytes[i - 1];
        return value;
    }

private:
    bool Take(std::size_t count, std::string_view what, const std::uint8_t*& out) {
        if (Failed()) return false;
        if (count > Remaining()) return EndsInside(count, what);
        out = _bytes.data() + _offset;
        _offset += count;
        return true;
    }
    // The failures, out of line.
    bool EndsInside(std::size_t count, std::string_view what);
    bool TooFew(std::size_t count, std::size_t itemBytes, std::string_view what);
    bool NotABoolean(std::size_t at, std::uint8_t byte, std::string_view what);

    std::span<const std::uint8_t> _bytes;
    std::size_t _offset = 0;
    std::string _error;
};

} // namespace engine
