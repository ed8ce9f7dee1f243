/*
 * Keeps one health number and reports what happens to it through events. SetCurrentHealth raises
 * the value event on each change made through it, and GetHit then picks a hit, a training-mode
 * rescue or death from the result.
 */
#include "hero/health/Damageable.h"

#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"

#include <algorithm>

void Damageable::SetCurrentHealth(int value) {
    currentHealth = value;
    OnHealthValueChange.Invoke(value);
}

void Damageable::Initialize(int health) {
    maxHealth = health;
    OnInitializeMaxHealth.Invoke(health);
    SetCurrentHealth(maxHealth);
}

void Damageable::AddHealth(int val) {
    // With maxHealth 5 and health 4, adding 3 gives 5. The inner max keeps the upper bound from
    // falling below 0, since std::clamp is undefined when its bounds are reversed.
    SetCurrentHealth(std::clamp(currentHealth + val, 0, std::max(0, maxHealth)));
    OnAddHealth.Invoke();
}

void Damageable::PerformHit(engine::GameObject* source, engine::Vector2 knockBackVelocity) {
    // Set before the event: HittableInvincibilityFeedback::StartInvincibility returns early unless
    // IsHit is already true.
    _isHit = true;
    OnGetHit.Invoke(source, knockBackVelocity);
}

void Damageable::GetHit(engine::GameObject* source, int weaponDamage, engine::Vector2 knockBackVelocity) {
    SetCurrentHealth(currentHealth - weaponDamage);
    if (currentHealth > 0) {
        PerformHit(source, knockBackVelocity);
        return;
    }
    if (trainingMode) {
        // With health 2 and damage 5, value listeners see -3 and then 1.
        SetCurrentHealth(1);
        PerformHit(source, knockBackVelocity);
        OnTrainingModeEvent.Invoke();
        return;
    }
    OnDie.Invoke();
}

void Damageable::Reflect(engine::TypeRegistry& registry) {
    using D = Damageable;
    registry.Add<D, engine::Behaviour>("Damageable")
        .Field("maxHealth", &D::maxHealth)
        .Field("currentHealth", &D::currentHealth)
        .Field("trainingMode", &D::trainingMode)
        .Field("OnGetHit", &D::OnGetHit)
        .Field("OnDie", &D::OnDie)
        .Field("OnAddHealth", &D::OnAddHealth)
        .Field("OnHealthValueChange", &D::OnHealthValueChange)
        .Field("OnInitializeMaxHealth", &D::OnInitializeMaxHealth)
        .Field("OnTrainingModeEvent", &D::OnTrainingModeEvent)
        .Method("ToggleTrainingMode", &D::ToggleTrainingMode)
        .Method("AddHealth", &D::AddHealth);
}
