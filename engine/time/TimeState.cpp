/*
 * Advances a runtime's clock by one frame: real time counts in full, while game time is capped
 * first and then scaled.
 */
#include "engine/time/TimeState.h"

#include <algorithm>

namespace engine {

void TimeState::BeginFrame(float realDelta) {
    realDelta = std::max(realDelta, 0.0f);
    ++frameCount;
    unscaledDeltaTime = realDelta;
    unscaledTime += realDelta;
    deltaTime = std::min(realDelta, maximumDeltaTime) * std::max(timeScale, 0.0f);
    time += deltaTime;
    fixedAccumulator += deltaTime;
}

} // namespace engine
