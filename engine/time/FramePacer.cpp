#include "engine/time/FramePacer.h"

#include <thread>

namespace engine {

namespace {
// Frames in a row much shorter than a period before a claimed vertical sync stops being trusted.
constexpr int kQuickFramesToDistrust = 30;
} // namespace

FramePacer::FramePacer(Clock::duration period)
    : sleepUntil([](Clock::time_point at) { std::this_thread::sleep_until(at); }), _period(period) {}

void FramePacer::SetFrameRate(int framesPerSecond) {
    if (framesPerSecond <= 0) return;
    _period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
}

float FramePacer::Wait(bool vsync) {
    Clock::time_point start = now();
    if (!_started) {
        _started = true;
        _last = _deadline = start;
        return std::chrono::duration<float>(_period).count();
    }
    bool paceBySync = vsync && _vsyncHolds;
    if (!paceBySync) {
        _deadline += _period;
        // Far behind (a stall, a breakpoint): start again from now rather than rush to catch up.
        if (_deadline + _period < start) _deadline = start;
        if (_deadline > start) sleepUntil(_deadline);
    }
    Clock::time_point at = paceBySync ? start : std::max(start, _deadline);
    if (paceBySync) {
        _deadline = at;
        _quickFrames = at - _last < _period / 2 ? _quickFrames + 1 : 0;
        if (_quickFrames >= kQuickFramesToDistrust) _vsyncHolds = false;
    }
    float delta = std::chrono::duration<float>(at - _last).count();
    _last = at;
    return delta;
}

} // namespace engine
