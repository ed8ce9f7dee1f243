/*
 * Keeps a flat list of pending calls and fires the due ones from Run. Cancelling only marks an
 * entry, and Run erases marked entries after its loop, so a called method may schedule or cancel
 * freely without shifting the indices in use.
 */
#include "engine/object/InvokeScheduler.h"

#include "engine/log/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/time/TimeState.h"

namespace engine {

void InvokeScheduler::Schedule(Behaviour& owner, const std::string& method, float delay, float repeatRate) {
    // The name is resolved now and only to an overload without parameters; failure is logged and
    // nothing is queued.
    const MethodInfo* info = owner.type() ? owner.type()->FindMethod(method, {}) : nullptr;
    if (!info) {
        Log::Warning("Trying to Invoke method: " + (owner.type() ? owner.type()->name : std::string("?")) + "." +
                     method + " couldn't be called.");
        return;
    }
    _entries.push_back({&owner, owner.handle(), method, info, _time.time + delay, repeatRate});
}

void InvokeScheduler::Cancel(const Behaviour& owner, const std::string& method) {
    for (auto& entry : _entries) {
        if (entry.owner == &owner && entry.name == method) entry.cancelled = true;
    }
}

void InvokeScheduler::CancelAll(const Behaviour& owner) {
    for (auto& entry : _entries) {
        if (entry.owner == &owner) entry.cancelled = true;
    }
}

bool InvokeScheduler::IsInvoking(const Behaviour& owner, const std::string& method) const {
    for (const auto& entry : _entries) {
        // An entry whose owner is gone does not count, even if Run has not erased it yet.
        if (entry.owner == &owner && entry.name == method && !entry.cancelled && entry.ownerHandle->object) return true;
    }
    return false;
}

void InvokeScheduler::Run() {
    // Fixed up front, so calls scheduled by the invoked methods wait for the next Run, even with
    // no delay.
    std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (_entries[i].cancelled || !_entries[i].ownerHandle->object) continue;
        // The small tolerance lets a call fire on time when rounding leaves the clock just short
        // of due.
        if (_time.time + 1e-6 < _entries[i].due) continue;
        Behaviour* owner = _entries[i].owner;
        const MethodInfo* method = _entries[i].method;
        // Updated before the call, so that a method cancelling itself has the last word. A repeat
        // fires at most once per Run: due at 1.0 with rate 0.5 and the time at 2.2, it moves to
        // 1.5 and fires again in the next Run.
        if (_entries[i].repeatRate > 0.0f)
            _entries[i].due += _entries[i].repeatRate;
        else
            _entries[i].cancelled = true;
        method->invoke(*owner, {}); // may schedule more: entries may move
    }
    std::erase_if(_entries, [](const Entry& e) { return e.cancelled || !e.ownerHandle->object; });
}

} // namespace engine
