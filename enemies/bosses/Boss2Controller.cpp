/*
 * Flies a boss around four points in a repeating cycle: down to a side point, a series of fireball
 * attacks, up to the raised point on the same side, then across to the other raised point while
 * dropping fire. SetState starts each leg or attack, FixedUpdate does the flying, and Arrive turns
 * the end of a leg into the next state. Update runs the pause after the fireballs and the rhythm
 * of the drops. currentPoint is both the flight target and the memory of the side.
 */
#include "enemies/bosses/Boss2Controller.h"

#include "enemies/bosses/BossMoves.h"
#include "engine/animation/Animator.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"

void Boss2Controller::Awake() { _transform = &transform(); }

// StartStateMachine reads this point to choose the first descent, here to rightPoint, so it has to
// be called after Start.
void Boss2Controller::Start() { currentPoint = rightTopPoint; }

void Boss2Controller::SetAnimState(int value) {
    if (animator) animator->SetInteger("AnimState", value);
}

void Boss2Controller::StartStateMachine() { SetState(DragonBossStates::fireballAttackStart); }

void Boss2Controller::PerformNextFireballAttack() { SetState(DragonBossStates::fireballAttack); }

// Replays the attack animation without SetState, which would clear _movementAttack and turn the
// flight back to the other side.
void Boss2Controller::PerformNextMovementFireballAttack() { SetAnimState(secondaryAttackState); }

void Boss2Controller::SetState(DragonBossStates state) {
    // Cleared on every state change; this is how the drop loop in Update learns that the crossing
    // is over.
    _movementAttack = false;
    prevState = currentState;
    currentState = state;
    // Idle is the default pose, and the attacking cases below override it.
    SetAnimState(idleState);
    switch (state) {
    case DragonBossStates::fireballAttackStart:
        // Descends on the side where the boss is; a point that is already low stays the target.
        if (currentPoint == rightTopPoint)
            currentPoint = rightPoint;
        else if (currentPoint == leftTopPoint)
            currentPoint = leftPoint;
        OnMovementEvent.Invoke(currentPoint.Get());
        _canMove = true;
        break;
    case DragonBossStates::fireballAttack:
        _isFireballAttacking = true;
        // With three attacks set, the first three entries attack and raise the count to 3; the
        // fourth resets it and starts the delay before the climb. Arrival makes the first entry,
        // PerformNextFireballAttack the later ones.
        if (_fireballAttackIteration < numOfFireballAttacks) {
            SetAnimState(attackState);
            ++_fireballAttackIteration;
        } else {
            _isFireballAttacking = false;
            _fireballAttackIteration = 0;
            _timers.After(static_cast<float>(fireballAttackEndDelay), StartMoveAttack);
        }
        break;
    case DragonBossStates::movementAttackStart:
        // The target was already chosen and announced by MoveAttackStart, so only the flight is
        // released.
        _canMove = true;
        break;
    case DragonBossStates::movementAttack:
        // Swaps the raised points, which makes the next descent land on the opposite side.
        if (currentPoint == rightTopPoint)
            currentPoint = leftTopPoint;
        else if (currentPoint == leftTopPoint)
            currentPoint = rightTopPoint;
        OnMovementEvent.Invoke(currentPoint.Get());
        _movementAttack = true;
        SetAnimState(secondaryAttackState);
        // The drops: one at once, then one at every wake while the crossing lasts.
        _dropping = true;
        _nextDropIn = fireballMovementAttackDelay;
        OnMoveAttackEvent.Invoke();
        _canMove = true;
        break;
    }
}

// The point is changed before the state, because movementAttackStart itself does not pick a
// target.
void Boss2Controller::MoveAttackStart() {
    if (currentPoint == rightPoint)
        currentPoint = rightTopPoint;
    else if (currentPoint == leftPoint)
        currentPoint = leftTopPoint;
    OnMovementEvent.Invoke(currentPoint.Get());
    SetState(DragonBossStates::movementAttackStart);
}

