/*
 * Counts hits on an object and turns them into events: one for each accepted hit, one for every
 * few hits as an effect, and one when enough hits have gathered to release items. After
 * totalSpawns releases the object is spent. The damage amount plays no part.
 */
#include "world/breakables/HitBehavior.h"

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Random.h"

void HitBehavior::Awake() { _spawnItemsCount = engine::Random::Range(minHitCount, maxHitCount); }

void HitBehavior::GetHit(engine::GameObject*, int, engine::Vector2) {
    // With totalSpawns at 2, the hit that makes the second release leaves the collider on; the
    // next hit turns it off and raises no event.
    if (_spawnIteration >= totalSpawns) {
        if (boxCollider && boxCollider->enabled()) boxCollider->SetEnabled(false);
        return;
    }
    OnGetHit.Invoke();
    if (animator) animator->SetInteger("AnimState", hitAnimationState);
    ++_hitCounter;
    // This count runs apart from the release count and carries on across releases: at 3, hits 3, 6
    // and 9 raise the effect.
    if (++_effectsCounter >= effectsHitSpawn) {
        OnHitEffect.Invoke();
        _effectsCounter = 0;
    }
    if (_hitCounter >= _spawnItemsCount) {
        // The next target is drawn before the event, so a listener that asks HitsForNextRelease
        // gets the new number.
        _spawnItemsCount = engine::Random::Range(minHitCount, maxHitCount);
        OnSpawnItems.Invoke();
        _hitCounter = 0;
        ++_spawnIteration;
    }
}

void HitBehavior::ResetAnimation() {
    if (animator) animator->SetInteger("AnimState", baseAnimationState);
}

void HitBehavior::Reflect(engine::TypeRegistry& registry) {
    registry.Add<HitBehavior, engine::Behaviour>("HitBehavior")
        .Field("animator", &HitBehavior::animator)
        .Field("boxCollider", &HitBehavior::boxCollider)
        .Field("minHitCount", &HitBehavior::minHitCount)
        .Field("maxHitCount", &HitBehavior::maxHitCount)
        .Field("baseAnimationState", &HitBehavior::baseAnimationState)
        .Field("hitAnimationState", &HitBehavior::hitAnimationState)
        .Field("totalSpawns", &HitBehavior::totalSpawns)
        .Field("effectsHitSpawn", &HitBehavior::effectsHitSpawn)
        .Field("OnGetHit", &HitBehavior::OnGetHit)
        .Field("OnSpawnItems", &HitBehavior::OnSpawnItems)
        .Field("OnHitEffect", &HitBehavior::OnHitEffect)
        .Method("ResetAnimation", &HitBehavior::ResetAnimation);
}
