#pragma once

#include <chrono>
#include <functional>

namespace engine {

// Paces a window's frames to fixed deadlines one period apart, so that the time spent in a frame
// never adds to the period (sleeping a fixed time after each frame drifts above it). Where the
// display's vertical sync really holds each present until the next refresh, the present paces and
// nothing sleeps; a sync that returns at once is noticed and pacing goes back to the deadlines.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::duration period = std::chrono::nanoseconds(16'666'667));

    // Waits for this frame's deadline and returns the real seconds since the previous frame.
    // `vsync`: the renderer presents with vertical sync to a window that is shown.
    float Wait(bool vsync);
    // A new period from the next frame on; 0 or less is ignored.
    void SetFrameRate(int framesPerSecond);
    bool pacedByVsync() const { return _vsyncHolds; }

    // The clock and the sleep, replaceable by a test.
    std::function<Clock::time_point()> now = [] { return Clock::now(); };
    std::function<void(Clock::time_point)> sleepUntil;

private:
    Clock::duration _period;
    Clock::time_point _last;
    Clock::time_point _deadline;
    bool _started = false;
    bool _vsyncHolds = true;
    int _quickFrames = 0;
};

} // namespace engine
