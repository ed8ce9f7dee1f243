/*
 * Moves the body out to the target and back in two legs. PerformLungeAttack stores start and
 * target and sets _canAttack; arrival or contact with the hero calls TurnBack, which swaps that
 * flag for _restorePosition; completion follows the way back. Update tests the outward flag first,
 * so a return waits while a lunge is under way.
 */
#include "enemies/attacks/LungeAttack.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/reflection/TypeBuilder.h"

// Looks on the own object only, where the base Awake would also search the children.
void LungeAttack::Awake() { FindParts(false); }

void LungeAttack::Start() { _lungeSpeed = Easy() ? slowLungeSpeed : lungeSpeed; }

void LungeAttack::PerformLungeAttack(engine::Transform* target) {
    if (!target) return;
    SetAnimState(animationState);
    _originalPosition = transform().position().xy();
    _targetPosition = target->position().xy();
    _leg.Begin(transform().position(), {_targetPosition.x, _targetPosition.y, 0.0f});
    _canAttack = true;
    OnAttackStarted.Invoke();
}

void LungeAttack::TurnBack() {
    _canAttack = false;
    // Begins at the body's present position, since contact can turn it back before it reaches the
    // target.
    _leg.Begin(transform().position(), {_originalPosition.x, _originalPosition.y, 0.0f});
    _restorePosition = true;
}

void LungeAttack::Update() {
    RunDelayedCompletion();
    if (_canAttack) {
        if (Advance({_targetPosition.x, _targetPosition.y, 0.0f}, _lungeSpeed, kArrivalSquared)) TurnBack();
        return;
    }
    if (!_restorePosition) return;
    // The offset goes onto both axes: a start of (2, 1) with an offset of 0.5 ends at (2.5, 1.5).
    _prevPosition = _originalPosition + engine::Vector2{originalPositionOffset, originalPositionOffset};
    if (!Advance({_prevPosition.x, _prevPosition.y, 0.0f}, lungeSpeed, kArrivalSquared)) return;
    _restorePosition = false;
    Complete();
}

void LungeAttack::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // Touching the hero while no lunge is under way moves nothing.
    if (_canAttack && collision.gameObject && collision.gameObject->CompareTag("Player")) TurnBack();
}

void LungeAttack::Reflect(engine::TypeRegistry& registry) {
    registry.Add<LungeAttack, TimedAttackMove>("LungeAttack")
        .Field("animationState", &LungeAttack::animationState)
        .Field("lungeSpeed", &LungeAttack::lungeSpeed)
        .Field("slowLungeSpeed", &LungeAttack::slowLungeSpeed)
        .Field("originalPositionOffset", &LungeAttack::originalPositionOffset)
        .Field("OnAttackStarted", &LungeAttack::OnAttackStarted)
        .Method("PerformLungeAttack", &LungeAttack::PerformLungeAttack)
        .Method("StopLungeAttack", &LungeAttack::StopLungeAttack);
}
