/*
 * Keeps an enemy's health from spawn to death. Start picks the health for the difficulty and
 * remembers the sprite's normal material. Hits enter through GetHit, which lowers the health,
 * tells the listeners and the bar, and then either starts the timed return to the normal material
 * or runs the death steps. The dead flag, set at the first lethal hit, makes GetHit ignore later
 * ones. Explosions, shake and knockback depend on settings in EnemyData and do nothing without it.
 */
#include "enemies/body/Enemy.h"

#include "core/camera/CameraNoiseShake.h"
#include "core/data/EnemyDataSO.h"
#include "core/effects/HealthBar.h"
#include "core/events/GameEvent.h"
#include "core/utils/Utils.h"
#include "core/values/IntVariable.h"
#include "core/values/StringVariable.h"
#include "enemies/movement/AgentMovement.h"
#include "engine/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "hero/projectiles/ThrowableWeapon.h"
#include "hero/weapons/RangeWeaponData.h"

// Without EnemyData the Health already on the component stands. A missing difficulty counts as not
// easy: with MaxHealth 10 and MaxHealthEasyMode 6, only the value "easy" gives 6.
int Enemy::StartingHealth() const {
    if (!EnemyData) return Health;
    bool easy = difficultyMode && difficultyMode->Value == "easy";
    return easy ? EnemyData->MaxHealthEasyMode : EnemyData->MaxHealth;
}

void Enemy::Start() {
    myTransform = &transform();
    if (!EnemyData)
        runtime().log.Write(engine::LogLevel::Error, "Enemy on '" + gameObject().name() + "': no EnemyData");
    Health = StartingHealth();
    // Filled at spawn but not shown: the bar appears with the first hit.
    if (healthBar) healthBar->SetMaxHealth(Health);
    // Taken before any hit swaps the material, since ResetMaterial puts this one back.
    if (spriteRenderer) matDefault = spriteRenderer->material;
    if (EnemyData && EnemyData->DeathImpactMaterial) matHit = EnemyData->DeathImpactMaterial;
    OnInitializeMaxHealth.Invoke(Health);
}

// Health is lowered before the events, so listeners read the new value. It isn't clamped: 3 health
// and 5 damage send -2 to the listeners and the bar.
void Enemy::TakeDamage(int weaponDamage, engine::SpriteRenderer* sprite) {
    Health -= weaponDamage;
    OnGetHit.Invoke();
    OnHealthValueChange.Invoke(Health);
    if (healthBar) healthBar->SetHealth(Health);
    if (sprite) sprite->material = matHit;
}

void Enemy::CountKill() {
    if (EnemiesKilled) EnemiesKilled->ApplyChange(1);
    if (EnemyData && EnemyData->BossEnemy && OnBossDie) OnBossDie->Raise();
}

void Enemy::GetHit(engine::GameObject* source, int weaponDamage, engine::Vector2) {
    // A body without a sprite cannot be tested for being seen: its hits count.
    if (dead || (spriteRenderer && !spriteRenderer->isVisible())) return;
    TakeDamage(weaponDamage, spriteRenderer.Get());
    if (Health <= 0) {
        // Set before OnDie, so a hit caused by a listener returns at the top of GetHit and the
        // kill is counted once.
        dead = true;
        DisableColliders();
        OnDie.Invoke();
        // Comes after OnDie, so listeners still find the object active; its transform goes on to
        // place the explosion.
        gameObject().SetActive(false);
        CreateExplosion(source, nullptr);
        CountKill();
        return;
    }
    StartRoutine(ResetMaterial(), "ResetMaterial");
}

// Runs only for hits that were survived, as the lethal branch returns before starting it.
engine::Routine Enemy::ResetMaterial() {
    co_await resetMaterialWaitTime;
    if (spriteRenderer) spriteRenderer->material = matDefault;
}

