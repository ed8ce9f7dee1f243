#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

// What a canvas's layout and draw list were made from, written as plain bytes in walk order: the
// same bytes a frame later mean the same layout and list would come out, so both can be kept.
// Comparing copies rather than tracking writes catches every change, also to public fields.
class UiDrawInputs {
public:
    void Clear() { _bytes.clear(); }

    // Only scalars and pointers, whose bytes are all value (no padding).
    template <class T> void Add(T value) {
        static_assert(std::is_scalar_v<T>, "draw inputs are written one scalar at a time");
        Append(&value, sizeof value);
    }
    void Add(const std::string& text) {
        Add(text.size());
        Append(text.data(), text.size());
    }

    bool operator==(const UiDrawInputs& other) const { return _bytes == other._bytes; }
    // A copy into the room this record already has: each canvas's record grows only with it.
    void CopyFrom(const UiDrawInputs& other) { _bytes.assign(other._bytes.begin(), other._bytes.end()); }

private:
    void Append(const void* data, std::size_t size) {
        const std::size_t at = _bytes.size();
        _bytes.resize(at + size);
        if (size > 0) std::memcpy(_bytes.data() + at, data, size);
    }

    std::vector<unsigned char> _bytes;
};

} // namespace engine
