#pragma once

#include "core/data/LevelObjectEnums.h"
#include "engine/asset/Asset.h"
#include "engine/math/Vector2.h"

#include <string>

namespace engine {
class Prefab;
class TypeRegistry;
} // namespace engine
class SimpleAudioEvent;

// A turret's shots: made through the pool manager, none while the name is empty.
class ShootingObjectDataSO : public engine::DataAsset {
public:
    engine::Prefab* ProjectilePrefab = nullptr;
    std::string ProjectilePrefabName;
    float AutoStartTime = 2; // seconds before the first shot
    float Speed = 3;         // negated for left and down
    float RespawnTime = 2;   // seconds between shots
    engine::Vector2 FirePosition{0, 0};
    SimpleAudioEvent* ProjectileAudioEvent = nullptr;

    static void Reflect(engine::TypeRegistry& registry);
};
