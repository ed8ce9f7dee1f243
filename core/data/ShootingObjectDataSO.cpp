/*
 * Describes a turret's shot settings to the type registry, field by field.
 */
#include "core/data/ShootingObjectDataSO.h"

#include "core/audio/SimpleAudioEvent.h"
#include "engine/asset/Prefab.h"
#include "engine/reflection/TypeBuilder.h"

void ShootingObjectDataSO::Reflect(engine::TypeRegistry& registry) {
    using S = ShootingObjectDataSO;
    // The strings are the names the registry receives. Renaming a member leaves them unchanged,
    // while editing a string changes the name the field is known by.
    registry.Add<S, engine::DataAsset>("ShootingObjectDataSO")
        .Field("ProjectilePrefab", &S::ProjectilePrefab)
        .Field("ProjectilePrefabName", &S::ProjectilePrefabName)
        .Field("AutoStartTime", &S::AutoStartTime)
        .Field("Speed", &S::Speed)
        .Field("RespawnTime", &S::RespawnTime)
        .Field("FirePosition", &S::FirePosition)
        .Field("ProjectileAudioEvent", &S::ProjectileAudioEvent);
}
