/*
 * Plays a weapon's attack sequences step by step and returns to idle when no further step follows.
 * Entry loads the first step into _combo, which holds the progress and the strike and sound flags
 * that the other methods share. Each update strikes, plays the sound, closes the strike window and
 * then draws or chains, in that order. Attack presses set a flag in _combo, while movement input
 * turns the lunge direction without leaving the state. The strike itself can end the state early
 * by starting a fall.
 */
#include "hero/states/GroundAttackState.h"

#include "core/audio/SimpleAudioEvent.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "hero/Agent.h"
#include "hero/animation/AgentRenderer.h"
#include "hero/detectors/SlopeDetector.h"
#include "hero/input/AgentInput.h"
#include "hero/weapons/WeaponData.h"

// The current weapon must not be null, which both callers check first. The result points into the
// weapon's own data.
AttackLists GroundAttackState::Lists() const {
    const WeaponSystem::WeaponData& w = *agent->CurrentWeapon();
    return {w.numberOfAttacks,
            &w.attackFramesData,
            &w.attackSpeedData,
            &w.soundEffectData,
            {&w.firstAttackSequence, &w.secondAttackSequence, &w.thirdAttackSequence, &w.fourthAttackSequence}};
}

void GroundAttackState::EnterState() {
    SetKinematic(true);
    SetBodyVelocity({});
    SetAnimatorEnabled(false);
    agent->SetAgentIsAttacking(true);
    _combo.Reset();
    _agentDirection = agent->agentRenderer ? agent->agentRenderer->GetFacingDirection() : 1.0f;
    const WeaponSystem::WeaponData* weapon = agent->CurrentWeapon();
    if (!weapon) {
        Transition(StateType::Idle);
        return;
    }
    _movementSpeed = weapon->attackMovementSpeed;
    _combo.SetUpStep(Lists(), &weapon->firstAttackSequence);
}

void GroundAttackState::Voice() { PlayComboVoice(playRandomVoiceSound, _combo, VoiceSoundEvent, VoiceFinalSoundEvent); }

void GroundAttackState::StateUpdate() {
    const WeaponSystem::WeaponData* weapon = agent->CurrentWeapon();
    if (!weapon || !agent->rb2d) return;
    engine::Rigidbody2D& body = *agent->rb2d;
    const bool onSlope = agent->slopeDetector && agent->slopeDetector->isOnSlope;
    // A static body cannot slide down the slope during the attack. The type is chosen anew in each
    // update, and ExitState puts it back to dynamic so that the next state can move the hero.
    body.SetBodyType(onSlope ? engine::RigidbodyType2D::Static : engine::RigidbodyType2D::Dynamic);
    const int index = _combo.Index();
    // One index can last several updates, so struck limits the blow to the first of them.
    if (index == static_cast<int>(_combo.frames.x) && !_combo.struck) {
        _combo.struck = true;
        PerformInlineAttack(_combo.iteration);
        Voice();
        // The strike may have sent the hero to Fall, and ExitState resets _combo; going on would
        // work with cleared data.
        if (agent->currentState.Get() != this) return;
    }
    if (index == _combo.soundFrame && !_combo.soundPlayed) {
        _combo.soundPlayed = true;
        OnWeaponSound.Invoke(weapon->weaponSound);
    }
    _combo.EndStrikeWindow(index, body);
    switch (_combo.CurrentPhase()) {
    case AttackCombo::Phase::Playing:
        DrawFrame(*_combo.sequence, index);
        _combo.Advance(engine::Time::deltaTime());
        return;
    case AttackCombo::Phase::Chain:
        _combo.Chain(Lists(), &weapon->firstAttackSequence);
        return;
    case AttackCombo::Phase::Done:
        Transition(StateType::Idle);
        return;
    }
}

void GroundAttackState::PerformInlineAttack(int attackIteration) {
    WeaponSystem::WeaponData* weapon = agent->CurrentWeapon();
    if (!weapon) return;
    weapon->PerformAttack(agent.Get(), hittableLayerMask, StrikeDirection(*agent), 0.0f, attackIteration);
    engine::Rigidbody2D& body = *agent->rb2d;
    const bool lunges = weapon->weaponType == WeaponType::Melee || weapon->weaponType == WeaponType::Weapon;
    const bool horizontal = agent->agentInput && agent->agentInput->MovementVector.x != 0.0f;
    // A direction of -1 and a speed of 6 give (-6, 0). On a slope the body is static, so there is
    // no lunge.
    if (body.bodyType() != engine::RigidbodyType2D::Static && lunges && horizontal)
        body.SetVelocity({_agentDirection * _movementSpeed, 0.0f});
    if (!Grounded()) {
        body.SetBodyType(engine::RigidbodyType2D::Dynamic);
        Transition(StateType::Fall);
    }
}

// With a length of 8, a press at counter 7.5 is kept and one at 8 is ignored, as is any press with
// a single-attack weapon.
void GroundAttackState::HandleAttack() {
    if (_combo.numberOfAttacks > 1 && _combo.counter < static_cast<float>(_combo.Length())) _combo.shouldCombo = true;
}

void GroundAttackState::HandleMovement(engine::Vector2) {
    if (agent->agentRenderer) _agentDirection = agent->agentRenderer->GetFacingDirection();
}

void GroundAttackState::ExitState() {
    _combo.Reset();
    SetAnimatorEnabled(true);
    agent->SetAgentIsAttacking(false);
    if (agent->rb2d) agent->rb2d->SetBodyType(engine::RigidbodyType2D::Dynamic);
    ResetMeleeAttackGizmo(*agent);
}

void GroundAttackState::Reflect(engine::TypeRegistry& registry) {
    registry.Add<GroundAttackState, State>("GroundAttackState")
        .Field("hittableLayerMask", &GroundAttackState::hittableLayerMask)
        .Field("direction", &GroundAttackState::direction)
        .Field("OnWeaponSound", &GroundAttackState::OnWeaponSound)
        .Field("VoiceSoundEvent", &GroundAttackState::VoiceSoundEvent)
        .Field("VoiceFinalSoundEvent", &GroundAttackState::VoiceFinalSoundEvent)
        .Field("showGizmos", &GroundAttackState::showGizmos);
}
