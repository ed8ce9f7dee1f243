/*
 * Turns a progress fraction into an eased one by clamping it and running the tweeny curve that the
 * enum value selects. No state is kept, so equal inputs give equal results.
 */
#include "engine/tween/Ease.h"

#include <tweeny/easing.h>

#include <algorithm>

namespace engine {

namespace {
template <class Curve> float Run(const Curve&, float t) { return Curve::template run<float>(t, 0.0f, 1.0f); }
} // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    using tweeny::easing;
    switch (ease) {
    case Ease::Linear:
        return Run(easing::linear, t);
    case Ease::QuadIn:
        return Run(easing::quadraticIn, t);
    case Ease::QuadOut:
        return Run(easing::quadraticOut, t);
    case Ease::QuadInOut:
        return Run(easing::quadraticInOut, t);
    case Ease::CubicIn:
        return Run(easing::cubicIn, t);
    case Ease::CubicOut:
        return Run(easing::cubicOut, t);
    case Ease::CubicInOut:
        return Run(easing::cubicInOut, t);
    case Ease::QuartIn:
        return Run(easing::quarticIn, t);
    case Ease::QuartOut:
        return Run(easing::quarticOut, t);
    case Ease::QuartInOut:
        return Run(easing::quarticInOut, t);
    case Ease::QuintIn:
        return Run(easing::quinticIn, t);
    case Ease::QuintOut:
        return Run(easing::quinticOut, t);
    case Ease::QuintInOut:
        return Run(easing::quinticInOut, t);
    case Ease::SineIn:
        return Run(easing::sinusoidalIn, t);
    case Ease::SineOut:
        return Run(easing::sinusoidalOut, t);
    case Ease::SineInOut:
        return Run(easing::sinusoidalInOut, t);
    case Ease::ExpoIn:
        // The exponential is 2^(10(t - 1)), which at t = 0 is still 2^-10, about 0.001. The guard
        // makes the curve start exactly at 0.
        return t <= 0.0f ? 0.0f : Run(easing::exponentialIn, t);
    case Ease::ExpoOut:
        // Mirrored case: without the guard the curve would end near 0.999 and leave the value just
        // short of its goal.
        return t >= 1.0f ? 1.0f : Run(easing::exponentialOut, t);
    case Ease::ExpoInOut:
        return t <= 0.0f ? 0.0f : t >= 1.0f ? 1.0f : Run(easing::exponentialInOut, t);
    case Ease::CircIn:
        return Run(easing::circularIn, t);
    case Ease::CircOut:
        return Run(easing::circularOut, t);
    case Ease::CircInOut:
        return Run(easing::circularInOut, t);
    case Ease::BounceIn:
        return Run(easing::bounceIn, t);
    case Ease::BounceOut:
        return Run(easing::bounceOut, t);
    case Ease::BounceInOut:
        return Run(easing::bounceInOut, t);
    case Ease::ElasticIn:
        return Run(easing::elasticIn, t);
    case Ease::ElasticOut:
        return Run(easing::elasticOut, t);
    case Ease::ElasticInOut:
        return Run(easing::elasticInOut, t);
    case Ease::BackIn:
        return Run(easing::backIn, t);
    case Ease::BackOut:
        return Run(easing::backOut, t);
    case Ease::BackInOut:
        return Run(easing::backInOut, t);
    }
    // Reached only by a number outside the enum, which an int from a scene file can hold; it
    // behaves as Linear.
    return t;
}

} // namespace engine
