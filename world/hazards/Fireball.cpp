/*
 * Moves a fireball through contact, damage, impact effect and removal. Solid and trigger contacts
 * both filter by tag and pick an effect, then meet in Strike, which hurts the target if it can be
 * hurt, shows the effect and retires the fireball. The fireballData asset supplies damage,
 * knockback, effects, shake and the choice between pooling and destroying. Explode takes the same
 * effect and removal steps without a target.
 */
#include "world/hazards/Fireball.h"

#include "core/camera/CameraNoiseShake.h"
#include "core/data/DeadlyObstacleDataSO.h"
#include "core/interfaces/FindOnTouched.h"
#include "core/interfaces/IHittable.h"
#include "core/values/StringVariable.h"
#include "engine/Runtime.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"

namespace {
bool IsWallOrWeight(const engine::GameObject& object) {
    return object.CompareTag("Walls") || object.CompareTag("Chained_Boulder");
}
} // namespace

void Fireball::Awake() {
    Bullet::Awake();
    // Copied after the base Awake, so that a body the base assigns there is picked up too.
    _rb2d = rigidBody;
}

// The projectile's own reset does not run for a fireball: only its start position and flip.
void Fireball::Start() {
    isFlippedAwake = isFlipped;
    startPosition = transform().position();
}

// Repeated on every enable because a reused fireball starts from a new place; Start alone would
// not run again.
void Fireball::OnEnable() { startPosition = transform().position(); }

void Fireball::OnDisable() { isFlipped = isFlippedAwake; }

// Mirrors the sprite once, at the first movement to the right. If it later bounces left, isFlipped
// is still true and the scale stays as it is; OnDisable restores the flag for the next use.
void Fireball::Update() {
    if (isFlipped || !_rb2d || _rb2d->velocity().x <= 0.0f) return;
    isFlipped = true;
    transform().SetLocalScale(_scaleVector);
}

void Fireball::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject;
    // An inactive fireball has already been put away, so a late contact must not strike again.
    if (!other || !gameObject().activeInHierarchy()) return;
    if (!other->CompareTag("Player") && !IsWallOrWeight(*other)) return;
    IHittable* hittable = collision.collider ? FindOnTouched<IHittable>(*collision.collider) : nullptr;
    // A solid contact uses the obstacle effect even for the player; the player's own effect
    // belongs to the trigger path.
    Strike(hittable, fireballData ? fireballData->ObstacleImpactPrefabName : "");
}

void Fireball::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& object = other.gameObject();
    if (!gameObject().activeInHierarchy()) return;
    std::string effect;
    if (object.CompareTag("Player")) {
        if (fireballData) effect = fireballData->PlayerObstacleImpactPrefabName;
    } else if (IsWallOrWeight(object)) {
        if (fireballData) effect = fireballData->ObstacleImpactPrefabName;
    } else {
        return;
    }
    Strike(object.GetComponentInParent<IHittable>(), effect);
}

// A target already hit or invincible takes no damage, yet the fireball is still used up. The
// effect precedes removal because it is placed at the fireball's position.
void Fireball::Strike(IHittable* hittable, const std::string& effect) {
    if (hittable && !hittable->IsHit() && !hittable->IsInvincible())
        hittable->GetHit(&gameObject(), FireballDamage(),
                         fireballData ? fireballData->KnockBackVelocity : engine::Vector2{});
    ShowImpact(effect);
    Remove();
}

// Hard-mode damage needs the setting to be exactly "hard"; a missing setting or other text gives
// Damage. With Damage 1 and HardModeDamage 2, "hard" gives 2.
int Fireball::FireballDamage() const {
    if (!fireballData) return 0;
    const bool hard = fireballData->DifficultySetting && fireballData->DifficultySetting->Value == "hard";
    return hard ? fireballData->HardModeDamage : fireballData->Damage;
}

void Fireball::ShowImpact(const std::string& tag) {
    // No effect name also means no camera shake.
    if (tag.empty()) return;
    PlaceEffect(tag, transform().position());
    if (fireballData && fireballData->ExplosionShake)
        CameraNoiseShake::ShakeCamera(fireballData->ExplosionShakeIntensity, fireballData->ExplosionShakeFrequency,
                                      fireballData->ExplosionShakeTimer);
}

void Fireball::Remove() {
    if (fireballData && fireballData->Poolable)
        Poolable();
    else
        runtime().Destroy(&gameObject());
}

void Fireball::Poolable() { gameObject().SetActive(false); }

// Shows the impact only and leaves the fireball in place; the player's effect stands in when the
// obstacle effect has no name.
void Fireball::Explodable() {
    if (!fireballData) return;
    ShowImpact(fireballData->ObstacleImpactPrefabName.empty() ? fireballData->PlayerObstacleImpactPrefabName
                                                              : fireballData->ObstacleImpactPrefabName);
}

void Fireball::Explode() {
    Explodable();
    Remove();
}

void Fireball::Reflect(engine::TypeRegistry& registry) {
    registry.Add<Fireball, Bullet>("Fireball")
        .Field("fireballData", &Fireball::fireballData)
        .Field("isFlipped", &Fireball::isFlipped);
}
