#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

// Blends and turns shared by the motion behaviours.
namespace motion {

// The component-wise blend of a and b by t, renormalised, along the shorter way.
engine::Quaternion Lerp(engine::Quaternion a, engine::Quaternion b, float t);
// The blend of a and b by t at a constant angular rate, along the shorter way.
engine::Quaternion Slerp(engine::Quaternion a, engine::Quaternion b, float t);
// Turns the transform about axis through pivot by degrees, moving and rotating it.
void RotateAround(engine::Transform& transform, engine::Vector3 pivot, engine::Vector3 axis, float degrees);

} // namespace motion
