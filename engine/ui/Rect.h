/*
 * Plain rectangle arithmetic shared by layout, hit tests and clipping, with y up and the corner at
 * the lowest coordinates. Everything is computed from the four stored numbers.
 */
#pragma once

#include "engine/math/Vector2.h"

#include <algorithm>

namespace engine {

// An axis-aligned rectangle: its lower-left corner (x, y) and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    // Accepts the corners in either order, so a mapping that flips an axis still gives a positive
    // size.
    static Rect MinMax(Vector2 min, Vector2 max) {
        return {std::min(min.x, max.x), std::min(min.y, max.y), std::abs(max.x - min.x), std::abs(max.y - min.y)};
    }
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }

    // All four edges count as inside, so two touching rectangles both contain a point on their
    // common edge.
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    // Inside the ellipse inscribed in the rectangle (a circle for a square).
    bool EllipseContains(Vector2 p) const {
        if (width <= 0.0f || height <= 0.0f) return false;
        const Vector2 c = center();
        const float dx = (p.x - c.x) / (width * 0.5f);
        const float dy = (p.y - c.y) / (height * 0.5f);
        // Distances are in half-sizes: in a 200 by 100 rectangle, a point 60 right and 40 up gives
        // 0.36 + 0.64 = 1, on the rim.
        return dx * dx + dy * dy <= 1.0f;
    }
    Rect Intersect(const Rect& o) const {
        const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        const float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
        // Rectangles that do not overlap give a size of zero on the separated axis, never a
        // negative one.
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    bool operator==(const Rect&) const = default;
};

} // namespace engine
