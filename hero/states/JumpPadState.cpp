/*
 * Follows a launch upwards with air control, choosing the weapon's frames by whether the hero
 * moves sideways. The sequence is looked up again each update, so entry needs no weapon-swap
 * subscription.
 */
#include "hero/states/JumpPadState.h"

#include "core/data/AgentDataSO.h"
#include "engine/reflection/TypeBuilder.h"
#include "hero/Agent.h"
#include "hero/weapons/WeaponData.h"

void JumpPadState::EnterState() {
    SetAnimatorEnabled(false);
    spriteRenderer = agent->spriteRenderer;
    // One more press gives the double jump.
    agent->agentData->jumpCount = 1;
    ResetMovementWithoutInput();
}

void JumpPadState::ChangeAnimation() {
    const WeaponSystem::WeaponData* weapon = agent->CurrentWeapon();
    _jumpSequence = !weapon ? nullptr : BodyVelocity().x == 0.0f ? &weapon->jumpAscendSequence : &weapon->jumpSequence;
}

void JumpPadState::StateUpdate() {
    CalculateVelocity();
    SetPlayerVelocity();
    ChangeAnimation();
    if (!_jumpSequence) {
    } else if (_jumpSequence->size() < 2) {
        // A single frame needs no counter, and DrawFrame ignores an empty sequence.
        DrawFrame(*_jumpSequence, 0);
    } else if (!StepCountedFrames(*_jumpSequence, _padSpriteIndex, animationSpeed)) {
        _padSpriteIndex = 0.0f;
    }
    // The fall test comes first, so a ledge is caught only while the hero still rises.
    if (BodyVelocity().y <= 0.0f)
        Transition(StateType::Fall);
    else if (CanHang() && !agent->AgentIsHanging())
        Transition(StateType::Hanging);
}

void JumpPadState::ExitState() { SetAnimatorEnabled(true); }

void JumpPadState::Reflect(engine::TypeRegistry& registry) { registry.Add<JumpPadState, JumpState>("JumpPadState"); }
