/*
 * Describes the settings of spawners and statues to the type registry.
 */
#include "core/data/SpawnObjectDataSO.h"

#include "core/audio/SimpleAudioEvent.h"
#include "engine/asset/Prefab.h"
#include "engine/reflection/TypeBuilder.h"

void SpawnObjectDataSO::Reflect(engine::TypeRegistry& registry) {
    using S = SpawnObjectDataSO;
    // A member that is added to the class but not listed here stays unknown to the registry and
    // keeps its default, such as 100 for SpawnForce, unless code sets it.
    registry.Add<S, engine::DataAsset>("SpawnObjectDataSO")
        .Field("SpawnDirection", &S::SpawnDirection)
        .Field("SpawnObject", &S::SpawnObject)
        .Field("SpawnObjectPoolName", &S::SpawnObjectPoolName)
        .Field("SpawnIntervalTime", &S::SpawnIntervalTime)
        .Field("SpawnForce", &S::SpawnForce)
        .Field("SoundEffect", &S::SoundEffect)
        .Field("MaxLightIntensity", &S::MaxLightIntensity)
        .Field("LightSpeed", &S::LightSpeed);
}
