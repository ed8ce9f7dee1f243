/*
 * Runs a dash along x in stages. PerformDashAttack fixes the target's x and begins the leg, Update
 * advances until it arrives and then sets the attack animation state, and ExitDashAttack completes
 * the move. _canDash marks a dash requested or running; _isDashing is set by the first Update that
 * moves it. Arrival alone reports no completion.
 */
#include "enemies/attacks/DashAttack.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"

void DashAttack::Start() { _dashSpeed = Easy() ? easyDashSpeed : dashSpeed; }

void DashAttack::PerformDashAttack(engine::Transform* target) {
    if (!target) return;
    engine::Vector3 at = transform().position();
    _targetPosition = target->position().xy();
    _leg.Begin(at, {_targetPosition.x, at.y, 0.0f});
    // A second call during a dash only retargets it and restarts its timing.
    if (!_isDashing) _canDash = true;
}

void DashAttack::Update() {
    // Runs before the checks below, because a completion delay counts on when no dash is active.
    RunDelayedCompletion();
    if (!(engine::Time::timeScale() > 0.0f) || !_canDash) return;
    _isDashing = true;
    // The end is rebuilt with the body's current height, so only the target's x is pursued.
    engine::Vector3 at = transform().position();
    if (!Advance({_targetPosition.x, at.y, 0.0f}, _dashSpeed, kArrivalSquared)) return;
    _canDash = false;
    _isDashing = false;
    SetAnimState(attackAnimState);
}

void DashAttack::ExitDashAttack() {
    SetAnimState(0);
    Complete();
}

// Unlike StopDashAttack, which clears only the two flags, this also resets the animation and
// raises the cancel event.
void DashAttack::KillDashAttack() {
    StopDashAttack();
    _leg.startTime = 0.0f;
    SetAnimState(0);
    OnAttackCancelled.Invoke();
}

void DashAttack::StopDashAttack() {
    _canDash = false;
    _isDashing = false;
}

void DashAttack::Reflect(engine::TypeRegistry& registry) {
    registry.Add<DashAttack, TimedAttackMove>("DashAttack")
        .Field("dashSpeed", &DashAttack::dashSpeed)
        .Field("easyDashSpeed", &DashAttack::easyDashSpeed)
        .Field("attackAnimState", &DashAttack::attackAnimState)
        .Field("OnAttackCancelled", &DashAttack::OnAttackCancelled)
        .Method("PerformDashAttack", &DashAttack::PerformDashAttack)
        .Method("ExitDashAttack", &DashAttack::ExitDashAttack)
        .Method("KillDashAttack", &DashAttack::KillDashAttack)
        .Method("StopDashAttack", &DashAttack::StopDashAttack);
}
