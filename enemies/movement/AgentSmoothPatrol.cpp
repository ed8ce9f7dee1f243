#include "enemies/movement/AgentSmoothPatrol.h"

#include "enemies/movement/PatrolPoints.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

#include <algorithm>

void AgentSmoothPatrol::Awake() {
    _transform = &transform();
    _sprite = GetComponent<engine::SpriteRenderer>();
    _body2d = GetComponent<engine::Rigidbody2D>();
    _animator = GetComponent<engine::Animator>();
}

float AgentSmoothPatrol::DrawDelay() const { return engine::Random::Range(minDelayTime, maxDelayTime); }

void AgentSmoothPatrol::Start() {
    _pointsValid = patrol::CheckPoints(*this, _patrolPoints);
    if (_pointsValid) {
        _totalMovePoints = static_cast<int>(_patrolPoints.size());
        _currentTarget = _patrolPoints[static_cast<std::size_t>(_currentTargetIndex)]->position();
    }
    _delayWaitTime = DrawDelay();
    if (randomSpeed) speed = engine::Random::Range(minSpeed, maxSpeed);
    if (!_pointsValid) return;
    StartLeg();
    if (playOnStart) {
        patrol::SetAnimState(_animator.Get(), animationState);
        _canPatrol = true;
    }
}

void AgentSmoothPatrol::StartLeg() {
    startTime = engine::Time::time();
    journeyLength = (_currentTarget.xy() - transform().position().xy()).magnitude();
}

void AgentSmoothPatrol::FixedUpdate() {
    if (!_canPatrol || _inDelayMode || !_pointsValid) return;
    _distanceCovered = (engine::Time::time() - startTime) * speed;
    // A leg of no length is already at its end.
    _fractionOfJourney = journeyLength > 0.0f ? std::clamp(_distanceCovered / journeyLength, 0.0f, 1.0f) : 1.0f;
    engine::Vector3 at = transform().position();
    transform().SetPosition(at + (_currentTarget - at) * _fractionOfJourney);
    if ((_currentTarget - transform().position()).sqrMagnitude() < endRange * endRange) {
        if (!delayPatrol) {
            NextTarget();
        } else {
            _inDelayMode = true;
            patrol::StopBody(_body2d.Get());
            patrol::SetAnimState(_animator.Get(), delayAnimationState);
        }
    }
    if (!ignoreFlip) patrol::Face(transform(), _sprite.Get(), flipSrite, _currentTarget);
}

void AgentSmoothPatrol::Update() {
    if (!_inDelayMode) return;
    _timer += engine::Time::deltaTime();
    if (_timer <= _delayWaitTime) return;
    _timer = 0.0f;
    NextTarget();
    _delayWaitTime = DrawDelay();
    _inDelayMode = false;
    patrol::SetAnimState(_animator.Get(), patrolAnimationState);
}

void AgentSmoothPatrol::NextTarget() {
    if (randomSpeed) speed = engine::Random::Range(minSpeed, maxSpeed);
    _currentTargetIndex = (_currentTargetIndex + 1) % _totalMovePoints;
    _currentTarget = _patrolPoints[static_cast<std::size_t>(_currentTargetIndex)]->position();
    StartLeg();
}

void AgentSmoothPatrol::CanPatrol(bool val) {
    if (!val) {
        _inDelayMode = false;
        _canPatrol = false;
        patrol::StopBody(_body2d.Get());
        return;
    }
    if (_canPatrol || _inDelayMode || !_pointsValid) return;
    StartLeg();
    _canPatrol = true;
    patrol::SetAnimState(_animator.Get(), patrolAnimationState);
}

void AgentSmoothPatrol::OnDisable() { CanPatrol(false); }

void AgentSmoothPatrol::Reflect(engine::TypeRegistry& registry) {
    registry.Add<AgentSmoothPatrol, engine::Behaviour>("AgentSmoothPatrol")
        .Field("animationState", &AgentSmoothPatrol::animationState)
        .Field("playOnStart", &AgentSmoothPatrol::playOnStart)
        .Field("speed", &AgentSmoothPatrol::speed)
        .Field("endRange", &AgentSmoothPatrol::endRange)
        .Field("flipSrite", &AgentSmoothPatrol::flipSrite)
        .Field("ignoreFlip", &AgentSmoothPatrol::ignoreFlip)
        .Field("randomSpeed", &AgentSmoothPatrol::randomSpeed)
        .Field("minSpeed", &AgentSmoothPatrol::minSpeed)
        .Field("maxSpeed", &AgentSmoothPatrol::maxSpeed)
        .Field("patrolAnimationState", &AgentSmoothPatrol::patrolAnimationState)
        .Field("_patrolPoints", &AgentSmoothPatrol::_patrolPoints)
        .Field("delayPatrol", &AgentSmoothPatrol::delayPatrol)
        .Field("minDelayTime", &AgentSmoothPatrol::minDelayTime)
        .Field("maxDelayTime", &AgentSmoothPatrol::maxDelayTime)
        .Field("delayAnimationState", &AgentSmoothPatrol::delayAnimationState)
        .Method("CanPatrol", &AgentSmoothPatrol::CanPatrol);
}
