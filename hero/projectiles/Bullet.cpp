/*
 * Flies a projectile and turns what it touches into damage, impact effects, knock-back and
 * removal. Enabling resets the per-flight state, so placement comes before activation, and marking
 * it initialized and launching it come after. Both trigger and collision callbacks go through
 * Contact, which either bounces the projectile or ends its flight. RemoveBullet announces the end
 * and then deactivates or destroys the object; deactivation resets it again for the next use.
 */
#include "hero/projectiles/Bullet.h"

#include "core/audio/SimpleAudioEvent.h"
#include "core/camera/CameraNoiseShake.h"
#include "core/data/BulletDataSO.h"
#include "core/data/GameManagerDataSO.h"
#include "core/events/GameEvent.h"
#include "core/interfaces/FindOnTouched.h"
#include "core/interfaces/IHittable.h"
#include "core/interfaces/IKnockBackAgent.h"
#include "core/interfaces/IKnockBackObstacle.h"
#include "core/pools/Pool.h"
#include "core/utils/Utils.h"
#include "core/values/StringVariable.h"
#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Light2D.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "hero/projectiles/HomingMissle.h"

void Bullet::Awake() {
    if (!rigidBody) rigidBody = GetComponent<engine::Rigidbody2D>();
    if (gameData && !gameData->BulletLighting && lightSource) lightSource->SetEnabled(false);
    // ResetBullet restores this rotation on enabling and disabling, which undoes the turns made by
    // aiming and bouncing.
    _originalRotation = transform().rotation();
    if (_bulletData && _bulletData->Bounce) _bounces = _bulletData->TotalBounces;
}

void Bullet::Start() {
    startPosition = transform().position();
    UseCollisionLayer();
}

// A negative index means the name matched no layer; the object then keeps the layer it has.
void Bullet::UseCollisionLayer() {
    if (!_bulletData) return;
    int layer = runtime().project.NameToLayer(NameOf(_bulletData->CollisionLayer));
    if (layer >= 0) gameObject().SetLayer(layer);
}

// Keeps the horizontal speed from before the contact: by the time a collision is reported the
// solver may have changed the body's velocity, and HitObstacle needs the direction of flight.
void Bullet::FixedUpdate() {
    if (rigidBody) velX = rigidBody->velocity().x;
}

void Bullet::Update() {
    if (!_bulletData) return;
    // Range is the straight-line distance from startPosition, not the path flown, and counts only
    // once the projectile is marked initialized. An AttackRange of zero or less means no limit.
    if (isInitialized && _bulletData->AttackRange > 0.0f &&
        engine::Vector2::Distance(startPosition, transform().position()) >= _bulletData->AttackRange) {
        // A self-exploding projectile is stopped and switched to animation state 1 but stays
        // active here; its removal has to come from another call, such as the registered
        // RemoveBullet or Explode.
        if (selfExplode && animator) {
            if (rigidBody) rigidBody->SetVelocity({});
            animator->SetInteger("AnimState", 1);
        } else {
            RemoveBullet();
        }
    }
    if (playMovingSoundEffect) PlayMovementSound();
}

// Waits for the first frame with a non-zero velocity. The latch is set before the audio checks, so
// a projectile without a source or sound tries once per flight; ResetBullet clears it. Update has
// already made sure that _bulletData is set.
void Bullet::PlayMovementSound() {
    if (_playMovingSoundEffect || !rigidBody) return;
    engine::Vector2 v = rigidBody->velocity();
    if (v.x == 0.0f && v.y == 0.0f) return;
    _playMovingSoundEffect = true;
    if (!audioSource || !_bulletData->ShotMovingAudioEvent) return;
    _bulletData->ShotMovingAudioEvent->Play(audioSource.Get());
    audioSource->SetLoop(true);
}

