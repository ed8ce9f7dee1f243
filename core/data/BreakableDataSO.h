#pragma once

#include "engine/asset/Asset.h"

#include <string>
#include <vector>

namespace engine {
class Prefab;
class Sprite;
class TypeRegistry;
} // namespace engine
class SimpleAudioEvent;

// A breakable object (crates, vases). An empty explosion tag also means no drops.
class BreakableObjectDataSO : public engine::DataAsset {
public:
    int MaxHitPoints = 3;
    SimpleAudioEvent* ImpactSound = nullptr;
    engine::Prefab* ExplosionPrefab = nullptr;
    std::string ExplosionPrefabName; // pool tag; empty: no explosion
    engine::Prefab* ExplosionParticlesPrefab = nullptr;
    std::string ExplosionParticlesPrefabName;
    bool ExplosionShake = false;
    float ExplosionShakeIntensity = 0;
    float ExplosionShakeFrequency = 0;
    float ExplosionShakeTimer = 0;

    static void Reflect(engine::TypeRegistry& registry);
};

// A breakable tile: its intact and damaged looks, and the score it gives when it breaks.
class BreakableTileDataSO : public engine::DataAsset {
public:
    engine::Sprite* TileSprite = nullptr;
    engine::Sprite* TileDamageSprite = nullptr;
    std::vector<engine::Sprite*> WinterTileSprites; // one of the first two is picked at start
    SimpleAudioEvent* ImpactSound = nullptr;
    int HitPoints = 0;
    int ScorePoints = 0; // above 0: added to the score and shown as floating text
    engine::Prefab* ExplosionPrefab = nullptr;
    std::string ExplosionPrefabName; // pool tag; empty: no explosion
    engine::Prefab* ExplosionParticlesPrefab = nullptr;
    std::string ExplosionParticlesPrefabName;
    bool ExplosionShake = false;
    float ExplosionShakeIntensity = 0;
    float ExplosionShakeFrequency = 0;
    float ExplosionShakeTimer = 0;

    static void Reflect(engine::TypeRegistry& registry);
};
