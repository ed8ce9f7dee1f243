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
class StringVariable;

// One kind of projectile: read by the projectiles themselves, the enemies and turrets that fire
// them, the hero's gun and enemy body parts. A turret writes its shot velocity into the shared
// asset before each shot.
class BulletDataSO : public engine::DataAsset {
public:
    StringVariable* DifficultySetting = nullptr; // "hard" selects HardModeDamage
    engine::Prefab* BulletPrefab = nullptr;      // set: a removed projectile goes back to its pool
    std::string BulletPrefabName;
    ::BulletType BulletType = ::BulletType::Bullet;
    BulletCollisionLayer CollisionLayer = BulletCollisionLayer::Fluids;
    SimpleAudioEvent* ShotAudioEvent = nullptr;
    SimpleAudioEvent* ShotMovingAudioEvent = nullptr;
    engine::Vector2 BulletVelocity{0, 0};
    float BulletSpeed = 5;
    float HomingSpeed = 150;
    float AttackRange = 100; // above 0: the shot ends this far from where it started
    float TargetRotationSpeed = 200;
    int Damage = 1;
    int HardModeDamage = 1;
    float Friction = 0;
    float ShootDelay = 0;
    bool Bounce = false;
    int TotalBounces = 0;
    bool GoThroughHittable = false;
    bool IsRaycast = false;
    std::string EnemyExplosionPrefabName;
    engine::Prefab* ImpactObstaclePrefab = nullptr;
    std::string ObstacleImpactPrefabName;
    SimpleAudioEvent* ObstacleImpactAudioEvent = nullptr;
    engine::Prefab* ImpactEnemyPrefab = nullptr;
    std::string EnemyImpactPrefabName;
    float KnockBackPower = 5;
    float KnockBackDuration = 0.2f;
    engine::Vector2 KnockBackVelocity{60, 100};
    bool ExplosionShake = false;
    float ExplosionShakeIntensity = 0;
    float ExplosionShakeFrequency = 0;
    float ExplosionShakeTimer = 0;

    static void Reflect(engine::TypeRegistry& registry);
};
