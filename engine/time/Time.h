#pragma once

#include <cstdint>

namespace engine {

// The current runtime's clock, read the way game code reads it everywhere.
struct Time {
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static std::uint64_t frameCount();
    // The rate a window paces its frames to; kept within 1..1000.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

} // namespace engine