void Boss2Controller::Update() {
    const float dt = engine::Time::deltaTime();
    _timers.Tick(dt, [this](int) { MoveAttackStart(); });
    if (!_dropping) return;
    _nextDropIn -= dt;
    if (_nextDropIn > 0.0f) return;
    // The end of the crossing is noticed only when the next drop falls due, and that drop is then
    // left out.
    if (!_movementAttack) {
        _dropping = false;
        return;
    }
    // Adding the delay keeps the overshoot: with a delay of 0.5 and frames of 0.2 the counter
    // reaches -0.1, drops, and goes on from 0.4. A delay of zero or less adds the frame time
    // instead, which gives one drop per frame. One Update raises at most one drop, however long
    // the frame.
    _nextDropIn += fireballMovementAttackDelay > 0.0f ? fireballMovementAttackDelay : dt;
    OnMoveAttackEvent.Invoke();
}

void Boss2Controller::FixedUpdate() {
    // Between legs _canMove is false and the boss hovers where it arrived.
    if (!_canMove || !currentPoint) return;
    engine::Vector3 at = _transform->position();
    _step = moveSpeed * engine::Time::fixedDeltaTime();
    _transform->SetPosition(
        boss_moves::StepToward(at, currentPoint->position(), moveSpeed, engine::Time::fixedDeltaTime()));
    // Measured after the move, so an arrival is handled in the same step. The value is squared: 3
    // units away is stored as 9.
    _distance = boss_moves::SquaredDistance(_transform->position(), currentPoint->position());
    if (boss_moves::Arrived(_distance, distanceCheck)) Arrive();
}

void Boss2Controller::Arrive() {
    // Has to come before SetState, which sets the flag again for the next leg; clearing it
    // afterwards would stop the boss at its first raised point.
    _canMove = false;
    switch (currentState) {
    case DragonBossStates::fireballAttackStart:
        SetState(DragonBossStates::fireballAttack);
        break;
    case DragonBossStates::movementAttackStart:
        SetState(DragonBossStates::movementAttack);
        break;
    case DragonBossStates::movementAttack:
        // Closes the cycle: the crossing ends at a raised point, from which the next descent
        // begins.
        SetState(DragonBossStates::fireballAttackStart);
        break;
    case DragonBossStates::fireballAttack:
        break;
    }
}

// The two attack methods are registered because nothing in this class calls them; the fireball
// series advances only when PerformNextFireballAttack is called from outside.
void Boss2Controller::Reflect(engine::TypeRegistry& registry) {
    using Self = Boss2Controller;
    registry.Add<Boss2Controller, engine::Behaviour>("Boss2Controller")
        .Field("currentState", &Self::currentState)
        .Field("prevState", &Self::prevState)
        .Field("distanceCheck", &Self::distanceCheck)
        .Field("animator", &Self::animator)
        .Field("dragonHead", &Self::dragonHead)
        .Field("idleState", &Self::idleState)
        .Field("attackState", &Self::attackState)
        .Field("secondaryAttackState", &Self::secondaryAttackState)
        .Field("moveSpeed", &Self::moveSpeed)
        .Field("leftPoint", &Self::leftPoint)
        .Field("rightPoint", &Self::rightPoint)
        .Field("leftTopPoint", &Self::leftTopPoint)
        .Field("rightTopPoint", &Self::rightTopPoint)
        .Field("numOfFireballAttacks", &Self::numOfFireballAttacks)
        .Field("fireballAttackEndDelay", &Self::fireballAttackEndDelay)
        .Field("fireballMovementAttackDelay", &Self::fireballMovementAttackDelay)
        .Field("OnMovementEvent", &Self::OnMovementEvent)
        .Field("OnMoveAttackEvent", &Self::OnMoveAttackEvent)
        .Method("StartStateMachine", &Self::StartStateMachine)
        .Method("PerformNextFireballAttack", &Self::PerformNextFireballAttack)
        .Method("PerformNextMovementFireballAttack", &Self::PerformNextMovementFireballAttack)
        .Method("StopMovement", &Self::StopMovement);
}
