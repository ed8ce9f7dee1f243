/*
 * Declares the settings, events and counters of an object that gives out items in several rounds
 * of hits. Designers set the ranges and animation states, and the private counters track progress
 * within a round and across rounds.
 */
#pragma once

#include "core/interfaces/IHittable.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

namespace engine {
class Animator;
class BoxCollider2D;
class TypeRegistry;
} // namespace engine

// Something struck many times that releases items every few hits (a tree, a bell), a few times,
// and then takes no more hits.
class HitBehavior : public engine::Behaviour, public IHittable {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::BoxCollider2D> boxCollider;
    // The number of hits for a release is drawn from minHitCount and maxHitCount, once in Awake
    // and again at each release, so changing them affects the next draw and not the round in
    // progress.
    int minHitCount = 5;
    int maxHitCount = 10;
    int baseAnimationState = 0;
    int hitAnimationState = 1;
    int totalSpawns = 2;
    int effectsHitSpawn = 3;
    engine::Event<> OnGetHit;
    engine::Event<> OnSpawnItems;
    engine::Event<> OnHitEffect;

    // GetHit does not read these flags; they are kept for the callers of IHittable.
    bool IsHit() const override { return _isHit; }
    void SetIsHit(bool value) override { _isHit = value; }
    bool IsInvincible() const override { return _isInvincible; }
    void SetIsInvincible(bool value) override { _isInvincible = value; }
    void GetHit(engine::GameObject* source, int damage, engine::Vector2 knockBackVelocity) override;
    void ResetAnimation();
    int HitsForNextRelease() const { return _spawnItemsCount; }

    void Awake() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    bool _isHit = false;
    bool _isInvincible = false;
    int _spawnItemsCount = 0;
    int _hitCounter = 0;
    int _spawnIteration = 0;
    int _effectsCounter = 0;
};
