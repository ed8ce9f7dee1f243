/*
 * Turns the spawn data's prefab into pooled bullets launched in different shapes. The forward,
 * direction and multi-point shots share SetUpBullet and, unless aimed, push the body with a force;
 * the single shot lets the bullet launch itself; fans and rings go through Radiate, which sets a
 * velocity. Update and SpawnBulletFromAnimation share a cooldown flag that limits how often the
 * attack animation starts. The shot methods do not look at that flag, so a direct call fires at
 * once.
 */
#include "enemies/spawners/AgentSpawnProjectile.h"

#include "core/audio/SimpleAudioEvent.h"
#include "core/data/BulletDataSO.h"
#include "core/data/SpawnObjectDataSO.h"
#include "core/utils/Utils.h"
#include "enemies/SceneLookups.h"
#include "enemies/spawners/BulletPatterns.h"
#include "enemies/spawners/PooledBullet.h"
#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "hero/projectiles/Bullet.h"
#include "hero/projectiles/HomingMissle.h"
#include "world/motion/BounceBehavior.h"

#include <array>

void AgentSpawnProjectile::Awake() { _animator = GetComponent<engine::Animator>(); }

void AgentSpawnProjectile::Start() {
    // A spawner placed from a prefab cannot name the hero: it aims at the hero unless told otherwise.
    if (targetTransform) return;
    // When no hero is found the target stays empty: multi-point shots then use the data's
    // direction, and SpawnBulletProjectile takes its own spawn point as the target.
    if (engine::GameObject* hero = FindHeroObject(runtime())) targetTransform = &hero->transform();
}

void AgentSpawnProjectile::Update() {
    // The clock runs only after a spawn has been used up, so the interval counts from the last
    // animation start. With an interval of 2 the timer must pass 2, and the reset to 0 drops the
    // overshoot.
    if (_canSpawn || !spawnObjectData) return;
    _timer += engine::Time::deltaTime();
    if (_timer <= spawnObjectData->SpawnIntervalTime) return;
    _timer = 0.0f;
    _canSpawn = true;
}

void AgentSpawnProjectile::SpawnBulletFromAnimation(int animState) {
    if (!_canSpawn) return;
    // Spent even when there is no animator to start.
    _canSpawn = false;
    if (_animator) _animator->SetInteger("AnimState", animState);
}

Bullet* AgentSpawnProjectile::SetUpBullet(const engine::Transform& point, const char* missingLine) {
    if (!spawnObjectData || !spawnObjectData->SpawnObject) {
        engine::Log::Error(missingLine);
        return nullptr;
    }
    engine::Vector3 at = point.position();
    // The bullet starts 4 units under the point and on the z = 0 plane: a point at (3, 10, 2)
    // gives (3, 6, 0).
    Bullet* bullet = TakePooledBullet(spawnObjectData->SpawnObject, {at.x, at.y - 4.0f, 0.0f});
    if (!bullet) return nullptr;
    _bullet = bullet;
    // Without a bounce material the collider keeps the one it came with, while the bounce count
    // below is overwritten even when it is 0.
    if (bounceMaterial && bullet->BodyCircleCollider()) bullet->BodyCircleCollider()->SetSharedMaterial(bounceMaterial);
    if (auto* bounce = bullet->GetComponent<BounceBehavior>()) bounce->SetBounces(bounces);
    return bullet;
}

void AgentSpawnProjectile::Push(Bullet& bullet, engine::Vector2 direction) {
    if (engine::Rigidbody2D* body = bullet.RigidBody()) body->AddForce(direction * spawnforce);
}

void AgentSpawnProjectile::PlaySpawnSound() {
    // The flag starts false and follows visibility, so an off-screen spawner is silent here.
    // PlayShotSound has no such check and takes its sound from the bullet's own data.
    if (_playSoundEffect && spawnObjectData && spawnObjectData->SoundEffect && audioSource)
        spawnObjectData->SoundEffect->Play(audioSource.Get());
}

void AgentSpawnProjectile::PlayShotSound(Bullet& bullet) {
    BulletDataSO* data = bullet.BulletData();
    if (data && data->ShotAudioEvent && audioSource) data->ShotAudioEvent->Play(audioSource.Get());
}

void AgentSpawnProjectile::SpawnProjectile() {
    Bullet* bullet = SetUpBullet(SpawnPoint(), "-- Bullet Projectile Not Found : AgentSpawnProjectile --");
    if (!bullet) return;
    // A zero or negative x scale counts as facing left.
    Push(*bullet, {transform().localScale().x > 0.0f ? 1.0f : -1.0f, 0.0f});
    PlaySpawnSound();
}