// The range is measured from here. A BulletVelocity of (8, 2) with a horizontal scale of -1 gives
// (-8, 2); a scale of 2 would also double the horizontal speed to 16.
void Bullet::Fire() {
    startPosition = transform().position();
    if (!_bulletData || !rigidBody) return;
    rigidBody->SetVelocity({_bulletData->BulletVelocity.x * transform().localScale().x, _bulletData->BulletVelocity.y});
}

void Bullet::FireAtTarget(engine::Vector3 target) {
    startPosition = transform().position();
    engine::Vector3 toTarget = target - transform().position();
    // Normalizing makes the speed independent of distance: a target offset by (3, 4) with
    // BulletSpeed 10 gives (6, 8).
    if (_bulletData && rigidBody) rigidBody->SetVelocity(toTarget.normalized() * _bulletData->BulletSpeed);
    SetHomingBulletDirection(target);
}

void Bullet::SetHomingBulletDirection(engine::Vector3 target) {
    float angle = Utils::GetAngleFromVectorFloat(target - transform().position());
    transform().SetEulerAngles({0.0f, 0.0f, angle});
}

// The impulse adds to the velocity the body already has and is divided by its mass: 10 on a mass
// of 2 changes the speed by 5. Unlike Fire, this leaves startPosition alone, so the range counts
// from the last reset or SetStartPosition.
void Bullet::FireArchedBullet() {
    // A body turned only about z has no forward component in the plane: the push goes along its right.
    if (_bulletData && rigidBody)
        rigidBody->AddForce(engine::Vector2(transform().right()) * _bulletData->BulletVelocity.x,
                            engine::ForceMode2D::Impulse);
    _rotateBulletAngle = true;
}

void Bullet::OnTriggerEnter2D(engine::Collider2D& other) { Contact(other); }

void Bullet::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.collider) Contact(*collision.collider);
}

// A target that is invincible or already hit takes no damage and causes no impact effect, yet
// still uses up the projectile. Bouncing applies only to things that can't be hit.
void Bullet::Contact(engine::Collider2D& touched) {
    if (!gameObject().activeInHierarchy()) return; // already removed by an earlier contact of this step
    auto* hittable = FindOnTouched<IHittable>(touched);
    if (!hittable) {
        if (_bulletData && _bulletData->Bounce) {
            Bounce(touched);
            return;
        }
        HitObstacle(touched);
    } else if (!hittable->IsInvincible() && !hittable->IsHit()) {
        hittable->GetHit(&gameObject(), Damage(), {});
        HitObstacle(touched);
    }
    // The hit or the impact event may already have removed the projectile through a listener;
    // going on would raise the removal events twice.
    if (!gameObject().activeInHierarchy()) return;
    // With explodeOnPlayerImpact off, the projectile survives touching the player, though damage
    // and knock-back have been applied.
    if (touched.gameObject().CompareTag("Player") && !explodeOnPlayerImpact) return;
    RemoveBullet();
}

void Bullet::Bounce(engine::Collider2D& touched) {
    if (rigidBody) {
        rigidBody->SetGravityScale(60.0f);
        rigidBody->AddForce({0.0f, _bounceVerticalThrust});
    }
    float spin = engine::Random::Range(5.0f, 80.0f) * engine::Time::realtimeSinceStartup();
    transform().Rotate({0.0f, 0.0f, spin});
    HitObstacle(touched);
    // The count is tested before the decrement: with TotalBounces 3 the calls see 3, 2 and 1, and
    // the third removes the projectile. A total of 0 or 1 removes it at the first bounce.
    int before = _bounces--;
    if (before <= 1) RemoveBullet();
}

int Bullet::Damage() const {
    if (!_bulletData) return 0;
    bool hard = _bulletData->DifficultySetting && _bulletData->DifficultySetting->Value == "hard";
    return hard ? _bulletData->HardModeDamage : _bulletData->Damage;
}

