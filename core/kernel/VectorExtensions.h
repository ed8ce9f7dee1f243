/*
 * Changes a single component of a 2D or 3D vector, and finds the nearest point in a list. Each
 * component helper takes its vector by value and returns a new one, so the caller's vector changes
 * only if the result is assigned back. The helpers share no state, and the vector type of the
 * argument selects the overload.
 */
#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <span>

namespace Kernel::Extensions {

// Copies of a vector with one component replaced or combined with a value.
struct VectorExtensions {
    // The braces fill the result in x, y order, so the untouched component has to be passed along
    // in its own place: SetX({1, 2}, 5) gives {5, 2}.
    static engine::Vector2 SetX(engine::Vector2 v, float value) { return {value, v.y}; }
    static engine::Vector2 SetY(engine::Vector2 v, float value) { return {v.x, value}; }
    static engine::Vector3 SetX(engine::Vector3 v, float value) { return {value, v.y, v.z}; }
    static engine::Vector3 SetY(engine::Vector3 v, float value) { return {v.x, value, v.z}; }
    static engine::Vector3 SetZ(engine::Vector3 v, float value) { return {v.x, v.y, value}; }

    // Calls can be nested to change both axes, since each returns a whole vector: AddY(AddX({1,
    // 2}, 3), 4) gives {4, 6}.
    static engine::Vector2 AddX(engine::Vector2 v, float value) { return {v.x + value, v.y}; }
    static engine::Vector2 SubtractX(engine::Vector2 v, float value) { return {v.x - value, v.y}; }
    static engine::Vector2 MultiplyX(engine::Vector2 v, float value) { return {v.x * value, v.y}; }
    // A finite result needs a nonzero value. Under IEEE floating point, 1 / 0 gives infinity and 0
    // / 0 gives NaN, with no exception thrown.
    static engine::Vector2 DivideX(engine::Vector2 v, float value) { return {v.x / value, v.y}; }
    static engine::Vector2 AddY(engine::Vector2 v, float value) { return {v.x, v.y + value}; }
    static engine::Vector2 SubtractY(engine::Vector2 v, float value) { return {v.x, v.y - value}; }
    static engine::Vector2 MultiplyY(engine::Vector2 v, float value) { return {v.x, v.y * value}; }
    static engine::Vector2 DivideY(engine::Vector2 v, float value) { return {v.x, v.y / value}; }

    static engine::Vector3 AddX(engine::Vector3 v, float value) { return {v.x + value, v.y, v.z}; }
    static engine::Vector3 SubtractX(engine::Vector3 v, float value) { return {v.x - value, v.y, v.z}; }
    static engine::Vector3 MultiplyX(engine::Vector3 v, float value) { return {v.x * value, v.y, v.z}; }
    static engine::Vector3 DivideX(engine::Vector3 v, float value) { return {v.x / value, v.y, v.z}; }
    static engine::Vector3 AddY(engine::Vector3 v, float value) { return {v.x, v.y + value, v.z}; }
    static engine::Vector3 SubtractY(engine::Vector3 v, float value) { return {v.x, v.y - value, v.z}; }
    static engine::Vector3 MultiplyY(engine::Vector3 v, float value) { return {v.x, v.y * value, v.z}; }
    static engine::Vector3 DivideY(engine::Vector3 v, float value) { return {v.x, v.y / value, v.z}; }
    static engine::Vector3 AddZ(engine::Vector3 v, float value) { return {v.x, v.y, v.z + value}; }
    static engine::Vector3 SubtractZ(engine::Vector3 v, float value) { return {v.x, v.y, v.z - value}; }
    static engine::Vector3 MultiplyZ(engine::Vector3 v, float value) { return {v.x, v.y, v.z * value}; }
    // The divisor rule of DivideX holds here too. DivideZ({2, 4, 6}, 2) gives {2, 4, 3}.
    static engine::Vector3 DivideZ(engine::Vector3 v, float value) { return {v.x, v.y, v.z / value}; }

    // The index of the nearest vector closer than maxDistance (the first on a tie), or -1.
    static int GetNearestVectorIndex(std::span<const engine::Vector2> vectors, engine::Vector2 position,
                                     float maxDistance);
};

} // namespace Kernel::Extensions
