#pragma once

#include "core/values/References.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

namespace engine {
class Material;
class SpriteRenderer;
class TypeRegistry;
} // namespace engine

class Agent;
class Damageable;

// A stretch of invincibility after a hit: the hero's collider moves to the hit layer, and the
// sprite turns translucent and flashes once a second until the time is up.
class HittableInvincibilityFeedback : public engine::Behaviour {
public:
    engine::Ref<Damageable> agentDamageable;
    engine::Ref<Agent> agent;
    engine::Material* matDefault = nullptr;
    engine::Material* matHit = nullptr;
    engine::Ref<engine::SpriteRenderer> sprite;
    float invincibilityTime = 1.0f; // between flashes
    float resetMaterialTime = 0.1f;
    int hitInvincibilityCounter = 0; // seconds left
    engine::Color restoreAlpha{1, 1, 1, 1};
    engine::Color hitAlpha{1, 1, 1, 0.7f};
    StringReference damageDurationIncrease; // repurchase counter of the bought extra seconds
    engine::Event<> InvincibileFeedbackCompleted;

    void StartInvincibility();
    // Ends the flashing; the layer and the hit flag are left as they are.
    void StopInvincibility();
    void StartBossDefeatInvincibility();

    void Start() override;
    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Routine InvincibilitySequence();
    engine::Routine ResetMaterial();
    void Flash();
    void RefillCounter();
    void MoveCollider(bool toHitLayer);
};
