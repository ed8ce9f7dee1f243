/*
 * Lunges along x to the spot where the target stood when the attack was requested.
 * PerformForwardAttack begins the leg and raises the start event, and Update advances it until it
 * arrives and completes. The gap, wall and collision callbacks end in StopForwardAttackOnEdge,
 * which cancels. These paths share _canAttack: while it is false, Update moves nothing and the
 * callbacks return without cancelling.
 */
#include "enemies/attacks/ForwardAttack.h"

#include "enemies/movement/AgentNPCRenderer.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"

void ForwardAttack::Awake() {
    TimedAttackMove::Awake();
    _npcRenderer = GetComponent<AgentNPCRenderer>();
    if (!_npcRenderer) _npcRenderer = GetComponentInChildren<AgentNPCRenderer>();
}

void ForwardAttack::Start() { _lungeSpeed = Easy() ? slowLungeSpeed : lungeSpeed; }

void ForwardAttack::PerformForwardAttack(engine::Transform* target) {
    if (!target) return;
    engine::Vector3 at = transform().position();
    _targetPosition = target->position().xy();
    _leg.Begin(at, {_targetPosition.x, at.y, 0.0f});
    // A call during a lunge has already changed the target and begun a new leg; it stops here so
    // that the start event is raised once.
    if (_canAttack) return;
    _canAttack = true;
    OnAttackStart.Invoke();
    if (lookAtPlayerOnAttack && _npcRenderer) _npcRenderer->LookAtPlayer(target);
}

void ForwardAttack::Update() {
    RunDelayedCompletion();
    if (!_canAttack) return;
    _isAttacking = true;
    engine::Vector3 at = transform().position();
    // Advance compares squared lengths, so distanceCheck is squared too: 0.1 becomes 0.01.
    if (!Advance({_targetPosition.x, at.y, at.z}, _lungeSpeed, distanceCheck * distanceCheck)) return;
    _canAttack = false;
    _isAttacking = false;
    Complete();
}

// The sensor's events do not depend on a lunge; without the _canAttack test a gap would raise a
// cancel for an attack that is not running.
void ForwardAttack::StopForwardAttackOnGap(bool val) {
    if (!val && _canAttack) StopForwardAttackOnEdge();
}

void ForwardAttack::StopForwardAttackOnWall(bool val) {
    if (val && _canAttack) StopForwardAttackOnEdge();
}

void ForwardAttack::StopForwardAttackOnEdge() {
    _canAttack = false;
    _isAttacking = false;
    if (_rb2d) _rb2d->SetVelocity({});
    DisarmCompletion();
    SetAnimState(0);
    _targetPosition = transform().position().xy();
    _leg.Clear();
    // Raised last, so a listener that starts a new lunge here does not have its state wiped by the
    // resets above.
    OnAttackCancelled.Invoke();
}

// The silent stop: it raises no event and leaves velocity and animation state as they are.
void ForwardAttack::StopForwardAttack() {
    _canAttack = false;
    _isAttacking = false;
    DisarmCompletion();
}

void ForwardAttack::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // Only a lunge under way is cancelled: standing against a wall reports nothing.
    if (_canAttack && collision.gameObject && collision.gameObject->CompareTag("Walls")) StopForwardAttackOnEdge();
}

void ForwardAttack::Reflect(engine::TypeRegistry& registry) {
    registry.Add<ForwardAttack, TimedAttackMove>("ForwardAttack")
        .Field("lungeSpeed", &ForwardAttack::lungeSpeed)
        .Field("slowLungeSpeed", &ForwardAttack::slowLungeSpeed)
        .Field("distanceCheck", &ForwardAttack::distanceCheck)
        .Field("lookAtPlayerOnAttack", &ForwardAttack::lookAtPlayerOnAttack)
        .Field("OnAttackStart", &ForwardAttack::OnAttackStart)
        .Field("OnAttackCancelled", &ForwardAttack::OnAttackCancelled)
        .Method("PerformForwardAttack", &ForwardAttack::PerformForwardAttack)
        .Method("StopForwardAttackOnGap", &ForwardAttack::StopForwardAttackOnGap)
        .Method("StopForwardAttackOnWall", &ForwardAttack::StopForwardAttackOnWall)
        .Method("StopForwardAttackOnEdge", &ForwardAttack::StopForwardAttackOnEdge)
        .Method("StopForwardAttack", &ForwardAttack::StopForwardAttack);
}
