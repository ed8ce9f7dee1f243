#pragma once

#include <cstddef>
#include <iterator>

namespace engine {
class RectTransform;
}

namespace Kernel::Extensions {

// The direct children of a rect transform, read one at a time as the sequence is walked; the
// count is the one when the sequence was made. A child that is not a rect transform reads null.
class RectChildren {
public:
    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = engine::RectTransform*;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = engine::RectTransform*;

        iterator(const engine::RectTransform* parent, std::size_t index) : _parent(parent), _index(index) {}
        engine::RectTransform* operator*() const;
        iterator& operator++() {
            ++_index;
            return *this;
        }
        bool operator==(const iterator& other) const { return _index == other._index; }

    private:
        const engine::RectTransform* _parent;
        std::size_t _index;
    };

    RectChildren(const engine::RectTransform* parent, std::size_t count) : _parent(parent), _count(count) {}
    iterator begin() const { return {_parent, 0}; }
    iterator end() const { return {_parent, _count}; }
    std::size_t size() const { return _count; }

private:
    const engine::RectTransform* _parent;
    std::size_t _count;
};

struct ObjectExtensions {
    static RectChildren GetChildrens(const engine::RectTransform* t);
};

} // namespace Kernel::Extensions
