/*
 * Adds one weapon strike to the wall slide: each update first runs the inherited slide, then the
 * strike, its end and its drawing. The strike's timing comes from the weapon in hand and is
 * counted in spriteIndex. When the sequence is over, control returns to the plain wall slide.
 */
#include "hero/states/WallSlideAttackState.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"
#include "hero/Agent.h"
#include "hero/states/AttackCombo.h"
#include "hero/weapons/WeaponData.h"

void WallSlideAttackState::EnterState() {
    SetAnimatorEnabled(false);
    agent->SetAgentIsAttacking(true);
    FollowWeaponSwaps(true);
    UpdateAnimation();
}

void WallSlideAttackState::UpdateAnimation() {
    const WeaponSystem::WeaponData* weapon = agent ? agent->CurrentWeapon() : nullptr;
    if (!weapon) return;
    _strike.SetUp(weapon->wallSlideAttackFrame, weapon->wallSlideAttackSequence, weapon->wallSlideAttackAnimationSpeed);
    spriteIndex = 0.0f;
}

void WallSlideAttackState::StateUpdate() {
    SlideWallCalculation();
    // The slide may just have changed to fall or idle, which ends this state; going on would
    // strike and draw on behalf of a state that is no longer current.
    if (agent->currentState.Get() != this) return;
    WeaponSystem::WeaponData* weapon = agent->CurrentWeapon();
    // Tested before the end of the sequence, so an update in which both hold still lands the blow.
    if (weapon && _strike.Due(spriteIndex))
        StrikeOnce(*weapon, *agent, hittableLayerMask, 0.0f, OnWeaponSound, VoiceSoundEvent);
    if (_strike.Over(spriteIndex)) {
        Transition(StateType::WallSlide);
        return;
    }
    // Drawn before the counter advances, so the picture matches the frame that the strike and end
    // tests just used.
    if (_strike.sequence) DrawFrame(*_strike.sequence, _strike.Index(spriteIndex));
    _strike.Advance(spriteIndex, engine::Time::deltaTime());
}

void WallSlideAttackState::ExitState() {
    ResetMeleeAttackGizmo(*agent);
    SetAnimatorEnabled(true);
    agent->SetAgentIsAttacking(false);
    _strike.struck = false;
    FollowWeaponSwaps(false);
}

void WallSlideAttackState::Reflect(engine::TypeRegistry& registry) {
    registry.Add<WallSlideAttackState, WallSlideState>("WallSlideAttackState")
        .Field("hittableLayerMask", &WallSlideAttackState::hittableLayerMask)
        .Field("weaponDirection", &WallSlideAttackState::weaponDirection)
        .Field("OnWeaponSound", &WallSlideAttackState::OnWeaponSound)
        .Field("VoiceSoundEvent", &WallSlideAttackState::VoiceSoundEvent)
        .Field("showGizmos", &WallSlideAttackState::showGizmos);
}
