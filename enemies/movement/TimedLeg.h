#pragma once

#include "engine/math/Vector3.h"

// A move from where the body stands toward an end point, timed in game time: each frame the body
// goes the fraction of the leg covered so far of the way that is left, easing into the end.
struct TimedLeg {
    float startTime = 0.0f;     // game time at the start
    float journeyLength = 0.0f; // 2-D length at the start

    void Begin(engine::Vector3 from, engine::Vector3 to);
    void Clear() { startTime = journeyLength = 0.0f; }
    // Covered / length, clamped to 0..1; a leg of no length is already at its end.
    float Fraction(float speed) const;
    // The next position from `at` toward `end`.
    engine::Vector3 Step(engine::Vector3 at, engine::Vector3 end, float speed) const;
};
