/*
 * Holds the hero in a still crouch, showing one weapon frame with the collider shrunk. Movement
 * input decides whether to stand, crawl or stay; exit undoes the changes made on entry.
 */
#include "hero/states/CrouchIdleState.h"

#include "core/events/GameEvent.h"
#include "engine/reflection/TypeBuilder.h"
#include "hero/Agent.h"
#include "hero/detectors/GroundDetector.h"
#include "hero/weapons/WeaponData.h"

void CrouchIdleState::EnterState() {
    SetAnimatorEnabled(false);
    if (OnCrouchEnterEvent) OnCrouchEnterEvent->Raise();
    SetKinematic(true);
    FollowWeaponSwaps(true);
    UpdateAnimation();
    SetBodyVelocity({});
    if (agent->groundDetector) agent->groundDetector->ShrinkCollider();
}

void CrouchIdleState::UpdateAnimation() {
    if (const WeaponSystem::WeaponData* weapon = agent ? agent->CurrentWeapon() : nullptr)
        DrawFrame(weapon->crouchSequence, 0);
}

// Standing takes priority but needs clearance. Under a ceiling, released down input leaves the
// hero crouched, and sideways input still starts a crawl, so (1, 0) gives Idle in the open and
// CrouchWalk beneath a ceiling.
void CrouchIdleState::HandleMovement(engine::Vector2 input) {
    if (input.y >= 0 && !HittingCeiling())
        Transition(StateType::Idle);
    else if (input.x != 0.0f)
        Transition(StateType::CrouchWalk);
}

void CrouchIdleState::ExitState() {
    SetAnimatorEnabled(true);
    if (OnCrouchExitEvent) OnCrouchExitEvent->Raise();
    FollowWeaponSwaps(false);
    if (agent->groundDetector) agent->groundDetector->RestoreCollider();
    SetKinematic(false);
}

void CrouchIdleState::Reflect(engine::TypeRegistry& registry) {
    registry.Add<CrouchIdleState, State>("CrouchIdleState")
        .Field("OnCrouchEnterEvent", &CrouchIdleState::OnCrouchEnterEvent)
        .Field("OnCrouchExitEvent", &CrouchIdleState::OnCrouchExitEvent);
}
