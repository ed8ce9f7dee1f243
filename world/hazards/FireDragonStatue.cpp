/*
 * Drives a fire-spitting statue in two independent strands. SpawnFireball takes a Bullet from the
 * pool, places it, resets its motion and pushes it along spawnDirection. The animation's calls
 * merely set flags and a timer, and OnUpdate turns these into flame alpha, light intensity and the
 * delayed mouth closing. The fades therefore advance only while the statue is joined to the update
 * registry, from OnEnable to OnDisable.
 */
#include "world/hazards/FireDragonStatue.h"

#include "core/data/SpawnObjectDataSO.h"
#include "core/framework/GameLogicSingletonComponent.h"
#include "core/pools/PoolManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "hero/projectiles/Bullet.h"
#include "world/motion/BounceBehavior.h"
#include "world/motion/SpinningMovement.h"

#include <algorithm>

namespace {
// About ten ticks take the alpha from 0 to 1; the step is not scaled by deltaTime.
constexpr float kFlameStep = 0.1f; // flame alpha per tick
constexpr float kCloseMouthDelay = 1.0f;
} // namespace

void FireDragonStatue::Awake() {
    // This override replaces Statue's Awake, so the base setup has to be called explicitly.
    Statue::Awake();
    _pointLight = gameObject().GetComponentInChildren<engine::Light2D>(true);
    // The light starts dark, and Glow raises it from there by adding steps to its current
    // intensity.
    if (_pointLight) _pointLight->SetIntensity(0.0f);
}

void FireDragonStatue::OnEnable() { _registration.Join(GameLogicSingletonComponent::singleton.Get(), *this); }

void FireDragonStatue::OnDisable() { _registration.Leave(*this); }

// Leaves by the same path as disabling, so the registry is not left with a destroyed statue.
void FireDragonStatue::OnDestroy() { OnDisable(); }

// Starts the wait from zero; a second call before the mouth has closed restarts it.
void FireDragonStatue::CloseMouthAnimation() {
    _closeMouth = true;
    _timer = 0.0f;
}

void FireDragonStatue::SpawnFireball() {
    // Without data or a prefab nothing is spawned, and the same goes for a missing pool manager or
    // a pool that returns no Bullet.
    if (!spawnObjectData || !spawnObjectData->SpawnObject) return;
    PoolManager* pools = PoolManager::singleton.Get();
    Bullet* fireball =
        pools ? pools->ReuseComponent<Bullet>(spawnObjectData->SpawnObject, {}, engine::Quaternion::identity())
              : nullptr;
    if (!fireball) return;
    fireball->gameObject().SetActive(true);
    const engine::Vector3 point = spawnPointTransform ? spawnPointTransform->position() : transform().position();
    // The fireball appears 4 units below the spawn point, or below the statue itself when no point
    // is set: a point at y 10 gives y 6.
    const engine::Vector3 at{point.x, point.y - 4.0f, point.z};
    fireball->transform().SetPosition(at);
    // The start position must match the place just set, as a reused fireball may come from
    // elsewhere.
    fireball->SetStartPosition({at.x, at.y});
    fireball->SetIsInitialized(true);
    if (bounceMaterial && fireball->BodyCircleCollider())
        fireball->BodyCircleCollider()->SetSharedMaterial(bounceMaterial);
    // The statue's own count replaces whatever the reused fireball had left.
    if (auto* bounce = fireball->GetComponent<BounceBehavior>()) bounce->SetBounces(bounces);
    engine::Rigidbody2D* body = fireball->RigidBody();
    if (!body) return;
    // A pooled body keeps its last velocity while put away: the push starts from rest.
    body->SetVelocity({});
    body->SetAngularVelocity(0.0f);
    // Only sideways shots are mirrored and given a spin direction; up and down leave both as they
    // are.
    if (spawnDirection == SpawnDirection::Left || spawnDirection == SpawnDirection::Right) {
        const float sign = spawnDirection == SpawnDirection::Left ? -1.0f : 1.0f;
        if (setSpawnDirection) fireball->transform().SetLocalScale({sign, 1.0f, 0.0f});
        if (auto* spin = fireball->GetComponent<SpinningMovement>())
            spin->SetDirection(sign < 0.0f ? Directions::Left : Directions::Right);
    }
    // A spawnforce of 0 or less falls back to the data's force. With Left and a spawnforce of 300
    // the push is (-300, 0).
    body->AddForce(SpawnVector(spawnDirection) * (spawnforce > 0.0f ? spawnforce : spawnObjectData->SpawnForce));
}

// Moves the light by one signed step and keeps it between 0 and the maximum: 0.9 plus 0.2 with a
// maximum of 1 gives 1. MaxLightIntensity must not be negative, because std::clamp requires its
// lower bound not to exceed its upper one.
void FireDragonStatue::Glow(float step) {
    if (!_pointLight || !spawnObjectData) return;
    const float intensity = _pointLight->intensity + step;
    _pointLight->SetIntensity(std::clamp(intensity, 0.0f, spawnObjectData->MaxLightIntensity));
}

void FireDragonStatue::OnUpdate(float deltaTime) {
    if (_showFlames) {
        // The cap keeps accumulated float steps from passing the fade's end value.
        if (_flameAlpha < _flameFadeInTime) _flameAlpha = std::min(_flameAlpha + kFlameStep, _flameFadeInTime);
    } else if (_flameAlpha > 0.0f) {
        _flameAlpha = std::max(_flameAlpha - kFlameStep, 0.0f); // steps of 0.1 need not land on 0 exactly
    }
    // The colour is written on each tick, even when the alpha has not changed, so a tint set
    // elsewhere on a flame is overwritten with white.
    const engine::Color flamesColor{1.0f, 1.0f, 1.0f, _flameAlpha};
    for (const auto& flame : flames)
        if (flame) flame->SetColor(flamesColor);
    // The same speed serves both ways: its sign follows the flames, so the glow rises and falls
    // with them.
    if (spawnObjectData) Glow(_showFlames ? spawnObjectData->LightSpeed : -spawnObjectData->LightSpeed);
    if (_closeMouth) {
        _timer += deltaTime;
        if (_timer > kCloseMouthDelay) {
            // Clearing the flag first makes this a single state change per closing request.
            _closeMouth = false;
            _timer = 0.0f;
            SetAnimState(2);
        }
    }
}

void FireDragonStatue::Reflect(engine::TypeRegistry& registry) {
    // The registered methods are the ones the attack animation's events call by name, so renaming
    // a string here breaks that link.
    registry.Add<FireDragonStatue, Statue>("FireDragonStatue")
        .Field("spawnObjectData", &FireDragonStatue::spawnObjectData)
        .Field("spawnDirection", &FireDragonStatue::spawnDirection)
        .Field("setSpawnDirection", &FireDragonStatue::setSpawnDirection)
        .Field("lightIntensity", &FireDragonStatue::lightIntensity)
        .Field("bounces", &FireDragonStatue::bounces)
        .Field("spawnforce", &FireDragonStatue::spawnforce)
        .Field("bounceMaterial", &FireDragonStatue::bounceMaterial)
        .Field("spawnPointTransform", &FireDragonStatue::spawnPointTransform)
        .Field("flames", &FireDragonStatue::flames)
        .Method("SpawnInitialFireball", &FireDragonStatue::SpawnInitialFireball)
        .Method("PlayFlamesAnimation", &FireDragonStatue::PlayFlamesAnimation)
        .Method("HideFlamesAnimation", &FireDragonStatue::HideFlamesAnimation)
        .Method("CloseMouthAnimation", &FireDragonStatue::CloseMouthAnimation);
}
