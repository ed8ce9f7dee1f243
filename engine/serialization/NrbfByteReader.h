#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// A cursor over the file's bytes that never reads past the end. The first failure is kept, with the offset
// where it happened; every later read fails too, so callers may test once after a group of reads.
class NrbfByteReader {
public:
    explicit NrbfByteReader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

    std::size_t Offset() const { return _offset; }
    std::size_t Remaining() const { return _bytes.size() - _offset; }
    bool Failed() const { return !_error.empty(); }
    const std::string& Error() const { return _error; }

    bool ReadByte(std::uint8_t& out, std::string_view what);
    bool ReadInt32(std::int32_t& out, std::string_view what);
    bool ReadInt64(std::int64_t& out, std::string_view what);
    bool ReadSingle(float& out, std::string_view what);
    bool ReadDouble(double& out, std::string_view what);
    bool ReadBoolean(bool& out, std::string_view what);
    // A 7-bit length prefix and that many bytes of UTF-8.
    bool ReadString(std::string& out, std::size_t maxBytes, std::string_view what);

    // Fails unless count items of itemBytes each fit in what is left.
    bool Require(std::size_t count, std::size_t itemBytes, std::string_view what);
    bool Fail(std::string_view message);
    bool FailAt(std::size_t offset, std::string_view message);
    // Says where a failed read was, after the fact, so no message is put together while all goes well.
    bool AddContext(std::string_view context);

private:
    bool Take(std::size_t count, std::string_view what, const std::uint8_t*& out);

    std::span<const std::uint8_t> _bytes;
    std::size_t _offset = 0;
    std::string _error;
};

} // namespace engine
