#pragma once

// A volley of enemy shots from a ring pool, fired in rows high above the loaded level and kept in
// flight (their range limit lifted), for the steady-frame test and the level benchmark alike.
#include "core/data/BulletDataSO.h"
#include "core/pools/PoolManager.h"
#include "engine/asset/Prefab.h"
#include "engine/testing/Harness.h"
#include "hero/projectiles/Bullet.h"

#include <string>

namespace bullet_volley {

// What kept the volley from flying, or an empty string. The pool holds `parked` more shots than
// fly, left inactive in it.
inline std::string Fire(engine::testing::Harness& world, int count, int parked = 0) {
    auto* prefab = world.runtime().assets.Load<engine::Prefab>("prefabs/projectiles/EnemyShot.prefab.json");
    auto* data = world.runtime().assets.Load<BulletDataSO>("data/projectiles/EnemyShot.json");
    if (!prefab || !data) return "the enemy shot or its data did not load";
    data->AttackRange = 0; // no range limit: they stay in flight
    auto* pools = world.Create("Pools").AddComponent<PoolManager>();
    world.Step(1);
    pools->CreatePool(prefab, count + parked, "Bullet");
    for (int i = 0; i < count; ++i) {
        // Rows of a hundred, flying right and a little up: they meet nothing.
        engine::Vector3 at{-400.0f + 8.0f * static_cast<float>(i % 100), 400.0f + 10.0f * static_cast<float>(i / 100),
                           0};
        auto* bullet = pools->ReuseComponent<Bullet>(prefab, at, {});
        if (!bullet) return "the pool gave no bullet";
        bullet->gameObject().SetActive(true);
        bullet->SetIsInitialized(true);
        bullet->FireAtTarget(at + engine::Vector3{100, 10, 0});
    }
    return {};
}

} // namespace bullet_volley
