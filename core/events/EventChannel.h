#pragma once

#include "engine/asset/Asset.h"
#include "engine/object/Ref.h"

#include <algorithm>
#include <vector>

// The shared part of every event channel asset: its listeners, in registration order, and the
// raise that calls them from the last registered to the first.
template <class Listener> class EventChannel : public engine::DataAsset {
public:
    std::vector<engine::Ref<Listener>> eventListeners;

    void RegisterListener(Listener* listener) {
        if (!listener || Contains(listener)) return;
        eventListeners.push_back(listener);
        listener->_registered = true;
    }

    void UnregsiterListener(Listener* listener) {
        auto it = std::find_if(eventListeners.begin(), eventListeners.end(),
                               [&](const auto& entry) { return entry.Get() == listener; });
        if (it == eventListeners.end()) return;
        eventListeners.erase(it);
        listener->_registered = false;
    }

protected:
    // Calls `call` on the listeners as they stood when the raise began, last registered first.
    // A listener taken off during the raise (by any response) is skipped, one added is not called,
    // and none is called twice, however responses change the list.
    template <class Call> void RaiseEach(Call call) {
        std::size_t count = eventListeners.size();
        if (count == 0) return;
        if (_depth == _snapshots.size()) _snapshots.emplace_back();
        auto& snapshot = _snapshots[_depth];
        snapshot.assign(eventListeners.begin(), eventListeners.end());
        ++_depth;
        for (std::size_t i = count; i-- > 0;) {
            Listener* listener = snapshot[i].Get();
            if (listener && listener->_registered) call(*listener);
        }
        --_depth;
        snapshot.clear();
    }

private:
    bool Contains(const Listener* listener) const {
        return std::any_of(eventListeners.begin(), eventListeners.end(),
                           [&](const auto& entry) { return entry.Get() == listener; });
    }

    // One snapshot per nesting level, reused, so that raising allocates nothing once warm.
    std::vector<std::vector<engine::Ref<Listener>>> _snapshots;
    std::size_t _depth = 0;
};
