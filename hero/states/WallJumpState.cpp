/*
 * Launches the hero off a wall and plays the weapon's jump frames until the rise ends or a ladder
 * is caught. Entry turns off the animator and the facing, and exit restores both.
 */
#include "hero/states/WallJumpState.h"

#include "core/data/AgentDataSO.h"
#include "engine/reflection/TypeBuilder.h"
#include "hero/Agent.h"
#include "hero/detectors/ClimbDetector.h"
#include "hero/detectors/SideDetectors.h"
#include "hero/weapons/WeaponData.h"

void WallJumpState::EnterState() {
    agent->DisableFaceDirection();
    SetAnimatorEnabled(false);
    FollowWeaponSwaps(true);
    UpdateAnimation();
    const bool wallOnRight = agent->sideDetectors && agent->sideDetectors->isHittingRightObject;
    // Without side detectors, or with no wall on the right, the push goes right. A
    // wallJumpVelocity of (100, 200) with the wall on the right gives (-100, 200).
    _direction = {wallOnRight ? -1.0f : 1.0f, 0.0f};
    const engine::Vector2 push = agent->agentData->wallJumpVelocity;
    _velocityVector = {push.x * _direction.x, push.y};
    SetBodyVelocity(_velocityVector);
    // The wall slide had cleared the counter: one more press gives the double jump.
    agent->agentData->jumpCount += 1;
}

void WallJumpState::UpdateAnimation() {
    const WeaponSystem::WeaponData* weapon = agent ? agent->CurrentWeapon() : nullptr;
    if (!weapon) return;
    _animationSequence = weapon->jumpSequence;
    _animationSpeed = 1.0f;
    spriteIndex = 0.0f;
}

void WallJumpState::StateUpdate() {
    const ClimbDetector* ladder = agent->climbDetector.Get();
    // The rise is over once the vertical speed reaches zero, and this is tested before the ladder,
    // so a climb can start only while still rising.
    if (BodyVelocity().y <= 0.0f)
        Transition(StateType::Fall);
    else if (ladder && ladder->CanClimb() && MovementInput().y != 0.0f)
        Transition(StateType::Climb);
    if (_animationSequence.size() < 2) {
        DrawFrame(_animationSequence, 0);
    } else if (!StepCountedFrames(_animationSequence, spriteIndex, _animationSpeed)) {
        // Rewinds the counter so the frames loop; nothing is drawn in this update, and the first
        // frame follows in the next.
        spriteIndex = 0.0f;
    }
}

void WallJumpState::ExitState() {
    SetAnimatorEnabled(true);
    FollowWeaponSwaps(false);
    agent->EnableFaceDirection();
}

void WallJumpState::Reflect(engine::TypeRegistry& registry) { registry.Add<WallJumpState, State>("WallJumpState"); }
