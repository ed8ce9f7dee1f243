/*
 * Takes hits for a body that may own separate parts, and runs its death. GetHit lowers the health
 * through the inherited TakeDamage; at zero it either switches the enemy off at once with one
 * explosion, or starts BurstParts, which walks the parts over time. Both ways end their visuals
 * through CreateExplosion, which picks the effect. Start must run before the first hit, because it
 * sets the health, the part count and the materials that the later steps read.
 */
#include "enemies/body/EnemyBodyChild.h"

#include "core/data/BulletDataSO.h"
#include "core/data/EnemyDataSO.h"
#include "core/effects/HealthBar.h"
#include "core/utils/Utils.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Random.h"
#include "hero/projectiles/Bullet.h"

// The base version is not called, so the inherited component refs are not filled here; this class
// works with its own sprite and _circleCollider instead.
void EnemyBodyChild::CacheComponents() {
    _transform = &transform();
    sprite = GetComponent<engine::SpriteRenderer>();
    _circleCollider = GetComponent<engine::CircleCollider2D>();
}

void EnemyBodyChild::Start() {
    _bodyPartExplosionWait = engine::WaitForSeconds{explosionWaitTime};
    myTransform = &transform();
    Health = StartingHealth();
    if (healthBar) healthBar->SetMaxHealth(Health);
    // The count is taken once, so BurstParts relies on childObjects keeping at least this length
    // until death.
    _childObjectsLength = static_cast<int>(childObjects.size());
    _childObjectsStartingIndex = _childObjectsLength;
    if (sprite) matDefault = sprite->material;
    if (EnemyData && EnemyData->DeathImpactMaterial) matHit = EnemyData->DeathImpactMaterial;
}

// The knock-back velocity goes unused: this body is not pushed by hits.
void EnemyBodyChild::GetHit(engine::GameObject* source, int weaponDamage, engine::Vector2) {
    if (dead) return;
    TakeDamage(weaponDamage, sprite.Get());
    if (Health <= 0) {
        // Set before OnDie and the explosions, so a further hit during the death returns at the
        // top and cannot count the kill twice.
        dead = true;
        DisableColliders();
        OnDie.Invoke();
        CountKill();
        if (_circleCollider) _circleCollider->SetEnabled(false);
        if (childObjects.empty()) {
            engine::GameObject* dealer = source;
            if (_parentObject) {
                _parentObject->SetActive(false);
                // With a parent, the parent replaces the source as dealer, so CreateExplosion
                // looks for a Bullet on the parent and not on what struck.
                dealer = _parentObject.Get();
            } else {
                gameObject().SetActive(false);
            }
            CreateExplosion(dealer, nullptr);
        } else {
            // Every part stops colliding now, although the last one to burst stays visible for a
            // while.
            for (const auto& part : childObjects) {
                if (!part) continue;
                if (auto* collider = part->GetComponent<engine::CircleCollider2D>()) collider->SetEnabled(false);
            }
            StartRoutine(BurstParts(), "BurstParts");
        }
    }
    // A body that has just switched itself off has nothing left to flash.
    if (gameObject().activeInHierarchy()) StartRoutine(ResetMaterial(), "ResetMaterial");
}

engine::Routine EnemyBodyChild::ResetMaterial() {
    co_await resetMaterialWaitTime;
    if (sprite) sprite->material = matDefault;
}

engine::Routine EnemyBodyChild::BurstParts() {
    // Three parts burst as 2, 1, 0. The wait follows each index, also an empty slot and the final
    // part, so the closing explosion comes after three waits.
    for (int index = _childObjectsStartingIndex - 1; index >= 0; --index) {
        engine::GameObject* part = childObjects[static_cast<std::size_t>(index)].Get();
        if (part) {
            part->SetActive(false);
            CreateExplosion(part, &part->transform());
        }
        co_await _bodyPartExplosionWait;
    }
    // The whole enemy goes first; the step runs on to its end although its object is now off.
    if (_parentObject) _parentObject->SetActive(false);
    if (EnemyData && !EnemyData->DeathExplosionParticlesPrefabName.empty())
        Utils::ParticleExplosion(EnemyData->DeathExplosionParticlesPrefabName, &transform());
    OnFinalExplosion.Invoke();
}

// Without EnemyData there is neither explosion nor shake. A null childTransform places the effect
// at the body itself.
void EnemyBodyChild::CreateExplosion(engine::GameObject* damageDealer, engine::Transform* childTransform) {
    if (!EnemyData) return;
    engine::Transform* place = childTransform ? childTransform : &transform();
    // A bullet brings its own explosion, silent and unturned.
    const Bullet* bullet = damageDealer ? damageDealer->GetComponent<Bullet>() : nullptr;
    // A bullet with no explosion name gives no effect at all; the enemy's own explosions are tried
    // only when the dealer has no Bullet.
    if (bullet) {
        const BulletDataSO* data = bullet->BulletData();
        if (data && !data->EnemyExplosionPrefabName.empty())
            Utils::AnimatedExplosion(data->EnemyExplosionPrefabName, place, nullptr, {});
    } else if (!EnemyData->DeathExplosionPrefabName.empty()) {
        _explosionRotation = {0.0f, 0.0f, static_cast<float>(engine::Random::Range(-60, 60))};
        Utils::AnimatedExplosion(EnemyData->DeathExplosionPrefabName, place, EnemyData->ExplosionAudio,
                                 _explosionRotation);
    } else if (!EnemyData->DeathExplosionParticlesPrefabName.empty()) {
        Utils::ParticleExplosion(EnemyData->DeathExplosionParticlesPrefabName, &transform());
    }
    ShakeOnDeath();
}

void EnemyBodyChild::Reflect(engine::TypeRegistry& registry) {
    registry.Add<EnemyBodyChild, Enemy>("EnemyBodyChild")
        .Field("explosionWaitTime", &EnemyBodyChild::explosionWaitTime)
        .Field("childObjects", &EnemyBodyChild::childObjects)
        .Field("OnFinalExplosion", &EnemyBodyChild::OnFinalExplosion);
}
