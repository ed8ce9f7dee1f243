#pragma once

#include "core/data/LevelObjectEnums.h"
#include "engine/asset/Asset.h"

#include <string>

namespace engine {
class Prefab;
class TypeRegistry;
} // namespace engine
class SimpleAudioEvent;

// What a spawner or statue throws out, how often and how hard, and the statue's glow.
class SpawnObjectDataSO : public engine::DataAsset {
public:
    SpawnObjectDirection SpawnDirection = SpawnObjectDirection::up;
    engine::Prefab* SpawnObject = nullptr;
    std::string SpawnObjectPoolName; // the spawn controller spawns only when it is set
    float SpawnIntervalTime = 1;
    float SpawnForce = 100;
    SimpleAudioEvent* SoundEffect = nullptr;
    float MaxLightIntensity = 1;
    float LightSpeed = 1; // glow intensity added per update

    static void Reflect(engine::TypeRegistry& registry);
};
