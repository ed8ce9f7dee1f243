/*
 * Declares four groups of tuning values as data assets, with default values and a Reflect each
 * that lists the fields for the registry. They hold no logic; pointers start null, and the classes
 * never free what they point to.
 */
#pragma once

#include "engine/asset/Asset.h"

#include <string>
#include <vector>

namespace engine {
class Material;
class PhysicsMaterial2D;
class Prefab;
class TypeRegistry;
} // namespace engine
class SimpleAudioEvent;

// Tuning assets of the hero's family that no component holds: kept so that their files load.

class AgentGlideDataSO : public engine::DataAsset {
public:
    static void Reflect(engine::TypeRegistry& registry);

    bool EnableAirGlide = false;
    float GlideDelay = 0.3f;
    float GlideAmount = 2;
    float GlideGravity = 0;
    float GlideTimerInterval = 2;
};

class AgentJumpDataSO : public engine::DataAsset {
public:
    static void Reflect(engine::TypeRegistry& registry);

    // JumpSpeed starts equal to NormalJumpSpeed, at 120, while the water value is 80.
    float JumpSpeed = 120;
    float NormalJumpSpeed = 120;
    float WaterJumpSpeed = 80;
    float JumpDelay = 0.1f;
    SimpleAudioEvent* JumpAudioEvent = nullptr;
    engine::Prefab* JumpSmokePrefab = nullptr;
    std::string JumpSmokePrefabName;
};

class AgentSpawnItemsData : public engine::DataAsset {
public:
    static void Reflect(engine::TypeRegistry& registry);

    int MinSpawnAmount = 2;
    int MaxSpawnAmount = 10;
    engine::Prefab* SingleCollectible = nullptr;
    // Starts empty, and the class does not own the prefabs in it: destroying the list leaves them
    // alone.
    std::vector<engine::Prefab*> MultipleCollectibles;
};

class PlayerDataSO : public engine::DataAsset {
public:
    static void Reflect(engine::TypeRegistry& registry);

    int PlayerLives = 3;
    int MaxHealth = 3;
    int MaxBullets = 10;
    float GravityAmount = 40;
    engine::Material* DeathImpactMaterial = nullptr;
    engine::PhysicsMaterial2D* WalkFrictionMaterial = nullptr;
    engine::PhysicsMaterial2D* WaterFrictionMaterial = nullptr;
    // Both times are whole numbers; a fraction cannot be stored.
    int InvincibilityTime = 5;
    int HitInvincibilityTime = 3;
    engine::Prefab* DeathExplosionPrefab = nullptr;
    std::string DeathExplosionPrefabName;
    bool DeathExplosionShake = false;
    float DeathExplosionShakeIntensity = 0;
    float DeathExplosionShakeFrequency = 0;
    float DeathExplosionShakeTimer = 0;
};
