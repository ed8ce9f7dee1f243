#pragma once

#include "core/interfaces/IGuardable.h"
#include "core/interfaces/IHittable.h"
#include "core/interfaces/IKnockBack.h"
#include "enemies/body/EnemyAbstractData.h"
#include "engine/object/Event.h"
#include "engine/time/Routine.h"

class EnemyDataSO;
class GameEvent;
class HealthBar;
class IntVariable;
class StringVariable;

namespace engine {
class Material;
}

// The body of an enemy or boss: health from its data by difficulty, hits (ignored while the
// sprite is off screen), knock-back, guard, the 0.1 s hit flash, and death: colliders off, the
// death response, the object switched off, the explosion from the pools, the kill counted and,
// for a boss, the boss death raised.
class Enemy : public EnemyAbstractData, public IHittable, public IGuardable, public IKnockBack {
public:
    StringVariable* difficultyMode = nullptr;
    engine::Ref<engine::GameObject> _parentObject;
    EnemyDataSO* EnemyData = nullptr; // required
    int Health = 2;
    engine::Ref<HealthBar> healthBar;
    IntVariable* EnemiesKilled = nullptr;
    GameEvent* OnBossDie = nullptr;
    engine::Event<> OnGetHit;
    engine::Event<> OnDie;
    bool isHit = false;
    bool isInvincible = false;
    bool guardActive = false;
    engine::Event<int> OnHealthValueChange;
    engine::Event<int> OnInitializeMaxHealth;
    bool dead = false;
    engine::Material* matDefault = nullptr;
    engine::Material* matHit = nullptr;
    engine::WaitForSeconds resetMaterialWaitTime{0.1f};
    engine::Ref<engine::Transform> myTransform;
    bool canExecuteKnockback = false;

    bool Dead() const { return dead; }

    void Start() override;

    bool IsHit() const override { return isHit; }
    void SetIsHit(bool value) override { isHit = value; }
    bool IsInvincible() const override { return isInvincible; }
    void SetIsInvincible(bool value) override { isInvincible = value; }
    void GetHit(engine::GameObject* source, int weaponDamage, engine::Vector2 knockBackVelocity) override;
    bool GuardActive() const override { return guardActive; }
    void SetGuardActive(bool value) override { guardActive = value; }
    void ActivateGuard() override { guardActive = true; }
    void DeactivateGuard() override { guardActive = false; }
    void RegisterGuardHit() override {}
    void KnockBack(engine::Vector2 direction, float power, float duration) override;

    virtual void DisableColliders();
    virtual void CreateExplosion(engine::GameObject* damageDealer, engine::Transform* childTransform);
    void KillEnemy(int damage);
    void WakeEnemy(bool value);
    void ToggleKnockBack(bool val) { canExecuteKnockback = val; }

    static void Reflect(engine::TypeRegistry& registry);

protected:
    int StartingHealth() const;
    // The hit's arithmetic and responses, shared with the multi-part body.
    void TakeDamage(int weaponDamage, engine::SpriteRenderer* sprite);
    void CountKill();
    void ShakeOnDeath() const;
    virtual engine::Routine ResetMaterial();
};
