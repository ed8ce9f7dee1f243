#include "hero/states/HangingAttackState.h"

#include "core/audio/SimpleAudioEvent.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"
#include "hero/Agent.h"
#include "hero/states/AttackCombo.h"
#include "hero/weapons/WeaponData.h"

#include <cmath>

namespace {
// The strike reaches down from the hands to where an enemy under the ledge stands.
constexpr float kHangStrikeOffset = -11.0f;
} // namespace

void HangingAttackState::EnterState() {
    agent->SetAgentIsHanging(true);
    if (agent->rb2d) {
        _originalGravityScale = agent->rb2d->gravityScale();
        agent->rb2d->SetGravityScale(0.0f);
    }
    SetAnimatorEnabled(false);
    agent->SetAgentIsAttacking(true);
    FollowWeaponSwaps(true);
    UpdateAnimation();
}

void HangingAttackState::UpdateAnimation() {
    const WeaponSystem::WeaponData* weapon = agent ? agent->CurrentWeapon() : nullptr;
    if (!weapon) return;
    _attackFrame = weapon->hangAttackFrame;
    _animationSequence = weapon->hangingAttackSequence;
    _animationSpeed = weapon->hangAttackAnimationSpeed;
    spriteIndex = 0.0f;
}

void HangingAttackState::StateUpdate() {
    WeaponSystem::WeaponData* weapon = agent->CurrentWeapon();
    const int length = static_cast<int>(_animationSequence.size());
    const int index = static_cast<int>(std::floor(spriteIndex));
    if (weapon && index == _attackFrame && !_hasAttacked) {
        _hasAttacked = true;
        engine::Log::Info("-- Perform Hang Attack --");
        OnWeaponSound.Invoke(weapon->weaponSound);
        weapon->PerformAttack(agent.Get(), hittableLayerMask, StrikeDirection(*agent), kHangStrikeOffset, 1);
        VoiceSoundEvent.Invoke();
    }
    if (spriteIndex >= static_cast<float>(length)) {
        // The hanging state snaps back only to a ledge that is still there.
        Transition(StateType::Hanging);
        return;
    }
    DrawFrame(_animationSequence, index);
    spriteIndex += engine::Time::deltaTime() * _animationSpeed * 2.0f * static_cast<float>(length);
}

void HangingAttackState::HandleJumpPressed() {
    Transition(StateType::Jump);
    StartHangReset();
}

void HangingAttackState::ExitState() {
    WeaponSystem::WeaponData* weapon = agent->CurrentWeapon();
    if (weapon && weapon->weaponType == WeaponType::Melee) weapon->ResetAttackGizmo();
    SetAnimatorEnabled(true);
    if (agent->rb2d) agent->rb2d->SetGravityScale(_originalGravityScale);
    agent->SetAgentIsAttacking(false);
    _hasAttacked = false;
    FollowWeaponSwaps(false);
    if (bodyCollider) bodyCollider->transform().SetLocalPosition({});
}

void HangingAttackState::Reflect(engine::TypeRegistry& registry) {
    registry.Add<HangingAttackState, HangingState>("HangingAttackState")
        .Field("hittableLayerMask", &HangingAttackState::hittableLayerMask)
        .Field("weaponDirection", &HangingAttackState::weaponDirection)
        .Field("OnWeaponSound", &HangingAttackState::OnWeaponSound)
        .Field("VoiceSoundEvent", &HangingAttackState::VoiceSoundEvent)
        .Field("showGizmos", &HangingAttackState::showGizmos);
}
