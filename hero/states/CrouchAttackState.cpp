/*
 * Plays a chain of crouching attacks, with the collider shrunk from entry to exit. AttackCombo
 * holds the frame index, the strike flag and the request for another step, while Lists() supplies
 * it with the current weapon's data. StateUpdate strikes on the weapon's strike frame and then
 * acts on the combo's phase: draw and advance, chain to the next step, or leave. HandleAttack only
 * records that another step is wanted.
 */
#include "hero/states/CrouchAttackState.h"

#include "core/audio/SimpleAudioEvent.h"
#include "core/events/GameEvent.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "hero/Agent.h"
#include "hero/detectors/GroundDetector.h"
#include "hero/detectors/SlopeDetector.h"
#include "hero/weapons/WeaponData.h"

// Dereferences the current weapon unchecked, so callers test for a weapon first. The result holds
// pointers into the weapon's own data rather than copies of the sequences.
AttackLists CrouchAttackState::Lists() const {
    const WeaponSystem::WeaponData& w = *agent->CurrentWeapon();
    return {w.numberOfCrouchAttacks,
            &w.crouchAttackFramesData,
            &w.crouchAttackSpeedData,
            nullptr,
            {&w.crouchAttackSequence, &w.crouchAttackSequenceSecond, &w.crouchAttackSequenceThird}};
}

void CrouchAttackState::EnterState() {
    SetKinematic(true);
    SetBodyVelocity({});
    SetAnimatorEnabled(false);
    agent->SetAgentIsAttacking(true);
    if (OnCrouchEnterEvent) OnCrouchEnterEvent->Raise();
    if (agent->groundDetector) agent->groundDetector->ShrinkCollider();
    _combo.Reset();
    const WeaponSystem::WeaponData* weapon = agent->CurrentWeapon();
    // Without a weapon there is nothing to swing, and Lists() below would dereference null.
    if (!weapon) {
        Transition(StateType::Crouch);
        return;
    }
    _combo.SetUpStep(Lists(), &weapon->crouchAttackSequence);
}

void CrouchAttackState::StateUpdate() {
    WeaponSystem::WeaponData* weapon = agent->CurrentWeapon();
    if (!weapon || !agent->rb2d) return;
    engine::Rigidbody2D& body = *agent->rb2d;
    const bool onSlope = agent->slopeDetector && agent->slopeDetector->isOnSlope;
    // Chosen anew on each update: a static body keeps the hero from sliding down a slope, and off
    // the slope it turns dynamic again. ExitState sets it back to dynamic in case the attack ends
    // on a slope.
    body.SetBodyType(onSlope ? engine::RigidbodyType2D::Static : engine::RigidbodyType2D::Dynamic);
    const int index = _combo.Index();
    // The same frame index can last for several updates, so the struck flag limits the strike,
    // weapon sound and voice to one for that frame.
    if (index == static_cast<int>(_combo.frames.x) && !_combo.struck) {
        _combo.struck = true;
        weapon->PerformAttack(agent.Get(), hittableLayerMask, StrikeDirection(*agent), 0.0f, 1);
        OnWeaponSound.Invoke(weapon->weaponSound);
        PlayComboVoice(playRandomVoiceSound, _combo, VoiceSoundEvent, VoiceFinalSoundEvent);
    }
    _combo.EndStrikeWindow(index, body);
    switch (_combo.CurrentPhase()) {
    case AttackCombo::Phase::Playing:
        DrawFrame(*_combo.sequence, index);
        _combo.Advance(engine::Time::deltaTime());
        return;
    case AttackCombo::Phase::Chain:
        _combo.Chain(Lists(), &weapon->crouchAttackSequence);
        return;
    case AttackCombo::Phase::Done:
        // Standing up needs room overhead and down released. Either condition failing leads back
        // to Crouch.
        if (HittingCeiling() || MovementInput().y < 0)
            Transition(StateType::Crouch);
        else
            Transition(IdleState.Get());
        return;
    }
}

void CrouchAttackState::HandleAttack() {
    // A press counts while the current step is still playing, and just for weapons with more than
    // one crouch attack. The request is picked up later, when the combo's phase is read.
    if (_combo.numberOfAttacks > 1 && _combo.counter < static_cast<float>(_combo.Length())) _combo.shouldCombo = true;
}

void CrouchAttackState::ExitState() {
    if (OnCrouchExitEvent) OnCrouchExitEvent->Raise();
    _combo.Reset();
    SetAnimatorEnabled(true);
    agent->SetAgentIsAttacking(false);
    if (agent->rb2d) agent->rb2d->SetBodyType(engine::RigidbodyType2D::Dynamic);
    ResetMeleeAttackGizmo(*agent);
    if (agent->groundDetector) agent->groundDetector->RestoreCollider();
}

void CrouchAttackState::Reflect(engine::TypeRegistry& registry) {
    registry.Add<CrouchAttackState, State>("CrouchAttackState")
        .Field("IdleState", &CrouchAttackState::IdleState)
        .Field("OnCrouchEnterEvent", &CrouchAttackState::OnCrouchEnterEvent)
        .Field("OnCrouchExitEvent", &CrouchAttackState::OnCrouchExitEvent)
        .Field("hittableLayerMask", &CrouchAttackState::hittableLayerMask)
        .Field("direction", &CrouchAttackState::direction)
        .Field("OnWeaponSound", &CrouchAttackState::OnWeaponSound)
        .Field("VoiceSoundEvent", &CrouchAttackState::VoiceSoundEvent)
        .Field("VoiceFinalSoundEvent", &CrouchAttackState::VoiceFinalSoundEvent)
        .Field("showGizmos", &CrouchAttackState::showGizmos);
}
