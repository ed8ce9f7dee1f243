/*
 * Crawls with the collider shrunk, using the movement code of MovementState with crouch tuning in
 * CalculateSpeed. Each update moves the body, checks for lost ground and steps the weapon's crawl
 * frames. HandleMovement picks the way out: standing, or the still crouch.
 */
#include "hero/states/CrouchMovementState.h"

#include "core/data/AgentDataSO.h"
#include "core/events/GameEvent.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"
#include "hero/Agent.h"
#include "hero/detectors/GroundDetector.h"
#include "hero/states/MovementData.h"
#include "hero/weapons/WeaponData.h"

#include <algorithm>

void CrouchMovementState::EnterState() {
    SetAnimatorEnabled(false);
    spriteRenderer = agent->spriteRenderer;
    if (OnCrouchEnterEvent) OnCrouchEnterEvent->Raise();
    FollowWeaponSwaps(true);
    UpdateAnimation();
    if (agent->groundDetector) agent->groundDetector->ShrinkCollider();
}

void CrouchMovementState::UpdateAnimation() {
    const WeaponSystem::WeaponData* weapon = agent ? agent->CurrentWeapon() : nullptr;
    if (!weapon) return;
    animationSequence = weapon->crouchMoveSequence;
    animationSpeed = weapon->crouchMoveAnimationSpeed;
    // Frame and timer restart together, so a new weapon's sequence begins at its first frame with
    // a full frame time.
    currentFrameIndex = 0;
    timer = 0.0f;
    DrawFrame(animationSequence, 0);
}

void CrouchMovementState::StateUpdate() {
    CalculateVelocity();
    SetPlayerVelocity();
    if (!Grounded()) Transition(StateType::Fall);
    if (const WeaponSystem::WeaponData* weapon = agent->CurrentWeapon())
        StepWithFootsteps(animationSequence, animationSpeed, weapon->crouchStepFramesData);
}

void CrouchMovementState::CalculateSpeed(engine::Vector2 movementVector, MovementData& data) {
    const AgentDataSO& tuning = *agent->agentData;
    const bool slowing = movementVector.x == 0.0f;
    // Builds on the speed from the previous call. With an acceleration of 10 and a frame of 0.02 s
    // the speed rises by 0.2, and without sideways input it falls by the deceleration's share
    // until it reaches 0.
    const float step = (slowing ? tuning.crouchDeacceleration : tuning.crouchAcceleration) * engine::Time::deltaTime();
    // The inner max keeps the upper bound from dropping below 0, since std::clamp is undefined
    // when its bounds are reversed.
    data.currentSpeed =
        std::clamp(data.currentSpeed + (slowing ? -step : step), 0.0f, std::max(tuning.maxCrouchSpeed, 0.0f));
}

void CrouchMovementState::HandleMovement(engine::Vector2 input) {
    // A ceiling blocks standing even with down released. The hero then keeps crawling while there
    // is sideways input, and otherwise crouches still.
    if (input.y >= 0 && !HittingCeiling())
        Transition(StateType::Idle);
    else if (input.x == 0.0f)
        Transition(StateType::Crouch);
}

void CrouchMovementState::ExitState() {
    SetAnimatorEnabled(true);
    if (OnCrouchExitEvent) OnCrouchExitEvent->Raise();
    FollowWeaponSwaps(false);
    if (agent->groundDetector) agent->groundDetector->RestoreCollider();
}

void CrouchMovementState::Reflect(engine::TypeRegistry& registry) {
    registry.Add<CrouchMovementState, MovementState>("CrouchMovementState")
        .Field("OnCrouchEnterEvent", &CrouchMovementState::OnCrouchEnterEvent)
        .Field("OnCrouchExitEvent", &CrouchMovementState::OnCrouchExitEvent);
}