// Besides returning the push direction it turns the bullet to match, with +x as the unrotated
// heading. The spawn data is read unchecked, so call this only after SetUpBullet has returned a
// bullet.
engine::Vector2 AgentSpawnProjectile::DataDirection(Bullet& bullet) const {
    switch (spawnObjectData->SpawnDirection) {
    case SpawnObjectDirection::up:
        bullet.transform().SetEulerAngles({0.0f, 0.0f, 90.0f});
        return {0.0f, 1.0f};
    case SpawnObjectDirection::down:
        bullet.transform().SetEulerAngles({0.0f, 0.0f, -90.0f});
        return {0.0f, -1.0f};
    case SpawnObjectDirection::left:
        bullet.transform().SetEulerAngles({0.0f, 0.0f, 180.0f});
        return {-1.0f, 0.0f};
    case SpawnObjectDirection::right:
        break;
    }
    bullet.transform().SetEulerAngles({});
    return {1.0f, 0.0f};
}

void AgentSpawnProjectile::SpawnDirectionBasedProjectile() {
    Bullet* bullet = SetUpBullet(SpawnPoint(), "-- Projectile Not Found : AgentSpawnProjectile --");
    if (!bullet) return;
    Push(*bullet, DataDirection(*bullet));
    PlaySpawnSound();
}

void AgentSpawnProjectile::SpawnMultipleProjectiles(bool shootTarget) {
    for (const auto& point : projectilePointTransforms) {
        if (!point) continue;
        Bullet* bullet = SetUpBullet(*point, "-- Projectile Not Found : AgentSpawnProjectile --");
        // The points share one prefab, so when a bullet cannot be had the remaining points are
        // given up too, whereas an empty point is merely skipped.
        if (!bullet) return;
        if (shootTarget && targetTransform)
            bullet->FireAtTarget(targetTransform->position());
        else
            Push(*bullet, DataDirection(*bullet));
        PlaySpawnSound();
    }
}

void AgentSpawnProjectile::SpawnBulletProjectile() {
    if (!spawnObjectData || !spawnObjectData->SpawnObject) return;
    // Placed at the point itself, without the 4-unit drop of SetUpBullet.
    Bullet* bullet = TakePooledBullet(spawnObjectData->SpawnObject, SpawnPoint().position());
    if (!bullet) return;
    _bullet = bullet;
    PlayShotSound(*bullet);
    engine::Vector3 target = targetTransform ? targetTransform->position() : SpawnPoint().position();
    // Aiming wins when both shootAtTarget and homingMissle are set.
    if (shootAtTarget) {
        bullet->FireAtTarget(target);
        return;
    }
    if (!homingMissle) {
        bullet->Fire();
        return;
    }
    bullet->SetHomingBulletDirection(target);
    HomingMissle* missile = bullet->GetHomingMissle();
    // The missile is either one the bullet refers to or the bullet object itself, so both are
    // tried.
    if (!missile) missile = dynamic_cast<HomingMissle*>(bullet);
    if (!missile) {
        engine::Log::Error("-- Homing Missle is null --");
        return;
    }
    // The missile drops its listeners when it starts a flight, so each missile reports once.
    missile->InitializeHomingMissle();
    // Must follow InitializeHomingMissle, or this listener would be dropped with the old ones.
    missile->OnHomingMissleDestroyed.AddListener(this, [this] { OnProjectileDestroyed.Invoke(); });
}

Bullet* AgentSpawnProjectile::Radiate(engine::Vector3 at, float degrees, float reach) {
    engine::Vector2 direction = bullet_patterns::Direction(degrees);
    engine::Vector2 aim = at.xy() + direction * reach;
    Bullet* bullet = TakePooledBullet(spawnObjectData->SpawnObject, {at.x, at.y, 0.0f});
    if (!bullet) return nullptr;
    _bullet = bullet;
    if (engine::Rigidbody2D* body = bullet->RigidBody()) body->SetVelocity(direction * moveSpeed);
    // The reach only scales the vector whose angle turns the bullet, so any positive value gives
    // the same rotation; the speed comes from moveSpeed. At 90 degrees and moveSpeed 5 the
    // velocity is about (5, 0).
    engine::Vector3 toAim{aim.x - at.x, aim.y - at.y, 0.0f};
    bullet->transform().SetEulerAngles({0.0f, 0.0f, Utils::GetAngleFromVectorFloat(toAim)});
    PlayShotSound(*bullet);
    return bullet;
}

