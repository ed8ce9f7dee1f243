#pragma once

#include "engine/asset/Asset.h"
#include "engine/math/Vector2.h"

#include <string>

namespace engine {
class Material;
class Prefab;
class TypeRegistry;
} // namespace engine
class SimpleAudioEvent;
class StringVariable;

// One kind of enemy: its health, contact and melee damage, knock-back and death effects.
class EnemyDataSO : public engine::DataAsset {
public:
    bool BossEnemy = false;        // its death also raises the boss-death event
    bool ExecuteKnockback = false; // knock-backs are accepted only when set
    bool OverrideWeaponDeathExplosion = false;
    int MaxHealth = 3; // any difficulty but "easy"
    int MaxHealthEasyMode = 3;
    StringVariable* DifficultySetting = nullptr; // "hard" selects HardModeDamage
    int Damage = 1;
    int HardModeDamage = 1;
    engine::Material* DeathImpactMaterial = nullptr; // flashed when hit, when set
    engine::Vector2 KnockBackVelocity{80, 120};
    SimpleAudioEvent* ExplosionAudio = nullptr;
    engine::Prefab* DeathExplosionPrefab = nullptr;
    std::string DeathExplosionPrefabName;
    engine::Prefab* DeathExplosionParticlesPrefab = nullptr; // only tested for presence
    std::string DeathExplosionParticlesPrefabName;
    bool DeathExplosionShake = false;
    float DeathExplosionShakeIntensity = 0;
    float DeathExplosionShakeFrequency = 0;
    float DeathExplosionShakeTimer = 0;

    static void Reflect(engine::TypeRegistry& registry);
};
