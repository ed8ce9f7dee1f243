#pragma once

#include "core/interfaces/IExplodable.h"
#include "core/pools/IPoolable.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/physics/RaycastHit2D.h"

#include <array>
#include <string>

namespace engine {
class Animator;
class AudioSource;
class CapsuleCollider2D;
class CircleCollider2D;
class Collider2D;
class GameObject;
class Light2D;
class Rigidbody2D;
class TypeRegistry;
} // namespace engine
class BulletDataSO;
class GameEvent;
class GameManagerDataSO;
class HomingMissle;

// The projectile of enemies, turrets, traps and the aimed gun. Whoever fires it takes it from a
// pool, places it, sets IsInitialized and starts it with Fire, FireAtTarget or a homing start; the
// data asset decides its flight, damage, bounces and impact, and RemoveBullet gives it back.
class Bullet : public engine::Behaviour, public IPoolable, public IExplodable {
public:
    GameManagerDataSO* gameData = nullptr;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Rigidbody2D> rigidBody;
    engine::Ref<engine::CircleCollider2D> circleCollider;
    engine::Ref<engine::CapsuleCollider2D> capsuleCollider;
    engine::Ref<HomingMissle> homingMissle;
    engine::Ref<engine::Light2D> lightSource;
    bool resetBulletPosition = true;
    bool bossBullet = false;
    bool explodeOnPlayerImpact = true;
    bool playMovingSoundEffect = false;
    bool selfExplode = false;
    std::string playerImpactExplosionName;
    // Set by whoever made it outside a pool (the aimed gun): removal destroys it.
    bool destroyOnRemove = false;
    GameEvent* OnBulletDestroyed = nullptr;
    GameEvent* OnPlayerImpact = nullptr;
    engine::Event<> OnHomingMissleDestroyed;
    engine::Event<> OnBulletDestroyedEvent;

    virtual BulletDataSO* BulletData() const { return _bulletData; }
    virtual void SetBulletData(BulletDataSO* data) { _bulletData = data; }
    virtual bool IsInitialized() const { return isInitialized; }
    virtual void SetIsInitialized(bool value) { isInitialized = value; }
    virtual engine::Vector2 StartPosition() const { return startPosition; }
    virtual void SetStartPosition(engine::Vector2 value) { startPosition = value; }
    virtual bool RotateBulletAngle() const { return _rotateBulletAngle; }
    virtual void SetRotateBulletAngle(bool value) { _rotateBulletAngle = value; }
    engine::Rigidbody2D* RigidBody() const { return rigidBody.Get(); }
    engine::CircleCollider2D* BodyCircleCollider() const { return circleCollider.Get(); }
    engine::CapsuleCollider2D* BodyCapsuleCollider() const { return capsuleCollider.Get(); }
    HomingMissle* GetHomingMissle() const { return homingMissle.Get(); }
    // Bounces left before the next one removes it.
    int BouncesLeft() const { return _bounces; }

    // Starts the flight along the data's velocity, its x mirrored by the horizontal scale.
    void Fire();
    // Starts the flight toward target at BulletSpeed, turned to face it.
    void FireAtTarget(engine::Vector3 target);
    // Only the turn toward target.
    void SetHomingBulletDirection(engine::Vector3 target);
    // A push along the projectile's own right axis, for shots that arc under gravity.
    void FireArchedBullet();
    // Moves the projectile onto its data's collision layer (Start does it too, for one not pooled).
    void UseCollisionLayer();

    virtual void RemoveBullet();
    void Poolable() override;
    void Explodable() override;
    virtual void Explode();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    static void Reflect(engine::TypeRegistry& registry);

protected:
    engine::Vector2 startPosition;
    bool isInitialized = false;
    float velX = 0.0f; // horizontal velocity of the last physics step

    // The touched collider stands for its object, else its body's (FindOnTouched).
    void Contact(engine::Collider2D& touched);
    void HitObstacle(engine::Collider2D& touched);
    void Bounce(engine::Collider2D& touched);
    void PlayMovementSound();
    // Pooled when the data names a template, destroyed otherwise.
    void PoolOrDestroy();
    void ResetBullet(bool disabling);
    int Damage() const;
    // The first thing along the right axis other than the projectile itself.
    const engine::RaycastHit2D* RayAhead();
    void PlaceEffect(const std::string& tag, engine::Vector3 position) const;

private:
    BulletDataSO* _bulletData = nullptr;
    int _bounces = 3;
    float _bounceVerticalThrust = 0.3f;
    engine::Quaternion _originalRotation;
    bool _playMovingSoundEffect = false;
    bool _rotateBulletAngle = false;
    std::array<engine::RaycastHit2D, 4> _rayHits{};
};
