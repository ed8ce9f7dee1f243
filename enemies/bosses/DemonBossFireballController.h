#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class TypeRegistry;
}

// The final boss's fire: fires by activating fire-point objects (what each emits is its own
// business). One sequence at a time: rapid volleys from every fire point, forehead fireballs
// counted against the blast waves the scene reports, and four targeted forehead shots mirrored by
// the boss's facing.
class DemonBossFireballController : public engine::Behaviour {
public:
    int totalBlastWaves = 14;
    float groundFireballsInterval = 0.7f;
    float rapidFireballsInterval = 0.5f;
    float targetedFireballsInterval = 0.5f;
    engine::Ref<engine::GameObject> foreheadFirepoint;
    engine::Ref<engine::GameObject> foreheadTargetedFirepoint;
    std::vector<engine::Ref<engine::GameObject>> firePoints;
    engine::Event<> OnGroundAttackEnd;
    engine::Event<> OnTargetedAttackEnd;

    void StartRapidFireballsSequence();
    void StopRapidFireballsSequence() { _canFire = false; }
    void StartGroundFireballSequence();
    void StopGroundFireballSequence() { _canFire = false; }
    void StartTargetedAttackSequence();
    void StopTargetFireballSequence();
    void GroundAttackEnded();
    void OnAttackPhaseChanged();
    void KillFireballController();

    bool canFire() const { return _canFire; }
    int currentPhase() const { return _currentPhase; }
    int blastWave() const { return _currentBlastWaveIteration; }
    int groundFireballs() const { return _groundFireballCurrentIteration; }
    int groundFireballsPerAttack() const { return _groundFireballIterations; }
    int targetedShots() const { return _targetedFireballCurrentIteration; }

    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    enum class Sequence { none, rapid, ground, targeted };

    void Begin(Sequence sequence);
    // One wake of the running sequence; returns the wait to the next one, or a value below 0 at its end.
    float Wake();
    float RapidStep();
    float GroundStep();
    float TargetedStep();
    void EndTargeted();
    static void Activate(const engine::Ref<engine::GameObject>& point);

    bool _canFire = false;
    int _currentPhase = 1;
    engine::Vector3 _foreheadTargetedFirepointVector;
    int _currentBlastWaveIteration = 1;
    int _groundFireballCurrentIteration = 0;
    int _groundFireballIterations = 1;
    int _targetedFireballCurrentIteration = 0;
    int _targetedFireballIterations = 4;
    Sequence _sequence = Sequence::none;
    float _nextWakeIn = 0.0f;
};