void Enemy::KnockBack(engine::Vector2 direction, float power, float duration) {
    if (!gameObject().activeInHierarchy() || !agentMovement || !EnemyData || !EnemyData->ExecuteKnockback ||
        !canExecuteKnockback)
        return;
    agentMovement->KnockBack(direction, power, duration);
}

void Enemy::DisableColliders() {
    if (circleCollider) circleCollider->SetEnabled(false);
    if (boxCollider) boxCollider->SetEnabled(false);
}

void Enemy::ShakeOnDeath() const {
    if (EnemyData && EnemyData->DeathExplosionShake)
        CameraNoiseShake::ShakeCamera(EnemyData->DeathExplosionShakeIntensity, EnemyData->DeathExplosionShakeFrequency,
                                      EnemyData->DeathExplosionShakeTimer);
}

void Enemy::CreateExplosion(engine::GameObject* damageDealer, engine::Transform* childTransform) {
    if (!EnemyData) return;
    engine::Transform* place = childTransform ? childTransform : myTransform.Get();
    if (!place) place = &transform();
    // A thrown weapon brings its own impact explosion unless this enemy insists on its own.
    const ThrowableWeapon* thrown = damageDealer ? damageDealer->GetComponent<ThrowableWeapon>() : nullptr;
    // The choice is made before the prefab name is checked: a thrown weapon with an empty name
    // gives no animated explosion, and the enemy's own isn't used instead.
    if (thrown && !EnemyData->OverrideWeaponDeathExplosion) {
        if (thrown->Data() && !thrown->Data()->agentImpactExplosionPrefabName.empty())
            Utils::AnimatedExplosion(thrown->Data()->agentImpactExplosionPrefabName, place, EnemyData->ExplosionAudio,
                                     {});
    } else if (!EnemyData->DeathExplosionPrefabName.empty()) {
        Utils::AnimatedExplosion(EnemyData->DeathExplosionPrefabName, place, EnemyData->ExplosionAudio, {});
    }
    // Particles are added to either explosion, and appear at the enemy itself even when
    // childTransform placed the other one.
    if (!EnemyData->DeathExplosionParticlesPrefabName.empty() || EnemyData->DeathExplosionParticlesPrefab)
        Utils::ParticleExplosion(EnemyData->DeathExplosionParticlesPrefabName,
                                 myTransform ? myTransform.Get() : &transform());
    ShakeOnDeath();
}

// Deals ordinary damage with the enemy as its own source, so it kills only if health drops to 0 or
// below.
void Enemy::KillEnemy(int damage) { GetHit(&gameObject(), damage, {}); }

void Enemy::WakeEnemy(bool value) { gameObject().SetActive(value); }

void Enemy::Reflect(engine::TypeRegistry& registry) {
    registry.Add<Enemy, EnemyAbstractData>("Enemy")
        .Field("difficultyMode", &Enemy::difficultyMode)
        .Field("_parentObject", &Enemy::_parentObject)
        .Field("EnemyData", &Enemy::EnemyData)
        .Field("healthBar", &Enemy::healthBar)
        .Field("EnemiesKilled", &Enemy::EnemiesKilled)
        .Field("OnBossDie", &Enemy::OnBossDie)
        .Field("OnGetHit", &Enemy::OnGetHit)
        .Field("OnDie", &Enemy::OnDie)
        .Field("OnHealthValueChange", &Enemy::OnHealthValueChange)
        .Field("OnInitializeMaxHealth", &Enemy::OnInitializeMaxHealth)
        .Field("canExecuteKnockback", &Enemy::canExecuteKnockback)
        .Method("KillEnemy", &Enemy::KillEnemy)
        .Method("WakeEnemy", &Enemy::WakeEnemy)
        .Method("ToggleKnockBack", &Enemy::ToggleKnockBack)
        .Method("DisableColliders", &Enemy::DisableColliders)
        .Method("ActivateGuard", &Enemy::ActivateGuard)
        .Method("DeactivateGuard", &Enemy::DeactivateGuard);
}
