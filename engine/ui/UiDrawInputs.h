#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

// What a canvas's layout and draw list were made from, as plain bytes in walk order. Each walk
// writes over the kept record and notes whether every byte came out the same: then the same
// layout and list would come out too, and both are kept. Comparing values rather than tracking
// writes catches every change, also to public fields.
class UiDrawInputs {
public:
    // Hands the room over (the record is empty afterwards, so it never reads as unchanged), and
    // takes over room given up by another.
    std::vector<unsigned char> Release() {
        std::vector<unsigned char> room = std::move(_bytes);
        _bytes.clear();
        room.clear();
        return room;
    }
    void Adopt(std::vector<unsigned char>&& room) {
        _bytes = std::move(room);
        _bytes.clear();
    }
    void Begin() {
        _at = 0;
        _same = true;
    }
    // Closes the walk; true when it wrote exactly the record kept from the last one.
    bool End() {
        const bool unchanged = _same && _at == _bytes.size();
        _bytes.resize(_at);
        // Room to spare, so that a text growing by some letters later (a counter) allocates nothing.
        if (_bytes.capacity() < _at + kSpare) _bytes.reserve(_at + _at / 2 + 2 * kSpare);
        return unchanged;
    }

    // Only scalars and pointers, whose bytes are all value (no padding).
    template <class T> void Add(T value) {
        static_assert(std::is_scalar_v<T>, "draw inputs are written one scalar at a time");
        Write(&value, sizeof value);
    }
    // A run of floats in one comparison.
    template <std::size_t N> void Add(const float (&values)[N]) { Write(values, sizeof values); }
    void Add(const std::string& text) {
        Add(text.size());
        Write(text.data(), text.size());
    }

private:
    static constexpr std::size_t kSpare = 64;

    // The common case, that the value is what was kept, inline; the rest out of line.
    void Write(const void* data, std::size_t size) {
        if (_same && _at + size <= _bytes.size() && std::memcmp(_bytes.data() + _at, data, size) == 0) {
            _at += size;
            return;
        }
        Differ(data, size);
    }
    void Differ(const void* data, std::size_t size);

    std::vector<unsigned char> _bytes;
    std::size_t _at = 0;
    bool _same = true;
};

} // namespace engine
