/*
 * Swings once from a ledge with gravity off. UpdateAnimation loads the weapon's frame, sequence
 * and speed into _strike; each update then asks _strike whether to hit, finish or draw, and
 * spriteIndex carries the progress from one update to the next. Entry does not call the one in
 * HangingState, so the hero is not snapped to the ledge again and the jump count stays as it was.
 */
#include "hero/states/HangingAttackState.h"

#include "engine/log/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"
#include "hero/Agent.h"
#include "hero/states/AttackCombo.h"
#include "hero/weapons/WeaponData.h"

namespace {
// The strike reaches down from the hands to where an enemy under the ledge stands.
constexpr float kHangStrikeOffset = -11.0f;
} // namespace

void HangingAttackState::EnterState() {
    agent->SetAgentIsHanging(true);
    if (agent->rb2d) {
        // HangingState also sets the scale to 0, so its ExitState has to restore it before this
        // line reads it; otherwise 0 would be saved here and put back at the end.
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
    _strike.SetUp(weapon->hangAttackFrame, weapon->hangingAttackSequence, weapon->hangAttackAnimationSpeed);
    // The position restarts together with the strike data, so a newly loaded sequence begins at
    // its first frame.
    spriteIndex = 0.0f;
}

void HangingAttackState::StateUpdate() {
    WeaponSystem::WeaponData* weapon = agent->CurrentWeapon();
    if (weapon && _strike.Due(spriteIndex)) {
        engine::Log::Info("-- Perform Hang Attack --");
        StrikeOnce(*weapon, *agent, hittableLayerMask, kHangStrikeOffset, OnWeaponSound, VoiceSoundEvent);
    }
    if (_strike.Over(spriteIndex)) {
        // The hanging state snaps back only to a ledge that is still there.
        Transition(StateType::Hanging);
        return;
    }
    if (_strike.sequence) DrawFrame(*_strike.sequence, _strike.Index(spriteIndex));
    _strike.Advance(spriteIndex, engine::Time::deltaTime());
}

void HangingAttackState::HandleJumpPressed() {
    Transition(StateType::Jump);
    // The routine goes on after the state is left, which works because ExitState stops no
    // routines.
    StartHangReset();
}

void HangingAttackState::ExitState() {
    ResetMeleeAttackGizmo(*agent);
    SetAnimatorEnabled(true);
    if (agent->rb2d) agent->rb2d->SetGravityScale(_originalGravityScale);
    agent->SetAgentIsAttacking(false);
    _strike.struck = false;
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
