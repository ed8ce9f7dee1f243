/*
 * Spawns pooled copies of an object along its way. Update steps the countdown only while the trail
 * is enabled, but StateUpdate can also be called directly and shares the same countdown.
 */
#include "core/effects/TrailEffect.h"

#include "core/pools/Pool.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"

void TrailEffect::Awake() { _transform = &transform(); }

void TrailEffect::Update() {
    if (_enableTrail) StateUpdate();
}

void TrailEffect::StateUpdate() {
    // The call that uses up the countdown still returns, and the next one places the copy: with an
    // interval of 0.05 and frames of 0.02 it goes 0.03, 0.01, -0.01, then a copy.
    if (_timeBetweenSpawns > 0.0f) {
        _timeBetweenSpawns -= engine::Time::deltaTime();
        return;
    }
    if (!trailObjectPrefabName.empty()) {
        Pool* pool = Pool::singleton.Get();
        engine::GameObject* copy = pool ? pool->Get(trailObjectPrefabName) : nullptr;
        if (copy) {
            _trailEffect = copy;
            const engine::Transform& own = _transform ? *_transform : transform();
            copy->transform().SetPosition(own.position());
            copy->transform().SetLocalScale(own.localScale());
        }
    }
    // Restarts even when no copy was placed, so an empty pool is asked again only after a full
    // interval.
    _timeBetweenSpawns = startTimeBetweenSpawns;
}

void TrailEffect::Reflect(engine::TypeRegistry& registry) {
    registry.Add<TrailEffect, engine::Behaviour>("TrailEffect")
        .Field("startTimeBetweenSpawns", &TrailEffect::startTimeBetweenSpawns)
        .Field("trailObject", &TrailEffect::trailObject)
        .Field("trailObjectPrefabName", &TrailEffect::trailObjectPrefabName)
        .Method("StateUpdate", &TrailEffect::StateUpdate)
        .Method("EnableTrail", &TrailEffect::EnableTrail);
}
