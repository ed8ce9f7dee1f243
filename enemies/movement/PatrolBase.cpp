/*
 * Gives the patrols their shared state and steps. Awake looks up the components, PreparePoints
 * then validates the list and loads the first target, and AdvanceTarget moves index and target
 * together from there. The target is a copy of the point's position, so a point that moves is read
 * again only when it is next chosen. The sprite, body and animator may be missing; the helpers
 * that use them check first.
 */
#include "enemies/movement/PatrolBase.h"

#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Random.h"

void PatrolBase::Awake() {
    _transform = &transform();
    _sprite = GetComponent<engine::SpriteRenderer>();
    _body2d = GetComponent<engine::Rigidbody2D>();
    _animator = GetComponent<engine::Animator>();
}

bool PatrolBase::PreparePoints() {
    std::size_t present = 0;
    for (const auto& point : _patrolPoints) present += point ? 1 : 0;
    // The index starts at 1, so the two-point minimum is also what keeps the lookup below in
    // range.
    _pointsValid = _patrolPoints.size() >= 2 && present == _patrolPoints.size();
    if (!_pointsValid) {
        runtime().log.Write(engine::LogLevel::Warning,
                            (type() ? type()->name : std::string("A patrol")) + " on '" + gameObject().name() +
                                "': a patrol needs at least two points, all set; it stays put");
        return false;
    }
    _totalMovePoints = static_cast<int>(_patrolPoints.size());
    _currentTarget = _patrolPoints[static_cast<std::size_t>(_currentTargetIndex)]->position();
    return true;
}

void PatrolBase::DrawSpeed() {
    if (randomSpeed) speed = engine::Random::Range(minSpeed, maxSpeed);
}

float PatrolBase::DrawDelay() const { return engine::Random::Range(minDelayTime, maxDelayTime); }

void PatrolBase::AdvanceTarget() {
    DrawSpeed();
    // Needs a passed PreparePoints, as _totalMovePoints is 0 until then and the remainder would
    // divide by zero. With three points the index runs 1, 2, 0, 1.
    _currentTargetIndex = (_currentTargetIndex + 1) % _totalMovePoints;
    _currentTarget = _patrolPoints[static_cast<std::size_t>(_currentTargetIndex)]->position();
}

void PatrolBase::FaceTarget() {
    if (ignoreFlip) return;
    bool left = _currentTarget.x < transform().position().x;
    if (flipSrite) {
        if (_sprite) _sprite->flipX = left;
        return;
    }
    engine::Vector3 scale = transform().localScale();
    // An x scale other than 1 or -1 is overwritten here, while y and z keep their values; a target
    // straight above or below counts as right.
    scale.x = left ? -1.0f : 1.0f;
    transform().SetLocalScale(scale);
}

void PatrolBase::SetAnimState(int state) {
    static const std::string name = "AnimState";
    if (_animator) _animator->SetInteger(name, state);
}

void PatrolBase::StopBody() {
    if (_body2d) _body2d->SetVelocity({});
}

void PatrolBase::Reflect(engine::TypeRegistry& registry) {
    registry.Add<PatrolBase, engine::Behaviour>("PatrolBase")
        .Field("speed", &PatrolBase::speed)
        .Field("endRange", &PatrolBase::endRange)
        .Field("flipSrite", &PatrolBase::flipSrite)
        .Field("ignoreFlip", &PatrolBase::ignoreFlip)
        .Field("randomSpeed", &PatrolBase::randomSpeed)
        .Field("minSpeed", &PatrolBase::minSpeed)
        .Field("maxSpeed", &PatrolBase::maxSpeed)
        .Field("patrolAnimationState", &PatrolBase::patrolAnimationState)
        .Field("_patrolPoints", &PatrolBase::_patrolPoints)
        .Field("delayPatrol", &PatrolBase::delayPatrol)
        .Field("minDelayTime", &PatrolBase::minDelayTime)
        .Field("maxDelayTime", &PatrolBase::maxDelayTime)
        .Field("delayAnimationState", &PatrolBase::delayAnimationState);
}
