#pragma once

#include "core/interfaces/IBreakable.h"
#include "core/pools/IPoolable.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"
#include "hero/weapons/IThrowableWeapon.h"

#include <array>

namespace engine {
class AudioSource;
class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;
class TypeRegistry;
} // namespace engine

// A projectile the hero's ranged weapons throw (knives, fireballs): it flies on its own body,
// damages the first hittable it touches, bounces off guards and, when its weapon allows, off
// walls, pushes what can be pushed, and goes back to its pool when it hits, has flown its range,
// has used its bounces, or after 10 s.
class ThrowableWeapon : public engine::Behaviour, public IThrowableWeapon, public IBreakable, public IPoolable {
public:
    engine::Vector2 startPosition;
    engine::Vector2 movementDirection;
    bool isInitialized = false;
    engine::Ref<engine::Rigidbody2D> rb2d;
    engine::Ref<engine::Transform> spriteTransform;
    engine::Vector2 center;
    float radius = 1.0f;
    engine::Color gizmoColor{1, 0, 0, 1};
    engine::LayerMask layerMask;

    WeaponSystem::RangeWeaponData* Data() const { return _data; }
    int BouncesLeft() const { return _currentBounce; }

    void Initialize(WeaponSystem::RangeWeaponData* weaponData, engine::Vector3 direction, engine::LayerMask mask,
                    WeaponRangedAttackType attackType) override;
    void BreakObject() override;
    void Poolable() override;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    void Contact(engine::GameObject& other, bool collision);
    void Bounce(engine::GameObject& other, bool collision);
    void Impact(engine::GameObject& other, bool collision);
    void RemoveBullet();
    void ResetProjectile();
    const engine::RaycastHit2D* RayAhead();
    void PlaceImpact();

    WeaponSystem::RangeWeaponData* _data = nullptr;
    float velX = 0.0f;
    engine::Quaternion startRotation;
    int _currentBounce = 0;
    float _removeBulletRoutineWait = 10.0f;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::AudioSource> _externalAudioSource;
    bool _removeBullet = false;
    float _timer = 0.0f;
    std::array<engine::RaycastHit2D, 4> _rayHits{};
};
