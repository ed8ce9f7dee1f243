/*
 * Computes quaternion blends and a turn about a pivot, keeping no state of its own. Both blends
 * clamp t to 0..1, and Slerp hands nearly equal rotations to Lerp.
 */
#include "world/motion/MotionMath.h"

#include "engine/object/Transform.h"

#include <algorithm>
#include <cmath>

namespace motion {

namespace {
float Dot(engine::Quaternion a, engine::Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
} // namespace

engine::Quaternion Lerp(engine::Quaternion a, engine::Quaternion b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // A quaternion and its negative are the same rotation; a negative dot product means the other
    // sign is nearer.
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    engine::Quaternion q{a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t, a.z + (sign * b.z - a.z) * t,
                         a.w + (sign * b.w - a.w) * t};
    return q.normalized();
}

engine::Quaternion Slerp(engine::Quaternion a, engine::Quaternion b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float cosine = Dot(a, b);
    if (cosine < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    // As the cosine nears 1, sin(angle) nears 0 and the divisions below would lose their meaning.
    if (cosine > 0.9995f) return Lerp(a, b, t);
    float angle = std::acos(cosine);
    float sa = std::sin((1.0f - t) * angle) / std::sin(angle);
    float sb = std::sin(t * angle) / std::sin(angle);
    return engine::Quaternion{a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb}
        .normalized();
}

void RotateAround(engine::Transform& transform, engine::Vector3 pivot, engine::Vector3 axis, float degrees) {
    engine::Quaternion turn = engine::Quaternion::AngleAxis(degrees, axis);
    transform.SetPosition(pivot + turn * (transform.position() - pivot));
    // Multiplying on the left applies the turn after the existing rotation, about the same axis as
    // the move.
    transform.SetRotation(turn * transform.rotation());
}

} // namespace motion
