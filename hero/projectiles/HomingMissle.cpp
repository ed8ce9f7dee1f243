/*
 * Steers a bullet by setting its spin from the angle to the target while its velocity follows its
 * own right axis. Update counts flight time and starts the kill once killTime has passed. _canMove
 * gates both, and InitializeHomingMissle must set it again before a reused missile can fly.
 */
#include "hero/projectiles/HomingMissle.h"

#include "core/data/BulletDataSO.h"
#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"

void HomingMissle::InitializeHomingMissle() {
    if (rigidBody) rigidBody->SetBodyType(engine::RigidbodyType2D::Dynamic);
    _startTime = 0.0f;
    if (capsuleCollider) capsuleCollider->SetEnabled(true);
    if (animator) {
        animator->Rebind();
        animator->SetInteger("AnimState", 0);
    }
    // Listeners of the last flight are dropped here, so anyone who wants this flight's event must
    // subscribe after this call.
    OnHomingMissleDestroyed.RemoveAllListeners();
    _destroyedRaised = false;
    _canMove = true;
}

void HomingMissle::RaiseDestroyedOnce() {
    if (_destroyedRaised) return;
    _destroyedRaised = true;
    OnHomingMissleDestroyed.Invoke();
}

void HomingMissle::Start() {
    Bullet::Start();
    // A target set before Start is kept; the player is only the fallback.
    if (target) return;
    if (engine::GameObject* player = runtime().FindWithTag("Player")) target = &player->transform();
}

void HomingMissle::FixedUpdate() {
    Bullet::FixedUpdate();
    if (!_canMove || !rigidBody || !BulletData()) return;
    engine::Vector2 right = transform().right();
    if (target) {
        engine::Vector2 d = (engine::Vector2(target->position()) - rigidBody->position()).normalized();
        // The cross product gives the turn's sign and strength: with right (1, 0) and the target
        // straight up, d is (0, 1), cross is -1 and the spin is +TargetRotationSpeed,
        // counterclockwise. It is 0 when already aligned.
        float cross = d.x * right.y - d.y * right.x;
        rigidBody->SetAngularVelocity(BulletData()->TargetRotationSpeed * -cross);
    }
    rigidBody->SetVelocity(right * BulletData()->HomingSpeed);
}

void HomingMissle::Update() {
    Bullet::Update();
    if (!_canMove) return;
    _startTime += engine::Time::deltaTime();
    if (_startTime <= killTime) return;
    // Cleared first, so the kill starts once and FixedUpdate no longer sets a velocity on the
    // body.
    _canMove = false;
    if (rigidBody) rigidBody->SetBodyType(engine::RigidbodyType2D::Static);
    if (capsuleCollider) capsuleCollider->SetEnabled(false);
    if (animator)
        animator->SetInteger("AnimState", killAnimationState);
    else
        RemoveBullet(); // nothing would end the kill
}

void HomingMissle::OnEnable() { _destroyedRaised = false; }

void HomingMissle::OnDisable() {
    _canMove = false;
    _startTime = 0.0f;
    // Disabling ends a flight too, and the flag keeps a flight that was already reported from
    // raising the event twice.
    RaiseDestroyedOnce();
}

void HomingMissle::Reflect(engine::TypeRegistry& registry) {
    registry.Add<HomingMissle, Bullet>("HomingMissle")
        .Field("target", &HomingMissle::target)
        .Field("killTime", &HomingMissle::killTime)
        .Field("killAnimationState", &HomingMissle::killAnimationState)
        .Field("parentAgentBrain", &HomingMissle::parentAgentBrain)
        .Method("InitializeHomingMissle", &HomingMissle::InitializeHomingMissle)
        .Method("RemoveHomingMissle", &HomingMissle::RemoveHomingMissle);
}
