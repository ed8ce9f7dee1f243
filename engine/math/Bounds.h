/*
 * Box tests and growth for an axis-aligned rectangle, all relying on min not exceeding max on
 * either axis. To bound a set of points, start with Around on the first and Encapsulate the rest.
 */
#pragma once

#include "engine/math/Vector2.h"

#include <algorithm>

namespace engine {

// An axis-aligned box in the world's x-y plane.
struct Bounds {
    Vector2 min;
    Vector2 max;

    Vector2 center() const { return (min + max) * 0.5f; }
    Vector2 size() const { return max - min; }
    Vector2 extents() const { return size() * 0.5f; }
    // Edges are inclusive: boxes spanning 0..1 and 1..2 on x intersect if their y ranges meet.
    bool Intersects(const Bounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y;
    }
    bool Contains(Vector2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    void Encapsulate(Vector2 point) {
        min = {std::min(min.x, point.x), std::min(min.y, point.y)};
        max = {std::max(max.x, point.x), std::max(max.y, point.y)};
    }
    static Bounds Around(Vector2 point) { return {point, point}; }
};

} // namespace engine
