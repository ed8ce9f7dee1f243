/*
 * Moves an enemy between points in timed legs with optional pauses. FixedUpdate carries the body
 * and notices arrival; with no pause it takes the next point at once, otherwise it sets
 * _inDelayMode and Update counts the pause out before moving on. PreparePoints must have passed in
 * Start, as Start, FixedUpdate and CanPatrol all check _pointsValid.
 */
#include "enemies/movement/AgentSmoothPatrol.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"

void AgentSmoothPatrol::Start() {
    PreparePoints();
    _delayWaitTime = DrawDelay();
    DrawSpeed();
    if (!_pointsValid) return;
    StartLeg();
    if (playOnStart) {
        SetAnimState(animationState);
        _canPatrol = true;
    }
}

void AgentSmoothPatrol::StartLeg() {
    TimedLeg leg;
    leg.Begin(transform().position(), _currentTarget);
    startTime = leg.startTime;
    journeyLength = leg.journeyLength;
}

void AgentSmoothPatrol::FixedUpdate() {
    if (!_canPatrol || _inDelayMode || !_pointsValid) return;
    TimedLeg leg{startTime, journeyLength};
    _fractionOfJourney = leg.Fraction(speed);
    transform().SetPosition(leg.Step(transform().position(), _currentTarget, speed));
    // Squared on both sides to spare a root: an endRange of 5 means arrival once the squared
    // distance is below 25.
    if ((_currentTarget - transform().position()).sqrMagnitude() < endRange * endRange) {
        if (!delayPatrol) {
            NextTarget();
        } else {
            _inDelayMode = true;
            StopBody();
            SetAnimState(delayAnimationState);
        }
    }
    FaceTarget();
}

void AgentSmoothPatrol::Update() {
    if (!_inDelayMode) return;
    _timer += engine::Time::deltaTime();
    if (_timer <= _delayWaitTime) return;
    _timer = 0.0f;
    NextTarget();
    _delayWaitTime = DrawDelay();
    _inDelayMode = false;
    SetAnimState(patrolAnimationState);
}

void AgentSmoothPatrol::NextTarget() {
    AdvanceTarget();
    StartLeg();
}

void AgentSmoothPatrol::CanPatrol(bool val) {
    if (!val) {
        _inDelayMode = false;
        _canPatrol = false;
        StopBody();
        return;
    }
    if (_canPatrol || _inDelayMode || !_pointsValid) return;
    // Restarting the leg from the present position keeps time spent stopped from counting as
    // distance covered; the target stays the one it was.
    StartLeg();
    _canPatrol = true;
    SetAnimState(patrolAnimationState);
}

void AgentSmoothPatrol::OnDisable() { CanPatrol(false); }

void AgentSmoothPatrol::Reflect(engine::TypeRegistry& registry) {
    registry.Add<AgentSmoothPatrol, PatrolBase>("AgentSmoothPatrol")
        .Field("animationState", &AgentSmoothPatrol::animationState)
        .Field("playOnStart", &AgentSmoothPatrol::playOnStart)
        .Method("CanPatrol", &AgentSmoothPatrol::CanPatrol);
}
