#pragma once

#include "core/interfaces/IHittable.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"

namespace engine {
class GameObject;
class TypeRegistry;
} // namespace engine

// The hero's health: every attack on the hero ends in GetHit. A hit that leaves health above 0
// raises the hit event; one that takes it to 0 or below raises death, or in training mode leaves
// the hero at 1.
class Damageable : public engine::Behaviour, public IHittable {
public:
    int maxHealth = 0;
    int currentHealth = 0;
    bool trainingMode = false;
    engine::Event<engine::GameObject*, engine::Vector2> OnGetHit;
    engine::Event<> OnDie;
    engine::Event<> OnAddHealth;
    engine::Event<int> OnHealthValueChange;
    engine::Event<int> OnInitializeMaxHealth;
    engine::Event<> OnTrainingModeEvent;

    int MaxHealth() const { return maxHealth; }
    bool TrainingMode() const { return trainingMode; }
    int CurrentHealth() const { return currentHealth; }
    void SetCurrentHealth(int value);

    void Initialize(int health);
    // Up or down, kept to 0..maxHealth.
    void AddHealth(int val);
    void PerformHit(engine::GameObject* source, engine::Vector2 knockBackVelocity);
    void ToggleTrainingMode(bool value) { trainingMode = value; }

    bool IsHit() const override { return _isHit; }
    void SetIsHit(bool value) override { _isHit = value; }
    bool IsInvincible() const override { return _isInvincible; }
    void SetIsInvincible(bool value) override { _isInvincible = value; }
    // Health is not kept from going below 0 here; attackers test the flags before calling.
    void GetHit(engine::GameObject* source, int weaponDamage, engine::Vector2 knockBackVelocity) override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    bool _isHit = false;
    bool _isInvincible = false;
};
