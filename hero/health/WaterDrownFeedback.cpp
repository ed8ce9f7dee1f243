/*
 * Drives drowning as two routines in a row. Countdown uses up the air and then hands over to
 * KillSteps, which flashes the sprite at each step and takes one health whenever its own counter
 * runs out. Both work on counters that ResetSequence refills from the values saved in Start.
 * Leaving the water stops the routines and resets everything, and death goes through KillPlayer.
 */
#include "hero/health/WaterDrownFeedback.h"

#include "core/data/AgentDataSO.h"
#include "core/effects/HealthBar.h"
#include "core/values/BoolVariable.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "hero/Agent.h"
#include "hero/detectors/BodyDetector.h"
#include "hero/health/Damageable.h"

void WaterDrownFeedback::Start() {
    if (!agentDamageable) agentDamageable = GetComponent<Damageable>();
    if (!agent) agent = GetComponent<Agent>();
    if (!sprite && agent) sprite = agent->spriteRenderer;
    if (sprite) matDefault = sprite->material;
    if (agent && agent->agentData && agent->agentData->hitImpactMaterial) matHit = agent->agentData->hitImpactMaterial;
    // The configured values are saved before any routine counts them down, because ResetSequence
    // restores from these copies.
    _defaultWaterDrownCountdown = waterDrownCountdown;
    _defaultWaterDrownKillCountdown = waterDrownKillCountdown;
    if (healthBar) {
        healthBar->SetMaxHealth(waterDrownCountdown);
        healthBar->SetHealth(waterDrownCountdown);
    }
}

void WaterDrownFeedback::OnDisable() { ResetSequence(); }

void WaterDrownFeedback::PerformWaterDrownSequence(bool inWater) {
    const AgentDataSO* data = agent ? agent->agentData : nullptr;
    if (data && data->seaStrengthAbility && data->seaStrengthAbility->Value) return;
    if (!inWater) {
        // This also cuts off a flash that is waiting to end, so ResetSequence must put the default
        // material back.
        StopAllRoutines();
        ResetSequence();
        return;
    }
    // While a sequence is marked active, another call in water does not start a second Countdown
    // beside the first.
    if (_waterDrownSequenceActive) return;
    StartCountdown();
}

void WaterDrownFeedback::PerformWaterDrownAfterHitSequence() {
    if (agent && agent->bodyDetector && agent->bodyDetector->isInWater) StartCountdown();
}

void WaterDrownFeedback::StartCountdown() {
    _waterDrownSequenceActive = true;
    StartRoutine(Countdown(), "Countdown");
}

engine::Routine WaterDrownFeedback::Countdown() {
    while (true) {
        co_await engine::WaitForSeconds{waterDrownWaitTime};
        // With 3 units of air and a 1 second wait, the bar shows 2, 1 and 0, and KillSteps starts
        // after about 3 seconds.
        --waterDrownCountdown;
        if (healthBar) healthBar->SetHealth(waterDrownCountdown);
        if (waterDrownCountdown <= 0) {
            StartRoutine(KillSteps(), "KillSteps");
            co_return;
        }
    }
}

engine::Routine WaterDrownFeedback::KillSteps() {
    while (waterDrownKillCountdown > 0) {
        co_await engine::WaitForSeconds{waterDrownWaitTime};
        --waterDrownKillCountdown;
        DeathFlash();
        // With a kill count of 3 and 1 second waits, two steps only flash and the third goes on to
        // the hit, so health drops about every 3 seconds.
        if (waterDrownKillCountdown > 0) continue;
        // The reset refills both counters, so the steps go on while the hero stays under.
        ResetSequence();
        if (agent) agent->GetHit(&gameObject(), {});
        if (!agentDamageable) continue;
        // Going through SetCurrentHealth instead of Damageable::GetHit raises the value event but
        // neither OnGetHit nor OnDie, so the zero and training-mode checks are made here.
        agentDamageable->SetCurrentHealth(agentDamageable->CurrentHealth() - 1);
        if (agentDamageable->CurrentHealth() > 0) continue;
        if (agentDamageable->TrainingMode()) {
            // At health 1 the step goes to 0 and back to 1, and the loop carries on.
            agentDamageable->SetCurrentHealth(1);
            agentDamageable->OnTrainingModeEvent.Invoke();
        } else {
            KillPlayer();
            co_return;
        }
    }
}

void WaterDrownFeedback::KillPlayer() {
    // Stops the routines before reporting the death, so no later step can flash or take health.
    // KillSteps, when it is the caller, then returns by itself.
    StopAllRoutines();
    if (agent) agent->AgentDied();
}

void WaterDrownFeedback::DeathFlash() {
    if (sprite) sprite->SetMaterial(matHit);
    StartRoutine(ResetMaterial(), "ResetMaterial");
}

engine::Routine WaterDrownFeedback::ResetMaterial() {
    co_await engine::WaitForSeconds{resetMaterialTime};
    if (sprite) sprite->SetMaterial(matDefault);
}

// Stops no routine. KillSteps relies on that to keep looping after a refill, while
// PerformWaterDrownSequence stops the routines itself beforehand.
void WaterDrownFeedback::ResetSequence() {
    _waterDrownSequenceActive = false;
    waterDrownCountdown = _defaultWaterDrownCountdown;
    waterDrownKillCountdown = _defaultWaterDrownKillCountdown;
    if (sprite) sprite->SetMaterial(matDefault);
}

void WaterDrownFeedback::Reflect(engine::TypeRegistry& registry) {
    using W = WaterDrownFeedback;
    registry.Add<W, engine::Behaviour>("WaterDrownFeedback")
        .Field("healthBar", &W::healthBar)
        .Field("waterDrownCountdown", &W::waterDrownCountdown)
        .Field("waterDrownKillCountdown", &W::waterDrownKillCountdown)
        .Field("agentDamageable", &W::agentDamageable)
        .Field("agent", &W::agent)
        .Field("sprite", &W::sprite)
        .Field("waterDrownWaitTime", &W::waterDrownWaitTime)
        .Field("resetMaterialTime", &W::resetMaterialTime)
        .Method("PerformWaterDrownAfterHitSequence", &W::PerformWaterDrownAfterHitSequence)
        .Method("KillPlayer", &W::KillPlayer)
        .Method("DeathFlash", &W::DeathFlash);
}
