/*
 * Registers the settings of a hazard, from its damage to the effects of its impact, as a DataAsset
 * type with a named entry for each member.
 */
#include "core/data/DeadlyObstacleDataSO.h"

#include "core/audio/SimpleAudioEvent.h"
#include "core/values/StringVariable.h"
#include "engine/asset/Prefab.h"
#include "engine/reflection/TypeBuilder.h"

void DeadlyObstacleDataSO::Reflect(engine::TypeRegistry& registry) {
    using D = DeadlyObstacleDataSO;
    // There are two sets of impact effects, and the player's set has the same names with Player in
    // front. Both prefabs and both names have the right types for each other's entries, so a
    // mix-up between the sets would compile. KnockBackVelocity is registered as one vector, not as
    // separate x and y values.
    registry.Add<D, engine::DataAsset>("DeadlyObstacleDataSO")
        .Field("DifficultySetting", &D::DifficultySetting)
        .Field("Poolable", &D::Poolable)
        .Field("Damage", &D::Damage)
        .Field("HardModeDamage", &D::HardModeDamage)
        .Field("DestroyRange", &D::DestroyRange)
        .Field("KnockBackVelocity", &D::KnockBackVelocity)
        .Field("ImpactObstaclePrefab", &D::ImpactObstaclePrefab)
        .Field("PlayerImpactObstaclePrefab", &D::PlayerImpactObstaclePrefab)
        .Field("ObstacleImpactPrefabName", &D::ObstacleImpactPrefabName)
        .Field("PlayerObstacleImpactPrefabName", &D::PlayerObstacleImpactPrefabName)
        .Field("ExplosionAudioEvent", &D::ExplosionAudioEvent)
        .Field("ExplosionParticlesPrefab", &D::ExplosionParticlesPrefab)
        .Field("ExplosionParticlesPrefabName", &D::ExplosionParticlesPrefabName)
        .Field("ExplosionShake", &D::ExplosionShake)
        .Field("ExplosionShakeIntensity", &D::ExplosionShakeIntensity)
        .Field("ExplosionShakeFrequency", &D::ExplosionShakeFrequency)
        .Field("ExplosionShakeTimer", &D::ExplosionShakeTimer);
}
