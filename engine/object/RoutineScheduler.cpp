/*
 * Drives the coroutines that behaviours own. Each co_await goes through an await_transform, which
 * records in the promise what the routine waits for and suspends it; Ready checks that record on
 * each pass and Resume runs the routine to its next wait. Stopping only sets a flag, so entries
 * keep their index while routines run; Collect, called at the end of ResumeFrame, then destroys
 * the frames and erases the entries. New waits read the clock through Runtime::Current(), so a
 * current runtime must exist.
 */
#include "engine/object/RoutineScheduler.h"

#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/time/TimeState.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

namespace {
// Small slack so that a wait of 0.5 s at a 1/60 s step ends on frame 30, not 31, despite rounding.
constexpr double kTimeSlack = 1e-6;

// Builds a fresh wait, so no condition or deadline of the previous one survives, stamped with the
// frame and fixed step in which it began.
RoutineWait StartWait(RoutineWait::Kind kind) {
    RoutineWait wait;
    wait.kind = kind;
    const TimeState& time = Runtime::Current()->time;
    wait.frame = time.frameCount;
    wait.fixedStep = time.fixedStepCount;
    return wait;
}
} // namespace

void Routine::promise_type::unhandled_exception() {
    Log::Error("A routine threw an exception; exceptions must not leave a routine");
    std::abort();
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    wait = StartWait(RoutineWait::Kind::GameTime);
    wait.until = Runtime::Current()->time.time + w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = StartWait(RoutineWait::Kind::RealTime);
    wait.until = Runtime::Current()->time.unscaledTime + w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = StartWait(RoutineWait::Kind::Frame);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForFixedUpdate) {
    wait = StartWait(RoutineWait::Kind::FixedStep);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    wait = StartWait(RoutineWait::Kind::Until);
    wait.condition = std::move(w.condition);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitWhile w) {
    wait = StartWait(RoutineWait::Kind::While);
    wait.condition = std::move(w.condition);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RoutineHandle other) {
    wait = StartWait(RoutineWait::Kind::Routine);
    wait.routine = other;
    return {};
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& entry : _entries) {
        if (entry.coroutine) entry.coroutine.destroy();
    }
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine, std::string name) {
    // The scheduler takes over the coroutine frame here and must destroy it; an empty routine
    // yields a default handle.
    auto coroutine = routine.Release();
    if (!coroutine) return {};
    std::uint64_t id = _nextId++;
    _entries.push_back({id, std::move(name), &owner, owner.handle(), coroutine});
    // The first stretch runs inside Start, up to the first wait. A routine that ends there is
    // already stopped when the caller gets its handle.
    Resume(_entries.size() - 1);
    return RoutineHandle{id};
}

void RoutineScheduler::Resume(std::size_t index) {
    // Resuming may start routines and so grow _entries: never hold a reference across it.
    auto coroutine = _entries[index].coroutine;
    // While this is set, nested passes skip the routine and Collect does not destroy the frame
    // that is still executing.
    _entries[index].running = true;
    coroutine.resume();
    Entry& entry = _entries[index];
    entry.running = false;
    if (coroutine.done()) entry.stopped = true;
}

RoutineScheduler::Entry* RoutineScheduler::FindEntry(std::uint64_t id) {
    for (auto& entry : _entries) {
        if (entry.id == id) return &entry;
    }
    return nullptr;
}

const RoutineScheduler::Entry* RoutineScheduler::FindEntry(std::uint64_t id) const {
    for (const auto& entry : _entries) {
        if (entry.id == id) return &entry;
    }
    return nullptr;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (Entry* entry = FindEntry(handle.id)) entry->stopped = true;
}

void RoutineScheduler::Stop(const Behaviour& owner, std::string_view name) {
    for (auto& entry : _entries) {
        // The owner's address is compared but never followed, so entries whose owner is gone do no
        // harm here.
        if (entry.owner == &owner && entry.name == name) entry.stopped = true;
    }
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    for (auto& entry : _entries) {
        if (entry.owner == &owner) entry.stopped = true;
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Entry* entry = FindEntry(handle.id);
    return entry && !entry->stopped && entry->ownerHandle->object;
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(),
                                                  [](const Entry& e) { return !e.stopped && e.ownerHandle->object; }));
}

bool RoutineScheduler::Ready(const RoutineWait& wait, bool fixedPhase) const {
    using Kind = RoutineWait::Kind;
    // A wait begun at fixed step 7 is ready once the count reaches 8, and only in the fixed phase;
    // the frame pass never resumes it.
    if (fixedPhase) return wait.kind == Kind::FixedStep && _time.fixedStepCount > wait.fixedStep;
    if (wait.kind == Kind::FixedStep) return false;
    if (_time.frameCount <= wait.frame) return false; // never in the frame the wait began
    switch (wait.kind) {
    case Kind::Frame:
        return true;
    // Two seconds awaited at time 3 give a deadline of 5.
    case Kind::GameTime:
        return _time.time + kTimeSlack >= wait.until;
    case Kind::RealTime:
        return _time.unscaledTime + kTimeSlack >= wait.until;
    case Kind::Until:
        return !wait.condition || wait.condition();
    case Kind::While:
        return !wait.condition || !wait.condition();
    case Kind::Routine:
        // An id that is no longer listed counts as not running, so waiting on a finished and
        // collected routine ends on the next frame.
        return !IsRunning(wait.routine);
    case Kind::FixedStep:
        return false;
    }
    return false;
}

void RoutineScheduler::ResumeFrame() {
    // The count is taken once: routines started during this pass already ran their first stretch
    // in Start and are first checked in the next pass.
    std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = _entries[i];
        if (entry.stopped || entry.running || !entry.ownerHandle->object) continue;
        if (!Ready(entry.coroutine.promise().wait, false)) continue;
        // The entry reference above may dangle after this call, so it must not be used again in
        // this turn.
        Resume(i);
    }
    Collect();
}

void RoutineScheduler::ResumeAfterFixedStep() {
    std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = _entries[i];
        if (entry.stopped || entry.running || !entry.ownerHandle->object) continue;
        if (!Ready(entry.coroutine.promise().wait, true)) continue;
        // Routines that finish here are only flagged; their frames stay until Collect runs.
        Resume(i);
    }
}

void RoutineScheduler::Collect() {
    auto dead = [](const Entry& e) { return !e.running && (e.stopped || !e.ownerHandle->object); };
    for (auto& entry : _entries) {
        if (dead(entry)) {
            // A coroutine_handle does not own its frame, so erasing the entry alone would leak it.
            // The cleared handle marks the entry for removal below.
            entry.coroutine.destroy();
            entry.coroutine = {};
        }
    }
    std::erase_if(_entries, [](const Entry& e) { return !e.coroutine; });
}

} // namespace engine
