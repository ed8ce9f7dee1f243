#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Animator;
class AudioSource;
class Transform;
class TypeRegistry;
} // namespace engine
class Bullet;
class ShootingObjectDataSO;

enum class ShootDirection { Left = 0, Right = 1, Up = 2, Down = 3 };

// A turret: fires pooled projectiles in one of four directions every RespawnTime seconds once
// started, or, stand-alone, plays its firing animation every AutoStartTime seconds (the
// animation's shot event calls FireProjectile).
class ShootingObject : public engine::Behaviour {
public:
    ShootingObjectDataSO* shootingObjectData = nullptr;
    ShootDirection shootDirection = ShootDirection::Left;
    bool standAlone = false;
    bool fireInRange = false;
    engine::Ref<engine::Transform> shootPoint;
    engine::Ref<engine::AudioSource> audioSource;

    void StartProjectile();
    void StopProjectile();
    void StartAutoFire() { _startAutoFiring = true; }
    void StopAutoFire();
    void FireProjectile();

    bool canFire() const { return _canFire; }
    bool autoFiring() const { return _startAutoFiring; }
    Bullet* lastProjectile() const { return _projectile.Get(); }

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<Bullet> _projectile;
    bool _canFire = false;
    bool _startFiring = false;
    bool _startAutoFiring = false;
    float _timeElapsed = 0.0f;
    float _timer = 0.0f;
};
