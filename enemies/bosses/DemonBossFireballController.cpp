/*
 * Runs fire sequences as timed steps. Begin takes the first step at once; Update then counts
 * _nextWakeIn down and calls Wake, whose result is the next wait or, below 0, the end. _canFire
 * serves both as a lock, since Begin refuses while it is set, and as a stop signal, since a step
 * that finds it cleared ends its sequence.
 */
#include "enemies/bosses/DemonBossFireballController.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"

void DemonBossFireballController::Activate(const engine::Ref<engine::GameObject>& point) {
    if (point) point->SetActive(true);
}

void DemonBossFireballController::Begin(Sequence sequence) {
    if (_canFire) return;
    _canFire = true;
    _sequence = sequence;
    _nextWakeIn = Wake();
    if (_nextWakeIn < 0.0f) _sequence = Sequence::none;
}

void DemonBossFireballController::StartRapidFireballsSequence() { Begin(Sequence::rapid); }
void DemonBossFireballController::StartGroundFireballSequence() { Begin(Sequence::ground); }
void DemonBossFireballController::StartTargetedAttackSequence() { Begin(Sequence::targeted); }

void DemonBossFireballController::Update() {
    if (_sequence == Sequence::none) return;
    // The overshoot is carried into the next wait to keep the rhythm: at -0.02, an interval of 0.5
    // leaves 0.48.
    _nextWakeIn -= engine::Time::deltaTime();
    if (_nextWakeIn > 0.0f) return;
    float wait = Wake();
    if (wait < 0.0f) {
        _sequence = Sequence::none;
        return;
    }
    // A wait of 0 wakes on the next frame.
    _nextWakeIn = wait > 0.0f ? _nextWakeIn + wait : 0.0f;
}

float DemonBossFireballController::Wake() {
    switch (_sequence) {
    case Sequence::rapid:
        return RapidStep();
    case Sequence::ground:
        return GroundStep();
    case Sequence::targeted:
        return TargetedStep();
    case Sequence::none:
        break;
    }
    return -1.0f;
}

// Has no count of its own, so volleys go on until _canFire is cleared or the sequence is dropped.
float DemonBossFireballController::RapidStep() {
    if (!_canFire) return -1.0f;
    for (const auto& point : firePoints) Activate(point);
    return rapidFireballsInterval;
}

float DemonBossFireballController::GroundStep() {
    if (!_canFire || _groundFireballCurrentIteration >= _groundFireballIterations) return -1.0f;
    ++_groundFireballCurrentIteration;
    Activate(foreheadFirepoint);
    // The count stays full here because GroundAttackEnded needs it to recognise the end of the
    // attack, and resets it then. Clearing _canFire lets another sequence begin meanwhile.
    if (_groundFireballCurrentIteration >= _groundFireballIterations) {
        _canFire = false;
        return -1.0f;
    }
    return groundFireballsInterval;
}

float DemonBossFireballController::TargetedStep() {
    if (!_canFire) return -1.0f;
    ++_targetedFireballCurrentIteration;
    Activate(foreheadTargetedFirepoint);
    if (foreheadTargetedFirepoint) {
        // Mirrored against the boss's own facing, so the shot leaves the way it looks.
        _foreheadTargetedFirepointVector = {transform().localScale().x > 0.0f ? -1.0f : 1.0f, 1.0f, 1.0f};
        foreheadTargetedFirepoint->transform().SetLocalScale(_foreheadTargetedFirepointVector);
    }
    // With 4 shots at 0.5 s they leave at about 0, 0.5, 1 and 1.5 s, and the attack ends in the
    // same wake as the last.
    if (_targetedFireballCurrentIteration < _targetedFireballIterations) return targetedFireballsInterval;
    EndTargeted();
    return -1.0f;
}

void DemonBossFireballController::EndTargeted() {
    // Listeners run before _canFire is cleared, so at the natural end of the attack a sequence
    // they try to start from here is refused by Begin.
    OnTargetedAttackEnd.Invoke();
    _canFire = false;
    _targetedFireballCurrentIteration = 0;
}

// Cutting the attack short still sends OnTargetedAttackEnd, so listeners cannot tell it from a
// full one.
void DemonBossFireballController::StopTargetFireballSequence() {
    EndTargeted();
    _sequence = Sequence::none;
}

// Counts one blast wave per call. The attack ends only when both the waves and the fireballs are
// complete: with 14 waves and a count starting at 1, the 13th call is the first that can end it.
void DemonBossFireballController::GroundAttackEnded() {
    ++_currentBlastWaveIteration;
    if (_currentBlastWaveIteration < totalBlastWaves || _groundFireballCurrentIteration < _groundFireballIterations)
        return;
    OnGroundAttackEnd.Invoke();
    // The wave count restarts at 0, not at its first value of 1: later attacks take one wave more.
    _currentBlastWaveIteration = 0;
    _groundFireballCurrentIteration = 0;
}

void DemonBossFireballController::OnAttackPhaseChanged() {
    _canFire = false;
    _sequence = Sequence::none;
    ++_currentPhase;
    _groundFireballCurrentIteration = 0;
    // Each phase change adds a forehead fireball per attack: 1 at first, then 2, then 3.
    ++_groundFireballIterations;
}

// Unlike StopTargetFireballSequence, this ends the fire without sending an end event.
void DemonBossFireballController::KillFireballController() {
    _canFire = false;
    _sequence = Sequence::none;
}

void DemonBossFireballController::Reflect(engine::TypeRegistry& registry) {
    using Self = DemonBossFireballController;
    registry.Add<DemonBossFireballController, engine::Behaviour>("DemonBossFireballController")
        .Field("totalBlastWaves", &Self::totalBlastWaves)
        .Field("groundFireballsInterval", &Self::groundFireballsInterval)
        .Field("rapidFireballsInterval", &Self::rapidFireballsInterval)
        .Field("targetedFireballsInterval", &Self::targetedFireballsInterval)
        .Field("foreheadFirepoint", &Self::foreheadFirepoint)
        .Field("foreheadTargetedFirepoint", &Self::foreheadTargetedFirepoint)
        .Field("firePoints", &Self::firePoints)
        .Field("OnGroundAttackEnd", &Self::OnGroundAttackEnd)
        .Field("OnTargetedAttackEnd", &Self::OnTargetedAttackEnd)
        .Method("StartRapidFireballsSequence", &Self::StartRapidFireballsSequence)
        .Method("StopRapidFireballsSequence", &Self::StopRapidFireballsSequence)
        .Method("StartGroundFireballSequence", &Self::StartGroundFireballSequence)
        .Method("StopGroundFireballSequence", &Self::StopGroundFireballSequence)
        .Method("StartTargetedAttackSequence", &Self::StartTargetedAttackSequence)
        .Method("StopTargetFireballSequence", &Self::StopTargetFireballSequence)
        .Method("GroundAttackEnded", &Self::GroundAttackEnded)
        .Method("OnAttackPhaseChanged", &Self::OnAttackPhaseChanged)
        .Method("KillFireballController", &Self::KillFireballController);
}
