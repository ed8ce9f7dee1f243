/*
 * Declares a queue of delayed and repeating method calls, which fires only when its owner calls
 * Run. It holds a reference to the clock, so the TimeState must outlive it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Behaviour;
struct MethodInfo;
struct ObjectHandle;
class TimeState;

// Timed calls of reflected methods by name (Invoke, InvokeRepeating), in game time.
class InvokeScheduler {
public:
    explicit InvokeScheduler(const TimeState& time) : _time(time) {}

    void Schedule(Behaviour& owner, const std::string& method, float delay, float repeatRate);
    void Cancel(const Behaviour& owner, const std::string& method);
    void CancelAll(const Behaviour& owner);
    bool IsInvoking(const Behaviour& owner, const std::string& method) const;
    void Run();

private:
    struct Entry {
        Behaviour* owner;
        // Shared, so it can still be read after the owner is gone; its object is checked before
        // Run uses the raw owner pointer.
        std::shared_ptr<ObjectHandle> ownerHandle;
        std::string name;
        const MethodInfo* method;
        // Absolute game time: scheduled at 10 with a delay of 2, this is 12.
        double due;
        // Zero or less means a single call.
        float repeatRate;
        bool cancelled = false;
    };
    const TimeState& _time;
    std::vector<Entry> _entries;
};

} // namespace engine
