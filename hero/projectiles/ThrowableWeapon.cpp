/*
 * Flies a thrown projectile from Initialize to its removal. Trigger and collision callbacks meet
 * in Contact, which chooses between a bounce and a hit with removal; both paths go through Impact
 * for the effect and the push. Update removes the projectile by age or by distance from
 * startPosition. ResetProjectile runs on enable and on disable, so a reused object starts with
 * full bounces, no motion and normal gravity.
 */
#include "hero/projectiles/ThrowableWeapon.h"

#include "core/audio/SimpleAudioEvent.h"
#include "core/interfaces/IGuardable.h"
#include "core/interfaces/IHittable.h"
#include "core/interfaces/IKnockBack.h"
#include "core/interfaces/IKnockBackAgent.h"
#include "core/interfaces/IKnockBackObstacle.h"
#include "core/pools/Pool.h"
#include "core/utils/Utils.h"
#include "core/values/StringVariable.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "hero/weapons/RangeWeaponData.h"

#include <cmath>

void ThrowableWeapon::Awake() {
    if (!rb2d) rb2d = GetComponent<engine::Rigidbody2D>();
    if (!spriteTransform && transform().childCount() > 0) spriteTransform = transform().GetChild(0);
    _audioSource = GetComponent<engine::AudioSource>();
    startRotation = transform().rotation();
}

void ThrowableWeapon::Start() {
    startPosition = transform().position();
    startRotation = transform().rotation();
    if (_data) _currentBounce = _data->maxBounces;
}

// Call this after the object is enabled: once _data is set, OnEnable zeroes the velocity, so a
// launch made earlier would be lost.
void ThrowableWeapon::Initialize(WeaponSystem::RangeWeaponData* weaponData, engine::Vector3 direction,
                                 engine::LayerMask mask, WeaponRangedAttackType attackType) {
    _data = weaponData;
    movementDirection = direction;
    isInitialized = true;
    if (_data) _currentBounce = _data->maxBounces;
    if (rb2d && _data) {
        // For a spread shot the direction already carries its speed and becomes the velocity as it
        // is. Other attacks scale it: direction (1, 0) with weaponThrowSpeed 50 flies at (50, 0).
        if (attackType == WeaponRangedAttackType::Spread) {
            rb2d->SetVelocity(movementDirection);
        } else {
            rb2d->SetVelocity(movementDirection * _data->weaponThrowSpeed);
            engine::Vector3 scale = transform().localScale();
            // The absolute value comes first because a reused object may still be mirrored from
            // its last throw. A purely vertical direction keeps the present facing.
            if (direction.x > 0.0f) scale.x = std::abs(scale.x);
            if (direction.x < 0.0f) scale.x = -std::abs(scale.x);
            transform().SetLocalScale(scale);
        }
    }
    layerMask = mask;
    // The range is measured from here, so the projectile must already be in its launch place.
    startPosition = transform().position();
}

void ThrowableWeapon::Update() {
    // Sampled each frame so that Impact can tell which way the projectile was flying.
    if (rb2d) velX = rb2d->velocity().x;
    if (_removeBullet) {
        _timer += engine::Time::deltaTime();
        if (_timer > _removeBulletRoutineWait) {
            _removeBullet = false;
            _timer = 0.0f;
            RemoveBullet();
            // Leaves before the range check, which could otherwise remove the same projectile a
            // second time.
            return;
        }
    }
    if (isInitialized && _data &&
        engine::Vector2::Distance(startPosition, transform().position()) >= _data->removeBulletDistance)
        RemoveBullet();
}

void ThrowableWeapon::OnTriggerEnter2D(engine::Collider2D& other) { Contact(other.gameObject(), false); }

void ThrowableWeapon::OnCollisionEnter2D(const engine::Collision2D& collision) { Contact(*collision.gameObject, true); }

void ThrowableWeapon::Contact(engine::GameObject& other, bool collision) {
    if (!gameObject().activeInHierarchy() || !_data) return; // already back in its pool
    if (other.CompareTag("Ignore_Collisions")) return;
    // The guard is asked before the hittable, so a guarding target takes no damage and the
    // projectile bounces even when its weapon does not allow bouncing.
    auto* guard = other.GetComponent<IGuardable>();
    if (guard && guard->GuardActive()) {
        Bounce(other, collision);
        return;
    }
    int damage = _data->weaponDamage;
    if (_data->extraFirePowerPurchased.Variable) {
        // The purchased value is added to the damage as it stands: weaponDamage 10 with 2 bought
        // deals 12. Zero or less adds nothing.
        int bought = Utils::GetRepurchaseIntValue(_data->extraFirePowerPurchased.Value());
        if (bought > 0) damage += bought;
    }
    if (auto* hittable = other.GetComponent<IHittable>()) {
        hittable->GetHit(&gameObject(), damage, {});
        Impact(other, collision);
        RemoveBullet();
        return;
    }
    // Reached only by things that are neither guarding nor hittable, such as walls.
    if (!_data->bounce) {
        Impact(other, collision);
        RemoveBullet();
        return;
    }
    Bounce(other, collision);
}

