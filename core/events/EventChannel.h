#pragma once

#include "engine/asset/Asset.h"
#include "engine/log/Log.h"
#include "engine/object/Ref.h"

#include <algorithm>
#include <string>
#include <vector>

// The shared part of every event channel asset: its listeners, in registration order, and the
// raise that calls them from the last registered to the first.
template <class Listener> class EventChannel : public engine::DataAsset {
public:
    // How deep a raise may run inside raises of the same channel. A response that raises its own
    // channel again (or two channels that raise each other) would recurse for ever: the raise past
    // this depth is refused, said once per outermost raise.
    static constexpr std::size_t kMaxRaiseDepth = 8;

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
        listener->_registered = false;
        if (_depth > 0) {
            // A raise is walking the list by place: leave a hole, closed when the raise ends.
            it->Reset();
            _holes = true;
            return;
        }
        eventListeners.erase(it);
    }

protected:
    // Calls `call` on the listeners as they stood when the raise began, last registered first.
    // A listener taken off during the raise (by any response) is skipped, one added is not called,
    // and none is called twice, however responses change the list. Nothing is copied: removals
    // during a raise leave holes and additions go after the places the raise visits.
    template <class Call> void RaiseEach(Call call) {
        const std::size_t count = eventListeners.size();
        if (count == 0) return;
        if (_depth >= kMaxRaiseDepth) {
            if (!_refusalSaid)
                engine::Log::Error("Event " + (path().starts_with("memory:") ? name() : path()) +
                                   " raised inside its own raise " + std::to_string(kMaxRaiseDepth) +
                                   " deep: an event cycle; the raise is refused");
            _refusalSaid = true;
            return;
        }
        ++_depth;
        for (std::size_t i = count; i-- > 0;) {
            Listener* listener = eventListeners[i].Get();
            if (listener && listener->_registered) call(*listener);
        }
        if (--_depth == 0) _refusalSaid = false;
        if (_depth == 0 && _holes) {
            std::erase_if(eventListeners, [](const auto& entry) { return !entry; });
            _holes = false;
        }
    }

private:
    bool Contains(const Listener* listener) const {
        return std::any_of(eventListeners.begin(), eventListeners.end(),
                           [&](const auto& entry) { return entry.Get() == listener; });
    }

    std::size_t _depth = 0;
    bool _holes = false;
    bool _refusalSaid = false;
};
