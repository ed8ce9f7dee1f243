/*
 * Runs the period after a hit in which the hero sits on another collision layer and blinks.
 * StartInvincibility sets the look and the layer, then InvincibilitySequence counts
 * hitInvincibilityCounter down, flashing at each step through Flash and ResetMaterial. When the
 * count is spent it undoes the layer, the look and the hit flag, and refills the counter for the
 * next hit.
 */
#include "hero/health/HittableInvincibilityFeedback.h"

#include "core/data/AgentDataSO.h"
#include "core/utils/Utils.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "hero/Agent.h"
#include "hero/health/Damageable.h"

#include <algorithm>

void HittableInvincibilityFeedback::Start() {
    // References set beforehand are kept and only empty ones are looked up. The agent comes before
    // the sprite and the counter because both read from it.
    if (!agentDamageable) agentDamageable = GetComponent<Damageable>();
    if (!agent) agent = GetComponent<Agent>();
    if (!sprite && agent) sprite = agent->spriteRenderer;
    if (sprite) matDefault = sprite->material;
    if (agent && agent->agentData && agent->agentData->hitImpactMaterial) matHit = agent->agentData->hitImpactMaterial;
    RefillCounter();
}

void HittableInvincibilityFeedback::RefillCounter() {
    // A base of 3 with 2 bought gives 5. Without a variable, or with a negative result, the bonus
    // is 0.
    int bought = damageDurationIncrease.Variable ? Utils::GetRepurchaseIntValue(damageDurationIncrease.Value()) : 0;
    int base = agent && agent->agentData ? agent->agentData->hitInvincibilityTime : 0;
    hitInvincibilityCounter = base + std::max(0, bought);
}

void HittableInvincibilityFeedback::MoveCollider(bool toHitLayer) {
    if (!agent || !agent->agentData || !agent->colliderObject) return;
    // The agent data stores layers as masks, while SetLayer takes an index, hence the conversion.
    // A negative index leaves the collider alone.
    int layer = Utils::LayermaskToLayer((toHitLayer ? agent->agentData->hitLayer : agent->agentData->gameLayer).value);
    if (layer >= 0) agent->colliderObject->SetLayer(layer);
}

void HittableInvincibilityFeedback::StartInvincibility() {
    // The hit flag must already be set, as Damageable::PerformHit does before raising its event. A
    // hero with no health left gets no invincibility.
    if (!agentDamageable || agentDamageable->CurrentHealth() <= 0 || !agentDamageable->IsHit()) return;
    MoveCollider(true);
    if (sprite) {
        sprite->SetMaterial(matHit);
        sprite->SetColor(hitAlpha);
    }
    StartRoutine(ResetMaterial(), "ResetMaterial");
    StartRoutine(InvincibilitySequence(), "InvincibilitySequence");
}

engine::Routine HittableInvincibilityFeedback::ResetMaterial() {
    co_await engine::WaitForSeconds{resetMaterialTime};
    if (sprite) sprite->SetMaterial(matDefault);
}

void HittableInvincibilityFeedback::Flash() {
    if (sprite) sprite->SetMaterial(matHit);
    StartRoutine(ResetMaterial(), "ResetMaterial");
}

engine::Routine HittableInvincibilityFeedback::InvincibilitySequence() {
    // With a counter of 3 and a wait of 1 second, flashes come at about 1, 2 and 3 seconds, and
    // the sequence ends right after the third.
    while (hitInvincibilityCounter > 0) {
        co_await engine::WaitForSeconds{invincibilityTime};
        Flash();
        --hitInvincibilityCounter;
    }
    // Marks this routine too; it runs on to its end in this step.
    StopAllRoutines();
    MoveCollider(false);
    RefillCounter();
    if (sprite) {
        // The stop above also ended the last flash's ResetMaterial, so the default material has to
        // be put back here.
        sprite->SetMaterial(matDefault);
        sprite->SetColor(restoreAlpha);
    }
    // Cleared after the layer is restored and before the event, so listeners find the hero open to
    // hits again.
    if (agentDamageable) agentDamageable->SetIsHit(false);
    InvincibileFeedbackCompleted.Invoke();
}

void HittableInvincibilityFeedback::StopInvincibility() {
    StopAllRoutines();
    if (sprite) {
        sprite->SetMaterial(matDefault);
        sprite->SetColor(restoreAlpha);
    }
    RefillCounter();
}

// Starts no routine of its own, so the collider stays on the hit layer until another call moves
// it.
void HittableInvincibilityFeedback::StartBossDefeatInvincibility() { MoveCollider(true); }

void HittableInvincibilityFeedback::Reflect(engine::TypeRegistry& registry) {
    using H = HittableInvincibilityFeedback;
    registry.Add<H, engine::Behaviour>("HittableInvincibilityFeedback")
        .Field("agentDamageable", &H::agentDamageable)
        .Field("agent", &H::agent)
        .Field("sprite", &H::sprite)
        .Field("invincibilityTime", &H::invincibilityTime)
        .Field("resetMaterialTime", &H::resetMaterialTime)
        .Field("restoreAlpha", &H::restoreAlpha)
        .Field("hitAlpha", &H::hitAlpha)
        .Field("damageDurationIncrease", &H::damageDurationIncrease)
        .Field("InvincibileFeedbackCompleted", &H::InvincibileFeedbackCompleted)
        .Method("StartInvincibility", &H::StartInvincibility)
        .Method("StopInvincibility", &H::StopInvincibility)
        .Method("StartBossDefeatInvincibility", &H::StartBossDefeatInvincibility);
}
