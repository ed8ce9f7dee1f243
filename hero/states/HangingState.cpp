/*
 * Holds the hero at a ledge until a jump, an attack, a downward swipe or the loss of the ledge
 * ends it. Entry switches gravity off, snaps the hero to the ledge and moves the two colliders;
 * exit restores the gravity and resets the colliders. After a jump or a swipe the agent's hanging
 * flag stays set past the exit and a delayed routine clears it, so that the ledge is not caught
 * again straight away.
 */
#include "hero/states/HangingState.h"

#include "core/data/AgentDataSO.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "hero/Agent.h"
#include "hero/detectors/HangDetector.h"
#include "hero/weapons/WeaponData.h"

void HangingState::EnterState() {
    // A reset still waiting from an earlier hang would clear the hanging flag during this one.
    StopAllRoutines();
    agent->SetAgentIsHanging(true);
    SetAnimatorEnabled(false);
    SetBodyVelocity({});
    if (agent->rb2d) {
        _originalGravityScale = agent->rb2d->gravityScale();
        agent->rb2d->SetGravityScale(0.0f);
    }
    agent->agentData->jumpCount = 0;
    UpdateAnimation();
    FollowWeaponSwaps(true);
    if (!SnapToLedge()) {
        Transition(StateType::Fall);
        return;
    }
    SetHangColliders(bodyColliderPosition, forceFieldColliderPosition);
}

bool HangingState::SnapToLedge() {
    // The detector's handle empties when the ledge is destroyed; a ledge switched off or no
    // longer in reach is not held either.
    const HangDetector* detector = agent->hangDetector.Get();
    engine::Collider2D* ledge = detector ? detector->LedgeCollider() : nullptr;
    if (!ledge || !detector->canHang || !ledge->gameObject().activeInHierarchy()) return false;
    agent->transform().SetPosition(ledge->transform().position());
    return true;
}

void HangingState::SetHangColliders(engine::Vector3 body, engine::Vector3 field) {
    if (bodyCollider) bodyCollider->transform().SetLocalPosition(body);
    if (forceField) forceField->transform().SetLocalPosition(field);
}

void HangingState::UpdateAnimation() {
    const WeaponSystem::WeaponData* weapon = agent ? agent->CurrentWeapon() : nullptr;
    if (!weapon) return;
    _animationSequence = weapon->hangingSequence;
    _animationSpeed = weapon->hangAnimationSpeed;
    spriteIndex = 0.0f;
    DrawFrame(_animationSequence, 0);
}

void HangingState::StateUpdate() {
    if (!StepCountedFrames(_animationSequence, spriteIndex, _animationSpeed)) spriteIndex = 0.0f;
    if (!CanHang()) Transition(StateType::Fall);
}

void HangingState::HandleJumpPressed() {
    // An input y of -1 drops the hero, while 0 or 1 jumps. Entry set the jump count to 0, and
    // FallState grants no jump at 0, so a drop allows no jump in the air.
    Transition(MovementInput().y < 0 ? StateType::Fall : StateType::Jump);
    StartHangReset();
}

void HangingState::HandleAttack() { Transition(StateType::HangingAttack); }

void HangingState::ReleaseGripOnSwipe(std::string direction) {
    // The swipe can arrive while another state is current, and is then ignored, as is any text but
    // the exact "down".
    if (direction != "down" || !agent || agent->currentState.Get() != this) return;
    Transition(StateType::Fall);
    StartHangReset();
}

void HangingState::StartHangReset() { StartRoutine(HangReset()); }

engine::Routine HangingState::HangReset() {
    co_await engine::WaitForSeconds{_hangResetWaitTime};
    // The agent may be gone by the end of the wait, so it is tested here.
    if (agent) agent->SetAgentIsHanging(false);
}

void HangingState::ExitState() {
    SetAnimatorEnabled(true);
    FollowWeaponSwaps(false);
    if (agent->rb2d) agent->rb2d->SetGravityScale(_originalGravityScale);
    SetHangColliders({}, {});
}

void HangingState::Reflect(engine::TypeRegistry& registry) {
    registry.Add<HangingState, State>("HangingState")
        .Field("bodyCollider", &HangingState::bodyCollider)
        .Field("forceField", &HangingState::forceField)
        .Field("bodyColliderPosition", &HangingState::bodyColliderPosition)
        .Field("forceFieldColliderPosition", &HangingState::forceFieldColliderPosition)
        .Method("ReleaseGripOnSwipe", &HangingState::ReleaseGripOnSwipe);
}
