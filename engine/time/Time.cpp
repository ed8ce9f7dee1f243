/*
 * Forwards the static clock calls to the TimeState of the current runtime, so a runtime must be
 * current before they are used. Inside a physics step, deltaTime and time switch to the fixed-step
 * values.
 */
#include "engine/time/Time.h"

#include "engine/Runtime.h"

namespace engine {

namespace {
TimeState& Clock() { return Runtime::Current()->time; }
} // namespace

// Inside a physics step the frame delta is the step, as game code expects in FixedUpdate.
float Time::deltaTime() { return Clock().inFixedStep ? Clock().fixedDeltaTime : Clock().deltaTime; }
float Time::unscaledDeltaTime() { return Clock().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return Clock().fixedDeltaTime; }
float Time::timeScale() { return Clock().timeScale; }
void Time::SetTimeScale(float scale) { Clock().timeScale = scale < 0.0f ? 0.0f : scale; }
float Time::time() { return static_cast<float>(Clock().inFixedStep ? Clock().gameFixedTime : Clock().gameTime); }
float Time::unscaledTime() { return static_cast<float>(Clock().gameUnscaledTime); }
// Reads the same per-frame clock as unscaledTime, so it stands still within a frame and returns to
// zero with RestartGameClock.
float Time::realtimeSinceStartup() { return static_cast<float>(Clock().gameUnscaledTime); }
std::uint64_t Time::frameCount() { return Clock().gameFrameCount; }
int Time::targetFrameRate() { return Clock().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) {
    Clock().targetFrameRate = framesPerSecond < 1 ? 1 : (framesPerSecond > 1000 ? 1000 : framesPerSecond);
}

} // namespace engine
