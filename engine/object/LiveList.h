#pragma once

#include "engine/log/Assert.h"

#include <cstddef>
#include <vector>

namespace engine {

// The enabled members of one kind that a module works through each frame, in the order they
// joined. Each member keeps its own place (`slot`, -1 while it is not listed), so that joining
// and leaving take constant time: leaving leaves a hole, closed in one sweep before the next pass.
template <class T> class LiveList {
public:
    bool Add(T& item, int& slot) {
        ENGINE_ASSERT(!item.destructionRequested(), "a component whose destruction was requested joined a module");
        if (slot >= 0) return false;
        slot = static_cast<int>(_items.size());
        _items.push_back({&item, &slot});
        return true;
    }

    void Remove(int& slot) {
        if (slot < 0 || slot >= static_cast<int>(_items.size())) return;
        _items[static_cast<std::size_t>(slot)].item = nullptr;
        _holes = true;
        slot = -1;
    }

    // Calls fn on each member listed when the pass began; one that leaves during the pass is
    // skipped, one that joins waits for the next pass.
    template <class Fn> void ForEach(Fn fn) {
        if (_passes == 0) Compact();
        ++_passes;
        const std::size_t count = _items.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (T* item = _items[i].item) fn(*item);
        }
        --_passes;
    }

    // The members in order; holes are closed first.
    const std::vector<T*>& Items() {
        Compact();
        _view.clear();
        for (const Entry& entry : _items) _view.push_back(entry.item);
        return _view;
    }

    std::size_t Count() {
        Compact();
        return _items.size();
    }

private:
    struct Entry {
        T* item;
        int* slot;
    };

    void Compact() {
        if (!_holes || _passes > 0) return;
        std::size_t kept = 0;
        for (const Entry& entry : _items) {
            if (!entry.item) continue;
            *entry.slot = static_cast<int>(kept);
            _items[kept++] = entry;
        }
        _items.resize(kept);
        _holes = false;
    }

    std::vector<Entry> _items;
    std::vector<T*> _view;
    int _passes = 0;
    bool _holes = false;
};

} // namespace engine
