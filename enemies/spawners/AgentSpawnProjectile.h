#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class Animator;
class AudioSource;
class PhysicsMaterial2D;
class TypeRegistry;
} // namespace engine
class Bullet;
class SpawnObjectDataSO;

// Pooled bullets in the patterns enemies use: forward, along the data's direction, from several
// points, one aimed or homing, a fan of angles and a full ring. The shots themselves are bound in
// the scene, mostly to animation events; SpawnBulletFromAnimation starts that animation no more
// often than the data's interval.
class AgentSpawnProjectile : public engine::Behaviour {
public:
    SpawnObjectDataSO* spawnObjectData = nullptr;
    engine::PhysicsMaterial2D* bounceMaterial = nullptr;
    int bounces = 0;
    float spawnforce = 0.0f;
    bool shootAtTarget = false;
    bool homingMissle = false;
    engine::Ref<engine::Transform> projectilePointTransform;
    engine::Ref<engine::Transform> targetTransform; // the hero when left unset
    std::vector<engine::Ref<engine::Transform>> projectilePointTransforms;
    float moveSpeed = 5.0f;
    int bulletAmount = 3;
    float radius = 5.0f;
    float startAngle = 90.0f;
    float endAngle = 270.0f;
    float randomOffsetStart = 0.0f;
    float randomOffsetEnd = 30.0f;
    std::vector<engine::Vector2> multiAngles; // per volley in turn: start and end angle
    engine::Ref<engine::AudioSource> audioSource;
    engine::Event<> OnProjectileDestroyed;

    bool canSpawn() const { return _canSpawn; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnBecameVisible() override { _playSoundEffect = true; }
    void OnBecameInvisible() override { _playSoundEffect = false; }

    void SpawnProjectile();
    void SpawnDirectionBasedProjectile();
    void SpawnMultipleProjectiles(bool shootTarget);
    void SpawnBulletProjectile();
    void SpawnRangedBulletProjectiles(engine::Transform* direction);
    void SpawnSpiralBulletProjectiles();
    void SpawnBulletFromAnimation(int animState);

    static void Reflect(engine::TypeRegistry& registry);

private:
    // The set-up of the forward, direction and multiple forms: 4 units below the point.
    Bullet* SetUpBullet(const engine::Transform& point, const char* missingLine);
    engine::Vector2 DataDirection(Bullet& bullet) const;
    void Push(Bullet& bullet, engine::Vector2 direction);
    void PlaySpawnSound();
    void PlayShotSound(Bullet& bullet);
    // One bullet of a fan or ring at the spawn point, flying along `degrees`.
    Bullet* Radiate(engine::Vector3 at, float degrees, float reach);
    engine::Transform& SpawnPoint() { return projectilePointTransform ? *projectilePointTransform : transform(); }

    engine::Ref<engine::Animator> _animator;
    engine::Ref<Bullet> _bullet;
    bool _canSpawn = true;
    bool _playSoundEffect = false;
    float _timer = 0.0f;
    int _bulletIteration = 0;
};
