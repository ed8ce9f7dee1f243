#include "enemies/movement/AgentPatrol.h"

#include "enemies/movement/PatrolPoints.h"
#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

void AgentPatrol::Awake() {
    _transform = &transform();
    _sprite = GetComponent<engine::SpriteRenderer>();
    _body2d = GetComponent<engine::Rigidbody2D>();
    _animator = GetComponent<engine::Animator>();
}

void AgentPatrol::Start() {
    _pointsValid = patrol::CheckPoints(*this, _patrolPoints);
    if (_pointsValid) {
        _totalMovePoints = static_cast<int>(_patrolPoints.size());
        _currentTarget = _patrolPoints[static_cast<std::size_t>(_currentTargetIndex)]->position();
    }
    _delayWaitTime = engine::WaitForSeconds{engine::Random::Range(minDelayTime, maxDelayTime)};
    if (randomSpeed) speed = engine::Random::Range(minSpeed, maxSpeed);
}

void AgentPatrol::FixedUpdate() {
    if (!_canPatrol || _inDelayMode || !_pointsValid) return;
    engine::Vector3 at = transform().position();
    engine::Vector2 toward = _currentTarget.xy() - at.xy();
    _distance = toward.magnitude();
    _step = speed * engine::Time::fixedDeltaTime();
    engine::Vector2 next =
        _distance <= _step || _distance == 0.0f ? _currentTarget.xy() : at.xy() + toward / _distance * _step;
    transform().SetPosition({next.x, next.y, 0.0f});
    if (!ignoreFlip) patrol::Face(transform(), _sprite.Get(), flipSrite, _currentTarget);

    if ((_currentTarget.xy() - next).sqrMagnitude() >= endRange * endRange) return;
    if (!delayPatrol) {
        NextTarget();
        return;
    }
    _inDelayMode = true;
    _canPatrol = false;
    patrol::StopBody(_body2d.Get());
    OnDelay.Invoke();
    patrol::SetAnimState(_animator.Get(), delayAnimationState);
    if (attackAtSecondPoint && _currentTargetIndex == 1 && _performAttack) OnAttackAtSecondPoint.Invoke();
    StartRoutine(DelayThenResume(), "DelayThenResume");
}

engine::Routine AgentPatrol::DelayThenResume() {
    co_await _delayWaitTime;
    patrol::SetAnimState(_animator.Get(), patrolAnimationState);
    NextTarget();
    _inDelayMode = false;
    _canPatrol = true;
    if (gameObject().activeInHierarchy()) OnPatrolStart.Invoke();
}

void AgentPatrol::NextTarget() {
    if (randomSpeed) speed = engine::Random::Range(minSpeed, maxSpeed);
    if (reverseAnimation) {
        _animationReversed = !_animationReversed;
        patrol::SetAnimState(_animator.Get(), _animationReversed ? patrolReverseAnimationState : patrolAnimationState);
    }
    _currentTargetIndex = (_currentTargetIndex + 1) % _totalMovePoints;
    _currentTarget = _patrolPoints[static_cast<std::size_t>(_currentTargetIndex)]->position();
}

void AgentPatrol::TurnAtEdge() {
    if (_canPatrol && _pointsValid) NextTarget();
}

void AgentPatrol::CanPatrol(bool val) {
    if (!val) {
        ResetPatrol();
        return;
    }
    if (_canPatrol || _inDelayMode || !_pointsValid) return;
    _canPatrol = true;
    OnPatrolStart.Invoke();
    patrol::StopBody(_body2d.Get());
    patrol::SetAnimState(_animator.Get(), patrolAnimationState);
}

void AgentPatrol::ResetPatrol() {
    StopAllRoutines();
    _inDelayMode = false;
    _canPatrol = false;
    patrol::StopBody(_body2d.Get());
    patrol::SetAnimState(_animator.Get(), 0);
}

void AgentPatrol::OnDisable() { ResetPatrol(); }

void AgentPatrol::Reflect(engine::TypeRegistry& registry) {
    registry.Add<AgentPatrol, engine::Behaviour>("AgentPatrol")
        .Field("speed", &AgentPatrol::speed)
        .Field("endRange", &AgentPatrol::endRange)
        .Field("flipSrite", &AgentPatrol::flipSrite)
        .Field("ignoreFlip", &AgentPatrol::ignoreFlip)
        .Field("randomSpeed", &AgentPatrol::randomSpeed)
        .Field("reverseAnimation", &AgentPatrol::reverseAnimation)
        .Field("attackAtSecondPoint", &AgentPatrol::attackAtSecondPoint)
        .Field("minSpeed", &AgentPatrol::minSpeed)
        .Field("maxSpeed", &AgentPatrol::maxSpeed)
        .Field("patrolAnimationState", &AgentPatrol::patrolAnimationState)
        .Field("patrolReverseAnimationState", &AgentPatrol::patrolReverseAnimationState)
        .Field("_patrolPoints", &AgentPatrol::_patrolPoints)
        .Field("delayPatrol", &AgentPatrol::delayPatrol)
        .Field("minDelayTime", &AgentPatrol::minDelayTime)
        .Field("maxDelayTime", &AgentPatrol::maxDelayTime)
        .Field("delayAnimationState", &AgentPatrol::delayAnimationState)
        .Field("OnPatrolStart", &AgentPatrol::OnPatrolStart)
        .Field("OnDelay", &AgentPatrol::OnDelay)
        .Field("OnStep", &AgentPatrol::OnStep)
        .Field("OnAttackAtSecondPoint", &AgentPatrol::OnAttackAtSecondPoint)
        .Method("CanPatrol", &AgentPatrol::CanPatrol)
        .Method("PerformAttack", &AgentPatrol::PerformAttack)
        .Method("InvokeAnimationAction", &AgentPatrol::InvokeAnimationAction)
        .Method("TurnAtEdge", &AgentPatrol::TurnAtEdge);
}