void AgentSpawnProjectile::SpawnRangedBulletProjectiles(engine::Transform* direction) {
    if (!spawnObjectData || !spawnObjectData->SpawnObject || bulletAmount <= 0) return;
    // A positive x scale mirrors the angles: 90 degrees becomes -90, which points to -x. A null
    // transform leaves them unmirrored.
    float facing = direction && direction->localScale().x > 0.0f ? -1.0f : 1.0f;
    float start = startAngle, end = endAngle;
    if (!multiAngles.empty()) {
        // The index lives across calls, so with two entries the volleys use 0, 1, 0 and so on.
        // Checking the bound before use also covers a list that has become shorter.
        if (_bulletIteration >= static_cast<int>(multiAngles.size())) _bulletIteration = 0;
        start = multiAngles[static_cast<std::size_t>(_bulletIteration)].x;
        end = multiAngles[static_cast<std::size_t>(_bulletIteration)].y;
        ++_bulletIteration;
    }
    // Drawn once per volley, so the spacing stays even: from 90 to 270 with 3 bullets, an offset
    // of 30 makes the step 70 instead of 60.
    float offset = engine::Random::Range(randomOffsetStart, randomOffsetEnd);
    // Caps a volley at 64 bullets, whatever bulletAmount says.
    std::array<float, 64> angles{};
    int count = bullet_patterns::FanAngles(start, end, offset, bulletAmount, facing, angles);
    engine::Vector3 at = SpawnPoint().position();
    for (int i = 0; i < count; ++i) {
        Bullet* bullet = Radiate(at, angles[static_cast<std::size_t>(i)], 1.0f);
        if (bullet) bullet->SetStartPosition(transform().position().xy());
    }
}

void AgentSpawnProjectile::SpawnSpiralBulletProjectiles() {
    if (!spawnObjectData || !spawnObjectData->SpawnObject || bulletAmount <= 0) return;
    std::array<float, 360> angles{};
    int count = bullet_patterns::RingAngles(bulletAmount, angles);
    engine::Vector3 at = SpawnPoint().position();
    // The bullets start together at the spawn point; radius goes in as the reach and does not move
    // them outward.
    for (int i = 0; i < count; ++i) Radiate(at, angles[static_cast<std::size_t>(i)], radius);
}

// The registry gets these strings, not the C++ names, so a renamed member can keep its string.
// Running state such as the timer and the volley index is left out.
void AgentSpawnProjectile::Reflect(engine::TypeRegistry& registry) {
    registry.Add<AgentSpawnProjectile, engine::Behaviour>("AgentSpawnProjectile")
        .Field("spawnObjectData", &AgentSpawnProjectile::spawnObjectData)
        .Field("bounceMaterial", &AgentSpawnProjectile::bounceMaterial)
        .Field("bounces", &AgentSpawnProjectile::bounces)
        .Field("spawnforce", &AgentSpawnProjectile::spawnforce)
        .Field("shootAtTarget", &AgentSpawnProjectile::shootAtTarget)
        .Field("homingMissle", &AgentSpawnProjectile::homingMissle)
        .Field("projectilePointTransform", &AgentSpawnProjectile::projectilePointTransform)
        .Field("targetTransform", &AgentSpawnProjectile::targetTransform)
        .Field("projectilePointTransforms", &AgentSpawnProjectile::projectilePointTransforms)
        .Field("moveSpeed", &AgentSpawnProjectile::moveSpeed)
        .Field("bulletAmount", &AgentSpawnProjectile::bulletAmount)
        .Field("radius", &AgentSpawnProjectile::radius)
        .Field("startAngle", &AgentSpawnProjectile::startAngle)
        .Field("endAngle", &AgentSpawnProjectile::endAngle)
        .Field("randomOffsetStart", &AgentSpawnProjectile::randomOffsetStart)
        .Field("randomOffsetEnd", &AgentSpawnProjectile::randomOffsetEnd)
        .Field("multiAngles", &AgentSpawnProjectile::multiAngles)
        .Field("audioSource", &AgentSpawnProjectile::audioSource)
        .Field("OnProjectileDestroyed", &AgentSpawnProjectile::OnProjectileDestroyed)
        .Method("SpawnProjectile", &AgentSpawnProjectile::SpawnProjectile)
        .Method("SpawnDirectionBasedProjectile", &AgentSpawnProjectile::SpawnDirectionBasedProjectile)
        .Method("SpawnMultipleProjectiles", &AgentSpawnProjectile::SpawnMultipleProjectiles)
        .Method("SpawnBulletProjectile", &AgentSpawnProjectile::SpawnBulletProjectile)
        .Method("SpawnRangedBulletProjectiles", &AgentSpawnProjectile::SpawnRangedBulletProjectiles)
        .Method("SpawnSpiralBulletProjectiles", &AgentSpawnProjectile::SpawnSpiralBulletProjectiles)
        .Method("SpawnBulletFromAnimation", &AgentSpawnProjectile::SpawnBulletFromAnimation);
}
