/*
 * Moves the object toward a stored target position in each physics step and picks the next point
 * on coming within _distanceRange. Start aims at the second point, to match the index that begins
 * at 1, and NextTarget then loops through the list. Positions are copied when chosen, so a point
 * that moves is not tracked on the way.
 */
#include "world/motion/Patrol.h"

#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "world/motion/MotionMath.h"

void Patrol::Start() {
    _sprite = GetComponent<engine::SpriteRenderer>();
    // Drawn once, so the pauses of this object all have the same length.
    _patrolTime = engine::Random::Range(patrolStartTime, patrolEndTime);
    if (_patrolPoints.size() > 1 && _patrolPoints[1]) _currentTarget = _patrolPoints[1]->position();
    if (randomSpeed) speed = engine::Random::Range(minSpeed, maxSpeed);
}

void Patrol::FixedUpdate() {
    if (_patrolPoints.empty()) return;
    float step = speed * engine::Time::fixedDeltaTime();
    engine::Vector3 own = transform().position();
    engine::Vector3 moved =
        engine::Vector3::MoveTowards({own.x, own.y, 0.0f}, {_currentTarget.x, _currentTarget.y, 0.0f}, step);
    transform().SetPosition(moved);
    engine::Vector3 toTarget = _currentTarget - moved;
    if (engine::Vector2(toTarget).sqrMagnitude() < _distanceRange * _distanceRange) {
        if (!delayPatrol) {
            NextTarget();
        } else {
            _inDelayMode = true;
            // The move above still runs during the pause, so the object closes the last half unit
            // while it waits.
            _waited += engine::Time::fixedDeltaTime();
            if (_waited >= _patrolTime) {
                _waited = 0.0f;
                _inDelayMode = false;
                NextTarget();
            }
        }
    }
    if (_sprite) {
        // Judged in local space and after NextTarget, so the sprite already faces the new point.
        bool targetRight = transform().InverseTransformPoint(_currentTarget).x > 0.0f;
        _sprite->SetFlipX(targetRight ? flipSrite : !flipSrite);
    }
}

void Patrol::NextTarget() {
    if (randomSpeed) speed = engine::Random::Range(minSpeed, maxSpeed);
    // Three points give 1, 2, 0, 1. The modulo needs a filled list, which the early return in
    // FixedUpdate ensures.
    _currentTargetIndex = (_currentTargetIndex + 1) % static_cast<int>(_patrolPoints.size());
    if (auto& point = _patrolPoints[static_cast<std::size_t>(_currentTargetIndex)]) _currentTarget = point->position();
}

void Patrol::Reflect(engine::TypeRegistry& registry) {
    registry.Add<Patrol, engine::Behaviour>("Patrol")
        .Field("speed", &Patrol::speed)
        .Field("flipSrite", &Patrol::flipSrite)
        .Field("randomSpeed", &Patrol::randomSpeed)
        .Field("minSpeed", &Patrol::minSpeed)
        .Field("maxSpeed", &Patrol::maxSpeed)
        .Field("_patrolPoints", &Patrol::_patrolPoints)
        .Field("delayPatrol", &Patrol::delayPatrol)
        .Field("patrolStartTime", &Patrol::patrolStartTime)
        .Field("patrolEndTime", &Patrol::patrolEndTime);
}
