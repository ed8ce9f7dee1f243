/*
 * Fires pooled projectiles on one of two paths. StartProjectile makes Update call FireProjectile
 * on a timer, while auto-fire only sets the animator's state and leaves the shot to whoever calls
 * FireProjectile by name. FireProjectile takes a projectile from the pool, places and turns it,
 * writes its velocity, fires it and sets the animator state back. Start must find
 * shootingObjectData, since Update reads it unchecked.
 */
#include "world/hazards/ShootingObject.h"

#include "core/audio/SimpleAudioEvent.h"
#include "core/data/BulletDataSO.h"
#include "core/data/ShootingObjectDataSO.h"
#include "core/pools/PoolManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"
#include "hero/projectiles/Bullet.h"

namespace {
// A shot's velocity with the matching rotation about z; 0 degrees points right.
struct Aim {
    engine::Vector2 velocity;
    float degrees;
};

// Right leaves the switch for the shared return, which also serves a value outside the enum. Up at
// speed 5 gives (0, 5) and 90 degrees.
Aim AimOf(ShootDirection direction, float speed) {
    switch (direction) {
    case ShootDirection::Left:
        return {{-speed, 0.0f}, 180.0f};
    case ShootDirection::Right:
        break;
    case ShootDirection::Up:
        return {{0.0f, speed}, 90.0f};
    case ShootDirection::Down:
        return {{0.0f, -speed}, -90.0f};
    }
    return {{speed, 0.0f}, 0.0f};
}
} // namespace

void ShootingObject::Start() {
    _animator = GetComponent<engine::Animator>();
    if (!shootingObjectData) {
        engine::Log::Error("ShootingObject on '" + gameObject().name() + "': shootingObjectData is not set");
        SetEnabled(false);
        return;
    }
    // With fireInRange set, a stand-alone turret waits for a StartAutoFire call instead.
    if (standAlone && !fireInRange) StartAutoFire();
}

void ShootingObject::StartProjectile() {
    _canFire = true;
    _startFiring = true;
}

void ShootingObject::StopProjectile() {
    _canFire = false;
    _startFiring = false;
    // Clearing the elapsed time makes the next start wait a full RespawnTime before its first
    // shot.
    _timeElapsed = 0.0f;
}

void ShootingObject::StopAutoFire() {
    _startAutoFiring = false;
    _timer = 0.0f;
}

void ShootingObject::Update() {
    const float dt = engine::Time::deltaTime();
    // Nothing is fired here: state 1 is requested each time AutoStartTime is exceeded, and
    // FireProjectile puts the state back to 0.
    if (_startAutoFiring) {
        _timer += dt;
        if (_timer > shootingObjectData->AutoStartTime) {
            _timer = 0.0f;
            if (_animator) _animator->SetInteger("AnimState", 1);
        }
    }
    if (_startFiring) {
        _timer += dt;
        if (_timer > shootingObjectData->AutoStartTime) {
            _startFiring = false;
            _canFire = true;
        }
    }
    if (_canFire) {
        _timeElapsed += dt;
        // The excess is dropped: with a RespawnTime of 1 and frames of 0.4 seconds, shots come
        // every 1.2 seconds.
        if (_timeElapsed > shootingObjectData->RespawnTime) {
            _timeElapsed = 0.0f;
            FireProjectile();
        }
    }
}

void ShootingObject::FireProjectile() {
    ShootingObjectDataSO* data = shootingObjectData;
    // An empty prefab name turns firing off, though the pool is asked by ProjectilePrefab.
    if (!data || data->ProjectilePrefabName.empty()) return;
    PoolManager* pools = PoolManager::singleton.Get();
    Bullet* bullet =
        pools ? pools->ReuseComponent<Bullet>(data->ProjectilePrefab, {}, engine::Quaternion::identity()) : nullptr;
    if (!bullet) return;
    _projectile = bullet;
    bullet->gameObject().SetActive(true);
    // A shootPoint overrides the data's offset. Without one, a turret at (3, 2) with FirePosition
    // (0.5, 1) fires from (3.5, 3); z is set to 0 either way.
    const engine::Vector3 at =
        shootPoint ? shootPoint->position()
                   : transform().position() + engine::Vector3{data->FirePosition.x, data->FirePosition.y, 0.0f};
    bullet->transform().SetPosition({at.x, at.y, 0.0f});
    const Aim aim = AimOf(shootDirection, data->Speed);
    bullet->transform().SetEulerAngles({0.0f, 0.0f, aim.degrees});
    // The velocity lives in the projectile kind's shared asset: every turret firing it sees the last one written.
    if (BulletDataSO* shot = bullet->BulletData()) shot->BulletVelocity = aim.velocity;
    // Fired only after position, rotation and velocity are set, so that the shot leaves with this
    // turret's aim.
    bullet->Fire();
    if (data->ProjectileAudioEvent && audioSource) data->ProjectileAudioEvent->Play(audioSource.Get());
    if (_animator) _animator->SetInteger("AnimState", 0);
}

void ShootingObject::Reflect(engine::TypeRegistry& registry) {
    registry.Add<ShootingObject, engine::Behaviour>("ShootingObject")
        .Field("shootingObjectData", &ShootingObject::shootingObjectData)
        .Field("shootDirection", &ShootingObject::shootDirection)
        .Field("standAlone", &ShootingObject::standAlone)
        .Field("fireInRange", &ShootingObject::fireInRange)
        .Field("shootPoint", &ShootingObject::shootPoint)
        .Field("audioSource", &ShootingObject::audioSource)
        .Method("StartProjectile", &ShootingObject::StartProjectile)
        .Method("StopProjectile", &ShootingObject::StopProjectile)
        .Method("StartAutoFire", &ShootingObject::StartAutoFire)
        .Method("StopAutoFire", &ShootingObject::StopAutoFire)
        .Method("FireProjectile", &ShootingObject::FireProjectile);
}
