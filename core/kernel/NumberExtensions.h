/*
 * Small stateless helpers for range tests, limiting, rounding and spreading one number over vector
 * components.
 */
#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Kernel::Extensions {

struct NumberExtensions {
    // Both ends count as inside: 3 is in range for 1 to 3. With min above max nothing is.
    static bool InRange(int n, int min, int max) { return min <= n && n <= max; }
    static bool InRange(float n, float min, float max) { return min <= n && n <= max; }
    static float Clamp(float n, float min, float max) { return n < min ? min : (n > max ? max : n); }
    // To the nearest whole number, halves to the even neighbour.
    static float Round(float v);
    static engine::Vector3 AsVector3(float v) { return {v, v, v}; }
    // Despite the name this returns a Vector3, with z at 0; the AsXVector2 and AsYVector2 helpers
    // return real two-component vectors.
    static engine::Vector3 AsVector2(float v) { return {v, v, 0}; }
    static engine::Vector3 AsXVector3(float v) { return {v, 0, 0}; }
    static engine::Vector3 AsYVector3(float v) { return {0, v, 0}; }
    static engine::Vector3 AsZVector3(float v) { return {0, 0, v}; }
    static engine::Vector2 AsXVector2(float v) { return {v, 0}; }
    static engine::Vector2 AsYVector2(float v) { return {0, v}; }
};

} // namespace Kernel::Extensions
