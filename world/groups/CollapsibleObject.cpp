/*
 * Lets an object fall, reacts to its landing and, for some types, moves it back up. Collapse hands
 * the body to physics, either from Update when a target comes in range or through CollapseObject
 * for the other types. Hitting the ground hides the object or settles it, and a settled one that
 * is not Manual waits a second before Update carries it to _originalPos. The flags _isCollapsing
 * and _isRetracting keep these phases apart, and collapsibleData supplies the settings.
 */
#include "world/groups/CollapsibleObject.h"

#include "core/audio/SimpleAudioEvent.h"
#include "core/camera/CameraNoiseShake.h"
#include "core/data/CollapsibleObjectDataSO.h"
#include "core/pools/Pool.h"
#include "core/scene/DetectDistance.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "world/motion/ShakeTransform.h"

namespace {
// Compared with a squared distance, which saves a square root; it stands for about 0.001 units.
constexpr float kArrivedSquared = 1.0000001e-6f;
}

::CollapseType CollapsibleObject::CollapseType() const {
    return collapsibleData ? collapsibleData->CollapseType : ::CollapseType::Freefall;
}

void CollapsibleObject::SetCollapseType(::CollapseType type) {
    // The type is written to the data object, so whatever else points to the same object sees the
    // change.
    if (collapsibleData) collapsibleData->CollapseType = type;
}

void CollapsibleObject::Awake() {
    _detectDistance = GetComponent<DetectDistance>();
    _shake = GetComponent<ShakeTransform>();
    _rb2d = GetComponent<engine::Rigidbody2D>();
    _box2d = GetComponent<engine::BoxCollider2D>();
    // The true argument includes inactive children, so sprites that are switched off at this
    // moment are also in the list that DestroyObject hides.
    for (engine::SpriteRenderer* sprite : gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
        _childSprites.emplace_back(sprite);
}

void CollapsibleObject::Start() {
    _shakeCamera = shakeCamera;
    // The place that retraction aims for and that OnDisable restores.
    _originalPos = transform().position();
}

void CollapsibleObject::Update() {
    // A negative delay means that no wait is running. Starting from 1.0 with frames of 0.25
    // seconds, the fourth frame reaches 0.0 and the fifth goes below it and starts the retraction.
    if (_retractDelay >= 0.0f) {
        _retractDelay -= engine::Time::deltaTime();
        if (_retractDelay < 0.0f) _isRetracting = true;
    }
    // The target may stay in range for many frames; _isCollapsing lets the fall start once and is
    // cleared when the object is back in place.
    if (CollapseType() == ::CollapseType::Ranged && _detectDistance && _detectDistance->targetInRange &&
        !_isCollapsing) {
        if (_shake) _shake->StartShake();
        _isCollapsing = true;
        Collapse();
    }
    if (!_isRetracting || !collapsibleData) return;
    // The step is speed times frame time, so a speed of 2 and a frame of 0.02 seconds move it at
    // most 0.04 units. MoveTowards does not overshoot the goal.
    const engine::Vector3 at = engine::Vector3::MoveTowards(transform().position(), _originalPos,
                                                            collapsibleData->RetractSpeed * engine::Time::deltaTime());
    transform().SetPosition(at);
    if ((at - _originalPos).sqrMagnitude() < kArrivedSquared) {
        _isRetracting = false;
        _isCollapsing = false;
    }
}

void CollapsibleObject::Collapse() {
    if (!_rb2d || !collapsibleData) return;
    // A dynamic body is moved by gravity; Settle makes it static again, which holds it where it
    // landed.
    _rb2d->SetBodyType(engine::RigidbodyType2D::Dynamic);
    _rb2d->SetGravityScale(collapsibleData->GravityScale);
    _rb2d->SetMass(collapsibleData->Mass);
}

void CollapsibleObject::Settle() {
    if (!_rb2d) return;
    _rb2d->SetBodyType(engine::RigidbodyType2D::Static);
    _rb2d->SetGravityScale(0.0f);
    _rb2d->SetMass(0.0f);
}

void CollapsibleObject::CollapseObject() {
    // The Ranged type falls only when its detector reports a target, so a call from outside has no
    // effect on it.
    if (CollapseType() != ::CollapseType::Ranged) Collapse();
}

void CollapsibleObject::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // Set on contact with anything, before the test for ground.
    _hasCollapsed = true;
    if (!collision.gameObject || !collision.gameObject->CompareTag("Ground") || !collapsibleData) return;
    if (collapsibleData->CollapseCollisionType == CollapseCollisionType::Destroy) {
        ShakeCamera();
        DestroyObject();
    } else if (!_isRetracting) {
        Settle();
        // A Manual object stays where it landed, as no delay is started for it.
        if (CollapseType() != ::CollapseType::Manual) _retractDelay = 1.0f; // a timer: a routine would allocate
        ShakeCamera();
    }
    if (!particleExplosionPoints.empty()) MultipleExplosion();
}

void CollapsibleObject::ShakeCamera() {
    if (!_shakeCamera || !collapsibleData) return;
    CameraNoiseShake::ShakeCamera(collapsibleData->ExplosionShakeIntensity, collapsibleData->ExplosionShakeFrequency,
                                  collapsibleData->ExplosionShakeTimer);
}

void CollapsibleObject::DestroyObject() {
    // The object is made invisible and loses its box collider but continues to exist, so the
    // explosion that follows can still use its points and sound.
    for (const auto& sprite : _childSprites)
        if (sprite) sprite->SetAlpha(0.0f);
    if (_box2d) _box2d->SetEnabled(false);
}

void CollapsibleObject::MultipleExplosion() {
    Pool* pool = Pool::singleton.Get();
    // The data pointer is used without a test here because OnCollisionEnter2D has already checked
    // it.
    if (!collapsibleData->ImpactObstaclePrefabName.empty() && pool) {
        for (const auto& point : particleExplosionPoints) {
            if (!point) continue;
            engine::GameObject* blast = pool->Get(collapsibleData->ImpactObstaclePrefabName);
            if (!blast) continue;
            const engine::Vector3 at = point->position();
            blast->transform().SetPosition({at.x, at.y, 0.0f});
            // A random turn of up to 180 degrees about the z axis is added to the blast's present
            // rotation, so that several blasts do not look alike.
            blast->transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, engine::Random::Range(0.0f, 180.0f)) *
                                           blast->transform().rotation());
            if (auto* animator = blast->GetComponent<engine::Animator>())
                animator->SetSpeed(engine::Random::Range(0.8f, 1.0f));
        }
    }
    // Plays once per impact however many points there are, and also when no blast could be
    // spawned.
    if (collapsibleData->ExplosionAudioEvent && audioSource)
        collapsibleData->ExplosionAudioEvent->Play(audioSource.Get());
}

void CollapsibleObject::OnDisable() {
    // Cancels a pending wait, so the object does not start to retract once it is enabled again.
    _retractDelay = -1.0f;
    transform().SetPosition(_originalPos);
    _isRetracting = false;
    Settle();
}

void CollapsibleObject::Reflect(engine::TypeRegistry& registry) {
    registry.Add<CollapsibleObject, engine::Behaviour>("CollapsibleObject")
        .Field("collapsibleData", &CollapsibleObject::collapsibleData)
        .Field("particleExplosionPoints", &CollapsibleObject::particleExplosionPoints)
        .Field("shakeCamera", &CollapsibleObject::shakeCamera)
        .Field("audioSource", &CollapsibleObject::audioSource)
        .Method("EnableShake", &CollapsibleObject::EnableShake);
}
