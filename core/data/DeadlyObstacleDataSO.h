#pragma once

#include "engine/asset/Asset.h"
#include "engine/math/Vector2.h"

#include <string>

namespace engine {
class Prefab;
class TypeRegistry;
} // namespace engine
class SimpleAudioEvent;
class StringVariable;

// A hazard's contact damage and the effects of its impact: spikes, boulders, fireballs.
class DeadlyObstacleDataSO : public engine::DataAsset {
public:
    StringVariable* DifficultySetting = nullptr;
    bool Poolable = false; // the boulder or fireball goes back to its pool instead of being destroyed
    int Damage = 1;
    int HardModeDamage = 1;
    float DestroyRange = 500;
    engine::Vector2 KnockBackVelocity{60, 100};
    engine::Prefab* ImpactObstaclePrefab = nullptr;
    engine::Prefab* PlayerImpactObstaclePrefab = nullptr;
    std::string ObstacleImpactPrefabName;
    std::string PlayerObstacleImpactPrefabName;
    SimpleAudioEvent* ExplosionAudioEvent = nullptr;
    engine::Prefab* ExplosionParticlesPrefab = nullptr;
    std::string ExplosionParticlesPrefabName;
    bool ExplosionShake = false;
    float ExplosionShakeIntensity = 0;
    float ExplosionShakeFrequency = 0;
    float ExplosionShakeTimer = 0;

    static void Reflect(engine::TypeRegistry& registry);
};
