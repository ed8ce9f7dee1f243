/*
 * Walks an object between patrol points, with an optional pause at each one. FixedUpdate steps
 * toward the current target; on arrival it either takes the next target at once or starts
 * DelayThenResume, which does so after the wait. _canPatrol and _inDelayMode hold the state:
 * walking needs the first set and the second clear.
 */
#include "enemies/movement/AgentPatrol.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"

void AgentPatrol::Start() {
    PreparePoints();
    _delayWaitTime = engine::WaitForSeconds{DrawDelay()};
    DrawSpeed();
}

void AgentPatrol::FixedUpdate() {
    if (!_canPatrol || _inDelayMode || !_pointsValid) return;
    engine::Vector3 at = transform().position();
    engine::Vector2 toward = _currentTarget.xy() - at.xy();
    _distance = toward.magnitude();
    _step = speed * engine::Time::fixedDeltaTime();
    // Lands on the target when the step would reach or pass it: at speed 2 and 0.02 s the step is
    // 0.04, so a distance of 0.03 ends on the point. The test for 0 prevents a division by zero
    // even if the step is negative.
    engine::Vector2 next =
        _distance <= _step || _distance == 0.0f ? _currentTarget.xy() : at.xy() + toward / _distance * _step;
    transform().SetPosition({next.x, next.y, 0.0f});
    FaceTarget();

    // Compares squares to avoid a root. endRange must not be 0, since even an exact arrival would
    // then return here.
    if ((_currentTarget.xy() - next).sqrMagnitude() >= endRange * endRange) return;
    if (!delayPatrol) {
        NextTarget();
        return;
    }
    // While this is set, CanPatrol(true) is ignored, so it cannot cut the pause short.
    _inDelayMode = true;
    _canPatrol = false;
    StopBody();
    OnDelay.Invoke();
    SetAnimState(delayAnimationState);
    // The index still names the point just reached, because NextTarget runs only after the wait; 1
    // is the second point.
    if (attackAtSecondPoint && _currentTargetIndex == 1 && _performAttack) OnAttackAtSecondPoint.Invoke();
    StartRoutine(DelayThenResume(), "DelayThenResume");
}

engine::Routine AgentPatrol::DelayThenResume() {
    co_await _delayWaitTime;
    // Set before NextTarget, which may replace it with the reverse animation.
    SetAnimState(patrolAnimationState);
    NextTarget();
    _inDelayMode = false;
    _canPatrol = true;
    if (gameObject().activeInHierarchy()) OnPatrolStart.Invoke();
}

void AgentPatrol::NextTarget() {
    if (reverseAnimation) {
        _animationReversed = !_animationReversed;
        SetAnimState(_animationReversed ? patrolReverseAnimationState : patrolAnimationState);
    }
    AdvanceTarget();
}

// Turns at once, without the pause, and is ignored while the agent stands or waits.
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
    StopBody();
    SetAnimState(patrolAnimationState);
}

void AgentPatrol::ResetPatrol() {
    // Stopped first, so a pending delay cannot set _canPatrol again after the reset.
    StopAllRoutines();
    _inDelayMode = false;
    _canPatrol = false;
    StopBody();
    SetAnimState(0);
}

void AgentPatrol::OnDisable() { ResetPatrol(); }

void AgentPatrol::Reflect(engine::TypeRegistry& registry) {
    registry.Add<AgentPatrol, PatrolBase>("AgentPatrol")
        .Field("reverseAnimation", &AgentPatrol::reverseAnimation)
        .Field("attackAtSecondPoint", &AgentPatrol::attackAtSecondPoint)
        .Field("patrolReverseAnimationState", &AgentPatrol::patrolReverseAnimationState)
        .Field("OnPatrolStart", &AgentPatrol::OnPatrolStart)
        .Field("OnDelay", &AgentPatrol::OnDelay)
        .Field("OnStep", &AgentPatrol::OnStep)
        .Field("OnAttackAtSecondPoint", &AgentPatrol::OnAttackAtSecondPoint)
        .Method("CanPatrol", &AgentPatrol::CanPatrol)
        .Method("PerformAttack", &AgentPatrol::PerformAttack)
        .Method("InvokeAnimationAction", &AgentPatrol::InvokeAnimationAction)
        .Method("TurnAtEdge", &AgentPatrol::TurnAtEdge);
}