// The ray starts inside the projectile, so its own collider can be among the hits and is skipped.
// The result points into _rayHits and holds only until the next call.
const engine::RaycastHit2D* Bullet::RayAhead() {
    engine::Vector2 origin = transform().position();
    engine::Vector2 direction = transform().right();
    int count = engine::Physics2D::RaycastNonAlloc(origin, direction, _rayHits);
    for (int i = 0; i < count; ++i) {
        engine::Collider2D* collider = _rayHits[static_cast<std::size_t>(i)].colliderPtr();
        if (collider && &collider->gameObject() != &gameObject()) return &_rayHits[static_cast<std::size_t>(i)];
    }
    return nullptr;
}

void Bullet::PlaceEffect(const std::string& tag, engine::Vector3 position) const {
    Pool* pool = Pool::singleton.Get();
    engine::GameObject* effect = pool ? pool->Get(tag) : nullptr;
    if (!effect) return;
    // Position comes before activation, so whatever the effect does on enabling already sees the
    // right place.
    effect->transform().SetPosition(position);
    effect->SetActive(true);
}

void Bullet::HitObstacle(engine::Collider2D& touched) {
    const engine::GameObject& other = touched.gameObject();
    bool player = other.CompareTag("Player");
    // Raised before the ray check, so listeners hear of a player impact even when nothing lies
    // ahead.
    if (player && OnPlayerImpact) OnPlayerImpact->Raise();
    const engine::RaycastHit2D* hit = RayAhead();
    // Without a hit ahead, or without data, there is neither an effect nor a knock-back.
    if (!hit || !_bulletData) return;
    // A boss projectile touching the player uses only its own explosion, placed at the ray's hit
    // point; if that is unnamed or switched off, the obstacle effect does not replace it.
    if (bossBullet && player) {
        if (!playerImpactExplosionName.empty() && explodeOnPlayerImpact)
            PlaceEffect(playerImpactExplosionName, hit->point);
    } else if (!_bulletData->ObstacleImpactPrefabName.empty()) {
        PlaceEffect(_bulletData->ObstacleImpactPrefabName, transform().position());
    }
    if (other.CompareTag("Breakable")) {
        engine::Vector2 right = transform().right();
        // An unrotated projectile mirrored by scale still has (1, 0) as its right axis; with velX
        // at -12 the push becomes (-1, 0). A velX of zero also takes the negated axis.
        engine::Vector2 direction = velX > 0.0f ? right : engine::Vector2{-right.x, -right.y};
        if (auto* obstacle = FindOnTouched<IKnockBackObstacle>(touched))
            obstacle->KnockBackObstacle(direction, _bulletData->KnockBackPower);
    } else if (player) {
        if (auto* agent = FindOnTouched<IKnockBackAgent>(touched))
            agent->KnockBackAgent(_bulletData->KnockBackVelocity, &gameObject());
    }
}

void Bullet::RemoveBullet() {
    // Listeners are told while the object is still active and its flight state intact, since
    // PoolOrDestroy may reset both.
    if (OnBulletDestroyed) OnBulletDestroyed->Raise();
    OnBulletDestroyedEvent.Invoke();
    if (_bulletData && _bulletData->BulletType == ::BulletType::HomingMissle) {
        // RaiseDestroyedOnce keeps the homing event to one per flight, whichever way the flight
        // ended.
        if (auto* homing = dynamic_cast<HomingMissle*>(this)) homing->RaiseDestroyedOnce();
        if (animator) {
            // A pooled missile would otherwise start its next flight in the kill animation.
            animator->Rebind();
            animator->SetInteger("AnimState", 0);
        }
    }
    if (_bulletData && _bulletData->ExplosionShake)
        CameraNoiseShake::ShakeCamera(_bulletData->ExplosionShakeIntensity, _bulletData->ExplosionShakeFrequency,
                                      _bulletData->ExplosionShakeTimer);
    PoolOrDestroy();
}

