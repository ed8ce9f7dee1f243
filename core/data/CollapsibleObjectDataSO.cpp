/*
 * Registers the tuning of collapsing objects as a DataAsset type, one name and member pointer for
 * each setting.
 */
#include "core/data/CollapsibleObjectDataSO.h"

#include "core/audio/SimpleAudioEvent.h"
#include "engine/asset/Prefab.h"
#include "engine/reflection/TypeBuilder.h"

// Takes no instance and reads no values, so it can run before there is an asset of this type.
void CollapsibleObjectDataSO::Reflect(engine::TypeRegistry& registry) {
    using C = CollapsibleObjectDataSO;
    // CollapseType and CollapseCollisionType are also names of global enums; qualified with C::
    // they mean the members, which is what a member pointer needs.
    registry.Add<C, engine::DataAsset>("CollapsibleObjectDataSO")
        .Field("Poolable", &C::Poolable)
        .Field("CollapseType", &C::CollapseType)
        .Field("CollapseCollisionType", &C::CollapseCollisionType)
        .Field("RetractSpeed", &C::RetractSpeed)
        .Field("Mass", &C::Mass)
        .Field("GravityScale", &C::GravityScale)
        .Field("ExplosionAudioEvent", &C::ExplosionAudioEvent)
        .Field("ImpactObstaclePrefab", &C::ImpactObstaclePrefab)
        .Field("ImpactObstaclePrefabName", &C::ImpactObstaclePrefabName)
        .Field("ExplosionShake", &C::ExplosionShake)
        .Field("ExplosionShakeIntensity", &C::ExplosionShakeIntensity)
        .Field("ExplosionShakeFrequency", &C::ExplosionShakeFrequency)
        .Field("ExplosionShakeTimer", &C::ExplosionShakeTimer);
}
