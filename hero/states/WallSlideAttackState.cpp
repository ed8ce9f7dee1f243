#include "hero/states/WallSlideAttackState.h"

#include "core/audio/SimpleAudioEvent.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"
#include "hero/Agent.h"
#include "hero/states/AttackCombo.h"
#include "hero/weapons/WeaponData.h"

#include <cmath>

void WallSlideAttackState::EnterState() {
    SetAnimatorEnabled(false);
    agent->SetAgentIsAttacking(true);
    FollowWeaponSwaps(true);
    UpdateAnimation();
}

void WallSlideAttackState::UpdateAnimation() {
    const WeaponSystem::WeaponData* weapon = agent ? agent->CurrentWeapon() : nullptr;
    if (!weapon) return;
    _attackFrame = weapon->wallSlideAttackFrame;
    _animationSequence = weapon->wallSlideAttackSequence;
    _animationSpeed = weapon->wallSlideAttackAnimationSpeed;
    spriteIndex = 0.0f;
}

void WallSlideAttackState::StateUpdate() {
    SlideWallCalculation();
    if (agent->currentState.Get() != this) return;
    WeaponSystem::WeaponData* weapon = agent->CurrentWeapon();
    const int length = static_cast<int>(_animationSequence.size());
    const int index = static_cast<int>(std::floor(spriteIndex));
    if (weapon && index == _attackFrame && !_hasAttacked) {
        _hasAttacked = true;
        OnWeaponSound.Invoke(weapon->weaponSound);
        weapon->PerformAttack(agent.Get(), hittableLayerMask, StrikeDirection(*agent), 0.0f, 1);
        VoiceSoundEvent.Invoke();
    }
    if (spriteIndex >= static_cast<float>(length)) {
        Transition(StateType::WallSlide);
        return;
    }
    DrawFrame(_animationSequence, index);
    spriteIndex += engine::Time::deltaTime() * _animationSpeed * 2.0f * static_cast<float>(length);
}

void WallSlideAttackState::ExitState() {
    WeaponSystem::WeaponData* weapon = agent->CurrentWeapon();
    if (weapon && weapon->weaponType == WeaponType::Melee) weapon->ResetAttackGizmo();
    SetAnimatorEnabled(true);
    agent->SetAgentIsAttacking(false);
    _hasAttacked = false;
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
