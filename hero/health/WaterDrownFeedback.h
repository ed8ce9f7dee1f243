#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Material;
class SpriteRenderer;
class TypeRegistry;
} // namespace engine

class Agent;
class Damageable;
class HealthBar;

// The hero's air under water: a countdown of whole seconds, then a drowning hit every few seconds
// until the hero leaves the water or dies.
class WaterDrownFeedback : public engine::Behaviour {
public:
    engine::Ref<HealthBar> healthBar; // optional: shows the air left
    int waterDrownCountdown = 3;
    int waterDrownKillCountdown = 3;
    engine::Ref<Damageable> agentDamageable;
    engine::Ref<Agent> agent;
    engine::Material* matDefault = nullptr;
    engine::Material* matHit = nullptr;
    engine::Ref<engine::SpriteRenderer> sprite;
    float waterDrownWaitTime = 1.0f;
    float resetMaterialTime = 0.1f;

    bool SequenceActive() const { return _waterDrownSequenceActive; }

    void PerformWaterDrownSequence(bool inWater);
    // After a hit in water the countdown starts again.
    void PerformWaterDrownAfterHitSequence();
    void KillPlayer();
    void DeathFlash();

    void Start() override;
    void OnDisable() override;
    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Routine Countdown();
    engine::Routine KillSteps();
    engine::Routine ResetMaterial();
    void ResetSequence();
    void StartCountdown();

    int _defaultWaterDrownCountdown = 3;
    int _defaultWaterDrownKillCountdown = 3;
    bool _waterDrownSequenceActive = false;
};
