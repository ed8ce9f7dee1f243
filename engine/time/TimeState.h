#pragma once

#include <cstdint>

namespace engine {

// The clock of one runtime: frame deltas, time scale and the physics step.
class TimeState {
public:
    float deltaTime = 0.0f; // scaled; 0 while the time scale is 0
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    float timeScale = 1.0f;
    double time = 0.0;         // game time since start
    double unscaledTime = 0.0; // real time since start
    double fixedTime = 0.0;
    std::uint64_t frameCount = 0;
    std::uint64_t fixedStepCount = 0;
    bool inFixedStep = false;
    double fixedAccumulator = 0.0;
    int targetFrameRate = 60; // frames a second a window paces to
    // The clocks game code reads (Time::time, unscaledTime, frameCount): the ones above until
    // RestartGameClock, which a recorded run calls as its level starts, so what a level does by the
    // clock never depends on how long the game ran before it. Waits and invokes keep to the above.
    double gameTime = 0.0;
    double gameFixedTime = 0.0;
    double gameUnscaledTime = 0.0;
    std::uint64_t gameFrameCount = 0;

    void BeginFrame(float realDelta);
    void RestartGameClock();
};

} // namespace engine
