/*
 * Advances one runtime's clocks from a frame's real delta.
 */
#include "engine/time/TimeState.h"

#include <algorithm>

namespace engine {

void TimeState::BeginFrame(float realDelta) {
    realDelta = std::max(realDelta, 0.0f);
    ++frameCount;
    ++gameFrameCount;
    unscaledDeltaTime = realDelta;
    unscaledTime += realDelta;
    gameUnscaledTime += realDelta;
    // The cap comes before the scale: a 2 s stall at scale 1 adds 1/3 s of game time but 2 s of
    // unscaled time.
    deltaTime = std::min(realDelta, maximumDeltaTime) * std::max(timeScale, 0.0f);
    time += deltaTime;
    gameTime += deltaTime;
    fixedAccumulator += deltaTime;
}

void TimeState::RestartGameClock() {
    gameTime = 0.0;
    gameFixedTime = 0.0;
    gameUnscaledTime = 0.0;
    gameFrameCount = 0;
}

} // namespace engine
