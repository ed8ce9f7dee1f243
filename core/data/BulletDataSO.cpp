/*
 * Makes the projectile asset known to the type registry: Reflect adds the class with
 * engine::DataAsset as its base, then chains a Field call for each data member, pairing a name
 * with a member pointer. No asset is read or changed here, and the defaults stay with the
 * initialisers in the header. A member added to the class stays unknown to the registry until it
 * gets a Field call too.
 */
#include "core/data/BulletDataSO.h"

#include "core/audio/SimpleAudioEvent.h"
#include "core/values/StringVariable.h"
#include "engine/asset/Prefab.h"
#include "engine/reflection/TypeBuilder.h"

// The names are plain strings that the compiler does not compare with the members. Renaming a
// member breaks its pointer at compile time but leaves the string as it was, and swapping the
// strings of two members still compiles.
void BulletDataSO::Reflect(engine::TypeRegistry& registry) {
    using B = BulletDataSO;
    // Prefab pointers and prefab names are separate entries with nothing here to tie them
    // together. The word order differs too: ImpactObstaclePrefab, but ObstacleImpactPrefabName.
    registry.Add<B, engine::DataAsset>("BulletDataSO")
        .Field("DifficultySetting", &B::DifficultySetting)
        .Field("BulletPrefab", &B::BulletPrefab)
        .Field("BulletPrefabName", &B::BulletPrefabName)
        .Field("BulletType", &B::BulletType)
        .Field("CollisionLayer", &B::CollisionLayer)
        .Field("ShotAudioEvent", &B::ShotAudioEvent)
        .Field("ShotMovingAudioEvent", &B::ShotMovingAudioEvent)
        .Field("BulletVelocity", &B::BulletVelocity)
        .Field("BulletSpeed", &B::BulletSpeed)
        .Field("HomingSpeed", &B::HomingSpeed)
        .Field("AttackRange", &B::AttackRange)
        .Field("TargetRotationSpeed", &B::TargetRotationSpeed)
        .Field("Damage", &B::Damage)
        .Field("HardModeDamage", &B::HardModeDamage)
        .Field("Friction", &B::Friction)
        .Field("ShootDelay", &B::ShootDelay)
        .Field("Bounce", &B::Bounce)
        .Field("TotalBounces", &B::TotalBounces)
        .Field("GoThroughHittable", &B::GoThroughHittable)
        .Field("IsRaycast", &B::IsRaycast)
        .Field("EnemyExplosionPrefabName", &B::EnemyExplosionPrefabName)
        .Field("ImpactObstaclePrefab", &B::ImpactObstaclePrefab)
        .Field("ObstacleImpactPrefabName", &B::ObstacleImpactPrefabName)
        .Field("ObstacleImpactAudioEvent", &B::ObstacleImpactAudioEvent)
        .Field("ImpactEnemyPrefab", &B::ImpactEnemyPrefab)
        .Field("EnemyImpactPrefabName", &B::EnemyImpactPrefabName)
        .Field("KnockBackPower", &B::KnockBackPower)
        .Field("KnockBackDuration", &B::KnockBackDuration)
        .Field("KnockBackVelocity", &B::KnockBackVelocity)
        .Field("ExplosionShake", &B::ExplosionShake)
        .Field("ExplosionShakeIntensity", &B::ExplosionShakeIntensity)
        .Field("ExplosionShakeFrequency", &B::ExplosionShakeFrequency)
        .Field("ExplosionShakeTimer", &B::ExplosionShakeTimer);
}
