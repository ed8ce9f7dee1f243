/*
 * Registers the settings of one kind of enemy, its health, damage, knock-back and death effects,
 * as a DataAsset type.
 */
#include "core/data/EnemyDataSO.h"

#include "core/audio/SimpleAudioEvent.h"
#include "core/values/StringVariable.h"
#include "engine/asset/Prefab.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Material.h"

void EnemyDataSO::Reflect(engine::TypeRegistry& registry) {
    using E = EnemyDataSO;
    // Health and damage turn on different difficulty words, so the four numbers do not form two
    // matching pairs. "easy" goes with MaxHealthEasyMode and Damage, "hard" with MaxHealth and
    // HardModeDamage, and another setting with MaxHealth and Damage. Changing MaxHealth therefore
    // changes "hard" as well as the settings between the two.
    registry.Add<E, engine::DataAsset>("EnemyDataSO")
        .Field("BossEnemy", &E::BossEnemy)
        .Field("ExecuteKnockback", &E::ExecuteKnockback)
        .Field("OverrideWeaponDeathExplosion", &E::OverrideWeaponDeathExplosion)
        .Field("MaxHealth", &E::MaxHealth)
        .Field("MaxHealthEasyMode", &E::MaxHealthEasyMode)
        .Field("DifficultySetting", &E::DifficultySetting)
        .Field("Damage", &E::Damage)
        .Field("HardModeDamage", &E::HardModeDamage)
        .Field("DeathImpactMaterial", &E::DeathImpactMaterial)
        .Field("KnockBackVelocity", &E::KnockBackVelocity)
        .Field("ExplosionAudio", &E::ExplosionAudio)
        .Field("DeathExplosionPrefab", &E::DeathExplosionPrefab)
        .Field("DeathExplosionPrefabName", &E::DeathExplosionPrefabName)
        .Field("DeathExplosionParticlesPrefab", &E::DeathExplosionParticlesPrefab)
        .Field("DeathExplosionParticlesPrefabName", &E::DeathExplosionParticlesPrefabName)
        .Field("DeathExplosionShake", &E::DeathExplosionShake)
        .Field("DeathExplosionShakeIntensity", &E::DeathExplosionShakeIntensity)
        .Field("DeathExplosionShakeFrequency", &E::DeathExplosionShakeFrequency)
        .Field("DeathExplosionShakeTimer", &E::DeathExplosionShakeTimer);
}
