/*
 * Walks a character between two points in fixed time steps. MoveTowardsPoint switches the goal,
 * sets the walk state and lets FixedUpdate move the character. FixedUpdate stops it at the goal,
 * sets the idle state and fires the end events only if that goal is endPoint. Awake must run
 * first, as it supplies the transform and the initial goal.
 */
#include "interface/intro/IntroMovementController.h"

#include "core/effects/TrailEffect.h"
#include "core/events/GameEvent.h"
#include "engine/animation/Animator.h"
#include "engine/math/Vector2.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"

void IntroMovementController::Awake() {
    _transform = &transform();
    _currentPoint = startPoint;
}

void IntroMovementController::FixedUpdate() {
    if (!_canMove || !_currentPoint) return;
    _step = moveSpeed * engine::Time::fixedDeltaTime();
    const engine::Vector3 here = _transform->position();
    const engine::Vector3 target = _currentPoint->position();
    // Both points are taken at z = 0, so the character is placed on that plane and depth plays no
    // part in the walk.
    const engine::Vector3 next =
        engine::Vector3::MoveTowards({here.x, here.y, 0.0f}, {target.x, target.y, 0.0f}, _step);
    _transform->SetPosition(next);
    if (trailEffect) trailEffect->StateUpdate();
    const float dx = target.x - next.x;
    const float dy = target.y - next.y;
    _distance = dx * dx + dy * dy;
    // Squares are compared: with distanceCheck 0.1 the leg ends once _distance is below 0.01.
    if (_distance < distanceCheck * distanceCheck) {
        // Cleared before the events go out, so a handler can call MoveTowardsPoint and its new leg
        // is not cancelled.
        _canMove = false;
        ChangeAnimationState(idleState);
        if (_currentPoint == endPoint) {
            OnEndPointEndEvent.Invoke();
            if (OnEndPointEvent) OnEndPointEvent->Raise();
        }
    }
}

void IntroMovementController::MoveTowardsPoint() {
    // _currentPoint begins as startPoint, so the first call heads for endPoint and the second
    // heads back. A call in mid-walk turns the character round.
    _currentPoint = _currentPoint == startPoint ? endPoint : startPoint;
    ChangeAnimationState(walkState);
    _canMove = true;
    OnStartMoveEvent.Invoke();
}

void IntroMovementController::MoveTowardsDelay(float amount) { StartRoutine(MoveAfter(amount)); }

engine::Routine IntroMovementController::MoveAfter(float amount) {
    co_await engine::WaitForSeconds{amount};
    MoveTowardsPoint();
}

void IntroMovementController::ChangeAnimationState(int state) {
    if (animator) animator->SetInteger("AnimState", state);
}

void IntroMovementController::Reflect(engine::TypeRegistry& registry) {
    using Self = IntroMovementController;
    registry.Add<IntroMovementController, engine::Behaviour>("IntroMovementController")
        .Field("animator", &Self::animator)
        .Field("idleState", &Self::idleState)
        .Field("walkState", &Self::walkState)
        .Field("trailEffect", &Self::trailEffect)
        .Field("startPoint", &Self::startPoint)
        .Field("endPoint", &Self::endPoint)
        .Field("moveSpeed", &Self::moveSpeed)
        .Field("distanceCheck", &Self::distanceCheck)
        .Field("OnEndPointEvent", &Self::OnEndPointEvent)
        .Field("OnStartMoveEvent", &Self::OnStartMoveEvent)
        .Field("OnEndPointEndEvent", &Self::OnEndPointEndEvent)
        .Method("MoveTowardsPoint", &Self::MoveTowardsPoint)
        .Method("MoveTowardsDelay", &Self::MoveTowardsDelay)
        .Method("ChangeAnimationState", &Self::ChangeAnimationState);
}
