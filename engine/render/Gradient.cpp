/*
 * Evaluates a colour ramp made of two independent tracks, one for colour and one for alpha.
 * Evaluate cleans the time, runs both tracks through the same Blend and joins the results. The
 * alpha inside a colour key is not used in the result.
 */
#include "engine/render/Gradient.h"

#include "engine/math/Mathf.h"
#include "engine/reflection/TypeBuilder.h"

#include <cmath>

namespace engine {

namespace {
// Linear blend between the two keys around `time`; keys need not be sorted by their authors,
// but are read in order, as an editor keeps them.
template <class Key, class Value, class Get>
Value Blend(const std::vector<Key>& keys, float time, Value fallback, Get get, Value (*lerp)(Value, Value, float)) {
    if (keys.empty()) return fallback;
    if (time <= keys.front().time) return get(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        // The first key at or after `time` ends the segment. With keys at 0.2 and 0.6, time 0.3
        // gives t = 0.1 / 0.4 = 0.25. Two keys at the same time make a hard step: the first holds
        // up to that time, the second applies after it.
        if (time <= b.time) {
            float span = b.time - a.time;
            // A NaN time in the earlier key fails this comparison, and the later key is then taken
            // whole.
            float t = span > 0.0f ? (time - a.time) / span : 1.0f;
            return lerp(get(a), get(b), t);
        }
    }
    return get(keys.back());
}

Color LerpColor(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
float LerpFloat(float a, float b, float t) { return a + (b - a) * t; }
} // namespace

void GradientColorKey::Reflect(TypeBuilder<GradientColorKey>& builder) {
    builder.Field("color", &GradientColorKey::color).Field("time", &GradientColorKey::time);
}

void GradientAlphaKey::Reflect(TypeBuilder<GradientAlphaKey>& builder) {
    builder.Field("alpha", &GradientAlphaKey::alpha).Field("time", &GradientAlphaKey::time);
}

void Gradient::Reflect(TypeBuilder<Gradient>& builder) {
    builder.Field("colorKeys", &Gradient::colorKeys).Field("alphaKeys", &Gradient::alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    if (std::isnan(time)) time = 0.0f;
    time = Mathf::Clamp01(time);
    Color c = Blend(
        colorKeys, time, Color::white(), [](const GradientColorKey& k) { return k.color; }, &LerpColor);
    float a = Blend(
        alphaKeys, time, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; }, &LerpFloat);
    // An authored red of 1.2 leaves as 1, and a NaN channel as 0.
    auto channel = [](float v) { return std::isnan(v) ? 0.0f : Mathf::Clamp01(v); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(a)};
}

} // namespace engine
