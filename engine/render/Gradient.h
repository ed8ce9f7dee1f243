#pragma once

#include "engine/math/Color.h"

#include <vector>

namespace engine {

template <class T> class TypeBuilder;

struct GradientColorKey {
    Color color;
    float time = 0.0f; // 0..1
    static void Reflect(TypeBuilder<GradientColorKey>& builder);
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f; // 0..1
    static void Reflect(TypeBuilder<GradientAlphaKey>& builder);
};

// A colour ramp over 0..1, blended linearly between keys. Colours and alphas are kept to 0..1 on
// the way out, since authored keys are sometimes a little over full brightness.
struct Gradient {
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;

    // White without keys; before the first key and after the last the end keys hold.
    Color Evaluate(float time) const;

    static void Reflect(TypeBuilder<Gradient>& builder);
};

} // namespace engine
