#pragma once

#include "engine/time/Routine.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Behaviour;
struct ObjectHandle;
class TimeState;

// Runs the routines of every behaviour. Resumes them after the updates each frame, and those waiting
// for the physics step right after it.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const TimeState& time) : _time(time) {}
    ~RoutineScheduler();

    RoutineHandle Start(Behaviour& owner, Routine routine, std::string name);
    void Stop(RoutineHandle handle);
    void Stop(const Behaviour& owner, std::string_view name);
    void StopAll(const Behaviour& owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t Count() const;

    void ResumeFrame();
    void ResumeAfterFixedStep();
    // Frees finished routines and those whose owner is gone.
    void Collect();

private:
    struct Entry {
        std::uint64_t id;
        std::string name;
        const Behaviour* owner;
        std::shared_ptr<ObjectHandle> ownerHandle;
        std::coroutine_handle<Routine::promise_type> coroutine;
        bool stopped = false;
        bool running = false;
    };
    bool Ready(const RoutineWait& wait, bool fixedPhase) const;
    void Resume(std::size_t index);
    Entry* FindEntry(std::uint64_t id);
    const Entry* FindEntry(std::uint64_t id) const;

    const TimeState& _time;
    std::vector<Entry> _entries;
    std::uint64_t _nextId = 1;
};

} // namespace engine
