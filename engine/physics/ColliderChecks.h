#pragma once

#include "engine/math/Vector2.h"

#include <cmath>
#include <cstdio>
#include <span>
#include <string>

namespace engine::checks {

inline std::string Text(float v) {
    if (std::isnan(v)) return "NaN";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
    return buffer;
}
inline std::string Text(Vector2 v) {
    std::string text = "(";
    text += Text(v.x);
    text += ", ";
    text += Text(v.y);
    text += ")";
    return text;
}

// Appending, not chaining +, keeps GCC 12's -Wrestrict false alarm away in optimised builds.
inline std::string Say(const char* name, const std::string& value, const char* rule) {
    std::string text = name;
    text += " ";
    text += value;
    text += rule;
    return text;
}

// The largest size a shape may have, in game units after its object's scale. Box2D stops the
// program on shapes whose mass or bounds overflow, so larger ones never reach it.
constexpr float kMaxSize = 1e6f;

inline std::string PositiveSize(const char* name, Vector2 v) {
    if (!(std::isfinite(v.x) && std::isfinite(v.y) && v.x > 0.0f && v.y > 0.0f))
        return Say(name, Text(v), " must be above 0 in both directions");
    if (v.x > kMaxSize || v.y > kMaxSize) return Say(name, Text(v), " must be at most 1e+06");
    return {};
}
inline std::string Positive(const char* name, float v) {
    if (!(std::isfinite(v) && v > 0.0f)) return Say(name, Text(v), " must be above 0");
    if (v > kMaxSize) return Say(name, Text(v), " must be at most 1e+06");
    return {};
}
inline std::string NotNegative(const char* name, float v) {
    if (std::isfinite(v) && v >= 0.0f) return {};
    return Say(name, Text(v), " must be 0 or more");
}
inline std::string Points(const char* name, std::span<const Vector2> points, std::size_t minimum) {
    if (points.size() < minimum) return Say(name, "needs at least " + std::to_string(minimum), " points");
    for (Vector2 p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return Say(name, "holds a point", " that is not a finite number");
    }
    return {};
}

} // namespace engine::checks
