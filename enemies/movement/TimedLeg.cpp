/*
 * Turns game time and speed into a share of the leg and moves a position by it.
 */
#include "enemies/movement/TimedLeg.h"

#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

void TimedLeg::Begin(engine::Vector3 from, engine::Vector3 to) {
    startTime = engine::Time::time();
    journeyLength = (to.xy() - from.xy()).magnitude();
}

float TimedLeg::Fraction(float speed) const {
    float covered = (engine::Time::time() - startTime) * speed;
    // The negated test also treats a NaN length as arrived.
    if (!(journeyLength > 0.0f)) return 1.0f;
    float fraction = covered / journeyLength;
    return std::isfinite(fraction) ? std::clamp(fraction, 0.0f, 1.0f) : 1.0f;
}

// From 0 toward 10, a fraction of 0.5 gives 5; the next step at 0.6 gives 8.
engine::Vector3 TimedLeg::Step(engine::Vector3 at, engine::Vector3 end, float speed) const {
    return at + (end - at) * Fraction(speed);
}
