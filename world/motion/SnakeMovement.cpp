/*
 * Pulls each transform in a list toward a spot beside the one before it, once per physics step.
 * The first entry is the head, which is only read here. The pass runs from the head back, so a
 * part follows the place its leader took in this same step.
 */
#include "world/motion/SnakeMovement.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "world/motion/MotionMath.h"

#include <algorithm>
#include <cmath>

namespace {
// The spherical blend of two position vectors: direction and length blended apart.
engine::Vector3 SlerpVector(engine::Vector3 a, engine::Vector3 b, float t) {
    float la = a.magnitude();
    float lb = b.magnitude();
    // A vector of almost no length has no direction to divide out, so the blend is a straight
    // line.
    if (la < 1e-6f || lb < 1e-6f) return a + (b - a) * t;
    engine::Vector3 ua = a / la;
    engine::Vector3 ub = b / lb;
    // Rounding can push the dot product of two unit vectors just past 1, where acos returns NaN.
    float cosine = std::clamp(engine::Vector3::Dot(ua, ub), -1.0f, 1.0f);
    float angle = std::acos(cosine);
    float length = la + (lb - la) * t;
    // sin(angle) is nearly zero here and would be the divisor below.
    if (angle < 1e-4f) return (ua + (ub - ua) * t).normalized() * length;
    float s = std::sin(angle);
    // Halfway between perpendicular directions both weights are 0.707, which gives a unit vector
    // again.
    engine::Vector3 dir = ua * (std::sin((1.0f - t) * angle) / s) + ub * (std::sin(t * angle) / s);
    return dir * length;
}
} // namespace

void SnakeMovement::Start() {
    if (!_bodyParts.empty() && _bodyParts[0])
        _firstBodyPart = _bodyParts[0]->gameObject().GetComponent<engine::Rigidbody2D>();
}

void SnakeMovement::FixedUpdate() {
    if (!_canMove || _bodyParts.empty() || !_bodyParts[0]) return;
    bool headFacesRight = _bodyParts[0]->localScale().x > 0.0f;
    for (std::size_t i = 1; i < _bodyParts.size(); ++i) {
        engine::Transform* part = _bodyParts[i].Get();
        engine::Transform* previous = _bodyParts[i - 1].Get();
        // An empty entry breaks the chain: the part after it has no leader and stays put.
        if (!part || !previous) continue;
        engine::Vector3 ahead = previous->position();
        float distance = engine::Vector3::Distance(part->position(), ahead);
        // With the leader at x 10 and a spacing of 5, the part heads for 5 when the head faces
        // right and for 15 when it faces left.
        engine::Vector3 wanted{headFacesRight ? ahead.x - _bodyPartSpacing : ahead.x + _bodyPartSpacing, ahead.y,
                               ahead.z};
        // The pull grows with distance: with the defaults and a 0.02 s step, distance 1 gives
        // 0.16, while distance 5 gives 0.8, cut to 0.5. _minDistance is a divisor and must not be
        // 0.
        float t = std::min(engine::Time::fixedDeltaTime() * distance / _minDistance * _speed, 0.5f);
        part->SetPosition(SlerpVector(part->position(), wanted, t));
        part->SetRotation(motion::Slerp(part->rotation(), previous->rotation(), t));
        if (auto* sprite = part->gameObject().GetComponent<engine::SpriteRenderer>())
            sprite->SetFlipX(part->InverseTransformPoint(ahead).x <= 0.0f);
    }
}

void SnakeMovement::Reflect(engine::TypeRegistry& registry) {
    registry.Add<SnakeMovement, engine::Behaviour>("SnakeMovement")
        .Field("_bodyParts", &SnakeMovement::_bodyParts)
        .Field("_minDistance", &SnakeMovement::_minDistance)
        .Field("_speed", &SnakeMovement::_speed)
        .Field("_bodyPartSpacing", &SnakeMovement::_bodyPartSpacing)
        .Method("StopSnakeMovement", &SnakeMovement::StopSnakeMovement);
}