void ThrowableWeapon::Bounce(engine::GameObject& other, bool collision) {
    if (rb2d) {
        // The heavy gravity pulls the projectile down after its first bounce and stays until
        // ResetProjectile sets it back to 1.
        rb2d->SetGravityScale(60.0f);
        rb2d->AddForce({0.0f, _data->bounceVerticalThrust});
    }
    // The random factor is multiplied by the seconds since startup, so 10 at 20 s turns it by 200
    // degrees.
    float spin = engine::Random::Range(5.0f, 80.0f) * engine::Time::realtimeSinceStartup();
    transform().Rotate({0.0f, 0.0f, spin}); // about the z axis, the spin axis of a thrown weapon
    Impact(other, collision);
    // If the calls in Impact have left the object inactive, its bounces must not be counted or
    // lead to another removal.
    if (!gameObject().activeInHierarchy()) return;
    // The counter still equals maxBounces only on the first bounce, so the sound plays once per
    // flight.
    if (_currentBounce == _data->maxBounces && _data->weaponImpactAudioEvent && _audioSource)
        _data->weaponImpactAudioEvent->Play(_audioSource.Get());
    // The value before the decrement decides: with maxBounces 3 the contacts see 3, 2 and 1, and
    // the third removes it. With 0 or 1 the first contact does.
    int before = _currentBounce--;
    if (before <= 1) RemoveBullet();
}

// The result points into _rayHits and holds only until the next cast. Own colliders are skipped,
// since the ray starts inside the projectile.
const engine::RaycastHit2D* ThrowableWeapon::RayAhead() {
    int count = engine::Physics2D::RaycastNonAlloc(transform().position(), transform().right(), _rayHits);
    for (int i = 0; i < count; ++i) {
        const engine::RaycastHit2D& hit = _rayHits[static_cast<std::size_t>(i)];
        if (hit.colliderPtr() && &hit.colliderPtr()->gameObject() != &gameObject()) return &hit;
    }
    return nullptr;
}

void ThrowableWeapon::PlaceImpact() {
    if (_data->impactObstaclePrefabName.empty()) return;
    Pool* pool = Pool::singleton.Get();
    engine::GameObject* effect = pool ? pool->Get(_data->impactObstaclePrefabName) : nullptr;
    if (!effect) return;
    effect->transform().SetPosition(transform().position());
    effect->SetActive(true);
    _externalAudioSource = effect->GetComponent<engine::AudioSource>();
    // This sound is for weapons without bounces and plays from the effect's own source, because
    // the projectile is about to be removed.
    if (_data->maxBounces == 0 && _data->weaponImpactBlockedAudioEvent && _externalAudioSource)
        _data->weaponImpactBlockedAudioEvent->Play(_externalAudioSource.Get());
}

void ThrowableWeapon::Impact(engine::GameObject& other, bool collision) {
    // The ray serves only as a test: with nothing ahead on the right axis there is neither effect
    // nor push.
    if (!RayAhead()) return;
    PlaceImpact();
    if (other.CompareTag("Breakable")) {
        engine::Vector2 right = transform().right();
        // The push follows the flight: right when velX is positive, its opposite otherwise,
        // including at exactly 0.
        engine::Vector2 direction = velX > 0.0f ? right : engine::Vector2{-right.x, -right.y};
        if (auto* obstacle = other.GetComponent<IKnockBackObstacle>())
            obstacle->KnockBackObstacle(direction, _data->knockBackPower);
    } else if (collision && other.CompareTag("Player")) {
        if (auto* agent = other.GetComponent<IKnockBackAgent>())
            agent->KnockBackAgent(_data->knockBackVelocity, &gameObject());
    } else if (auto* knockBack = other.GetComponent<IKnockBack>()) {
        // Also reached by a player touched through a trigger, as the branch above needs a
        // collision. The sign of the x scale gives the side of the push.
        knockBack->KnockBack({transform().localScale().x, 0.0f}, _data->knockBackPower, _data->knockBackDuration);
    }
}

void ThrowableWeapon::BreakObject() {
    if (_data) PlaceImpact();
    RemoveBullet();
}

void ThrowableWeapon::RemoveBullet() {
    // The pool name only chooses between pooling and destroying; Poolable files the object under
    // its own tag.
    if (_data && !_data->weaponPoolName.empty())
        Poolable();
    else
        runtime().Destroy(&gameObject());
}

void ThrowableWeapon::Poolable() {
    if (Pool* pool = Pool::singleton.Get()) pool->Add(&gameObject(), gameObject().tag());
    gameObject().SetActive(false); // also when no pool entry takes its tag
}

void ThrowableWeapon::OnEnable() {
    // On the first enable there may be no data yet, and the reset then does nothing.
    ResetProjectile();
    _removeBullet = true;
    _timer = 0.0f;
}

void ThrowableWeapon::OnDisable() { ResetProjectile(); }

void ThrowableWeapon::ResetProjectile() {
    if (!_data) return;
    _currentBounce = _data->maxBounces;
    if (rb2d) {
        rb2d->SetVelocity({});
        rb2d->SetAngularVelocity(0.0f);
        rb2d->SetGravityScale(1.0f);
    }
    // Undoes the spin that bounces added, returning to the rotation stored by Awake or Start.
    transform().SetRotation(startRotation);
}

void ThrowableWeapon::Reflect(engine::TypeRegistry& registry) {
    registry.Add<ThrowableWeapon, engine::Behaviour>("ThrowableWeapon")
        .Field("rb2d", &ThrowableWeapon::rb2d)
        .Field("spriteTransform", &ThrowableWeapon::spriteTransform)
        .Field("center", &ThrowableWeapon::center)
        .Field("radius", &ThrowableWeapon::radius)
        .Field("gizmoColor", &ThrowableWeapon::gizmoColor)
        .Method("BreakObject", &ThrowableWeapon::BreakObject);
}
