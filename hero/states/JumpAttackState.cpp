/*
 * Moves the hero through an air attack, steps the weapon's frames and lands one hit per combo
 * step. AttackCombo holds the frame counter, the sequence and the hit frame; it is loaded from the
 * weapon on entry and again for each chained step, and the phase it reports decides what an update
 * does. ExitState undoes the freeze, the animator switch and the attacking flag.
 */
#include "hero/states/JumpAttackState.h"

#include "core/audio/SimpleAudioEvent.h"
#include "core/data/AgentInputDataSO.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "hero/Agent.h"
#include "hero/weapons/WeaponData.h"

// Needs a weapon in hand: callers check for null first. The lists point into the weapon's own
// data, not at copies.
AttackLists JumpAttackState::Lists() const {
    const WeaponSystem::WeaponData& w = *agent->CurrentWeapon();
    return {w.numberOfJumpAttacks,
            &w.jumpAttackFramesData,
            &w.jumpAttackSpeedData,
            nullptr,
            {&w.firstJumpAttackSequence, &w.secondJumpAttackSequence, &w.thirdJumpAttackSequence}};
}

// Picked when a step is set up, so a step begun while rising keeps the ascending frames even if
// the hero starts to fall. A vertical speed of exactly 0 counts as ascending.
const State::Sequence* JumpAttackState::SingleSequence() const {
    const WeaponSystem::WeaponData& w = *agent->CurrentWeapon();
    return BodyVelocity().y < 0 ? &w.jumpAttackDescendSequence : &w.jumpAttackAscendSequence;
}

void JumpAttackState::Freeze(bool frozen) {
    if (!agent->rb2d) return;
    agent->rb2d->SetConstraints(frozen ? engine::RigidbodyConstraints2D::FreezeAll
                                       : engine::RigidbodyConstraints2D::FreezeRotation);
}

void JumpAttackState::EnterState() {
    SetKinematic(false);
    SetAnimatorEnabled(false);
    agent->SetAgentIsAttacking(true);
    const WeaponSystem::WeaponData* weapon = agent->CurrentWeapon();
    if (!weapon) {
        Transition(StateType::Fall);
        return;
    }
    _pauseDuringAttack = weapon->pauseDuringAttack;
    _combo.SetUpStep(Lists(), SingleSequence());
}

void JumpAttackState::StateUpdate() {
    // Landing is tested before the strike, so a hit not yet made is dropped.
    if (Grounded()) {
        Transition(IdleState.Get());
        return;
    }
    WeaponSystem::WeaponData* weapon = agent->CurrentWeapon();
    if (!weapon) return;
    CalculateVelocity();
    SetPlayerVelocity();
    const int index = _combo.Index();
    // The index can stay on the hit frame for several updates; struck limits the step to one hit.
    if (index == static_cast<int>(_combo.frames.x) && !_combo.struck) {
        _combo.struck = true;
        if (_pauseDuringAttack) Freeze(true);
        weapon->PerformAttack(agent.Get(), hittableLayerMask, StrikeDirection(*agent), 0.0f, 1);
        OnWeaponSound.Invoke(weapon->weaponSound);
        if (!playRandomVoiceSound || engine::Random::Range(1, 3) == 1) VoiceSoundEvent.Invoke();
    }
    switch (_combo.CurrentPhase()) {
    case AttackCombo::Phase::Playing:
        DrawFrame(*_combo.sequence, index);
        _combo.Advance(engine::Time::deltaTime());
        return;
    case AttackCombo::Phase::Chain:
        // The strike may have frozen the body, so it is released before the next step starts.
        if (_pauseDuringAttack) Freeze(false);
        _combo.Chain(Lists(), SingleSequence());
        return;
    case AttackCombo::Phase::Done:
        Transition(StateType::Fall);
        return;
    }
}

void JumpAttackState::SetPlayerVelocity() {
    // Air control only while a direction is held.
    if (MovementInput().x != 0.0f) MovementState::SetPlayerVelocity();
}

// A press only queues the next step. It counts while the frames still run and the weapon has more
// than one attack.
void JumpAttackState::HandleAttack() {
    if (_combo.numberOfAttacks > 1 && _combo.counter < static_cast<float>(_combo.Length())) _combo.shouldCombo = true;
}

// The state can be left in mid-step by landing, so the freeze is lifted here as well as on a
// chain.
void JumpAttackState::ExitState() {
    Freeze(false);
    _combo.Reset();
    SetAnimatorEnabled(true);
    agent->SetAgentIsAttacking(false);
    ResetMeleeAttackGizmo(*agent);
}

void JumpAttackState::Reflect(engine::TypeRegistry& registry) {
    registry.Add<JumpAttackState, MovementState>("JumpAttackState")
        .Field("hittableLayerMask", &JumpAttackState::hittableLayerMask)
        .Field("direction", &JumpAttackState::direction)
        .Field("OnWeaponSound", &JumpAttackState::OnWeaponSound)
        .Field("VoiceSoundEvent", &JumpAttackState::VoiceSoundEvent)
        .Field("showGizmos", &JumpAttackState::showGizmos);
}
