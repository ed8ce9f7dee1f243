#pragma once

#include "core/data/LevelObjectEnums.h"
#include "engine/asset/Asset.h"

#include <string>

namespace engine {
class Prefab;
class TypeRegistry;
} // namespace engine
class SimpleAudioEvent;

// How a collapsing object falls, lands and comes back.
class CollapsibleObjectDataSO : public engine::DataAsset {
public:
    bool Poolable = false;
    ::CollapseType CollapseType = ::CollapseType::Freefall;
    ::CollapseCollisionType CollapseCollisionType = ::CollapseCollisionType::Retract;
    float RetractSpeed = 2;  // of the return to the start position
    float Mass = 3;          // given to the body when it drops
    float GravityScale = 10; // given when it drops
    SimpleAudioEvent* ExplosionAudioEvent = nullptr;
    engine::Prefab* ImpactObstaclePrefab = nullptr;
    std::string ImpactObstaclePrefabName; // pool tag of the explosion effects
    bool ExplosionShake = false;          // not read: the object shakes whenever it asks for a shake
    float ExplosionShakeIntensity = 0;
    float ExplosionShakeFrequency = 0;
    float ExplosionShakeTimer = 0;

    static void Reflect(engine::TypeRegistry& registry);
};