void Bullet::PoolOrDestroy() {
    // destroyOnRemove wins over the template: a projectile made outside a pool is destroyed even
    // if its data names a prefab.
    if (_bulletData && _bulletData->BulletPrefab && !destroyOnRemove)
        Poolable();
    else
        runtime().Destroy(&gameObject());
}

void Bullet::Poolable() { gameObject().SetActive(false); }

void Bullet::Explodable() {
    if (_bulletData && !_bulletData->ObstacleImpactPrefabName.empty())
        PlaceEffect(_bulletData->ObstacleImpactPrefabName, transform().position());
}

// Ends the projectile with its impact effect but without the removal events and camera shake of
// RemoveBullet.
void Bullet::Explode() {
    Explodable();
    PoolOrDestroy();
}

void Bullet::OnEnable() { ResetBullet(false); }

void Bullet::OnDisable() { ResetBullet(true); }

void Bullet::ResetBullet(bool disabling) {
    // Refilled here as well as in Awake, because a reused projectile may have spent its bounces
    // and its data may have been set after Awake.
    if (_bulletData) _bounces = _bulletData->TotalBounces;
    if (rigidBody) {
        if (rigidBody->bodyType() == engine::RigidbodyType2D::Dynamic) rigidBody->SetVelocity({});
        rigidBody->SetAngularVelocity(0.0f);
    }
    transform().SetRotation(_originalRotation);
    // The pool places a projectile before handing it out, so only a returned one goes back to the origin.
    if (disabling) {
        transform().SetLocalPosition({});
        transform().SetPosition({});
    }
    // Runs after the move above: on enabling it records the place the pool chose, on disabling the
    // origin.
    if (resetBulletPosition) startPosition = transform().position();
    _playMovingSoundEffect = false;
    // Cleared on enabling too, so a flag set before activation is lost and the range check stays
    // off until it is set again.
    isInitialized = false;
    _rotateBulletAngle = false;
    if (disabling && audioSource) audioSource->SetLoop(false);
}

// Members are registered under the quoted names, so renaming one in C++ leaves its registered name
// unchanged. destroyOnRemove is not registered and has to be set from code.
void Bullet::Reflect(engine::TypeRegistry& registry) {
    registry.Add<Bullet, engine::Behaviour>("Bullet")
        .Field("gameData", &Bullet::gameData)
        .Field("_bulletData", &Bullet::_bulletData)
        .Field("audioSource", &Bullet::audioSource)
        .Field("animator", &Bullet::animator)
        .Field("rigidBody", &Bullet::rigidBody)
        .Field("circleCollider", &Bullet::circleCollider)
        .Field("capsuleCollider", &Bullet::capsuleCollider)
        .Field("homingMissle", &Bullet::homingMissle)
        .Field("lightSource", &Bullet::lightSource)
        .Field("resetBulletPosition", &Bullet::resetBulletPosition)
        .Field("bossBullet", &Bullet::bossBullet)
        .Field("explodeOnPlayerImpact", &Bullet::explodeOnPlayerImpact)
        .Field("playMovingSoundEffect", &Bullet::playMovingSoundEffect)
        .Field("selfExplode", &Bullet::selfExplode)
        .Field("playerImpactExplosionName", &Bullet::playerImpactExplosionName)
        .Field("OnBulletDestroyed", &Bullet::OnBulletDestroyed)
        .Field("OnPlayerImpact", &Bullet::OnPlayerImpact)
        .Field("OnHomingMissleDestroyed", &Bullet::OnHomingMissleDestroyed)
        .Field("OnBulletDestroyedEvent", &Bullet::OnBulletDestroyedEvent)
        .Method("SetIsInitialized", &Bullet::SetIsInitialized)
        .Method("Fire", &Bullet::Fire)
        .Method("FireArchedBullet", &Bullet::FireArchedBullet)
        .Method("RemoveBullet", &Bullet::RemoveBullet)
        .Method("Explode", &Bullet::Explode);
}
