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
inline std::string Text(Vector2 v) { return "(" + Text(v.x) + ", " + Text(v.y) + ")"; }

inline std::string PositiveSize(const char* name, Vector2 v) {
    if (std::isfinite(v.x) && std::isfinite(v.y) && v.x > 0.0f && v.y > 0.0f) return {};
    return std::string(name) + " " + Text(v) + " must be above 0 in both directions";
}
inline std::string Positive(const char* name, float v) {
    if (std::isfinite(v) && v > 0.0f) return {};
    return std::string(name) + " " + Text(v) + " must be above 0";
}
inline std::string NotNegative(const char* name, float v) {
    if (std::isfinite(v) && v >= 0.0f) return {};
    return std::string(name) + " " + Text(v) + " must be 0 or more";
}
inline std::string Points(const char* name, std::span<const Vector2> points, std::size_t minimum) {
    if (points.size() < minimum) return std::string(name) + " needs at least " + std::to_string(minimum) + " points";
    for (Vector2 p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return std::string(name) + " holds a point that is not a finite number";
    }
    return {};
}

} // namespace engine::checks
