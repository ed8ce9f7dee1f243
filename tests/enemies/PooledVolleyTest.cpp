/*
 * Throws volleys through a pool of eight bullets until its slots have to be reused, and compares
 * the number of live bullets, or of simulated bodies, with what each throw should add. The pool is
 * made in SetUp before a spawner fires, and the spawners then take their bullets from it. A bullet
 * counts as flying while it is initialized, which is what tells it from one parked in its slot.
 */
#include "core/data/SpawnObjectDataSO.h"
#include "core/pools/PoolManager.h"
#include "enemies/spawners/AgentSpawnProjectile.h"
#include "enemies/spawners/BossBulletsController.h"
#include "engine/asset/Prefab.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "hero/projectiles/Bullet.h"
#include "tests/enemies/EnemyWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// Volleys thrown far from the world origin through the level's real shot (range 240) and an
// 8-slot ring pool, so that every slot is reused: each throw must fly, the reused ones included.
struct PooledVolley : ::testing::Test {
    engine::testing::Harness world{EnemyWorldOptions()};
    engine::Prefab* shot = world.runtime().assets.Load<engine::Prefab>("prefabs/projectiles/EnemyShot.prefab.json");
    engine::GameObject& thrower = world.Create("Thrower");

    void SetUp() override {
        ASSERT_NE(shot, nullptr);
        auto* pools = world.Create("Pools").AddComponent<PoolManager>();
        // The manager gets one frame to start before it is asked for a pool.
        world.Step(1);
        pools->CreatePool(shot, 8, "Bullet");
        // This is about 360 units from the origin, beyond the shot's range of 240, so a bullet
        // that measured its flight from the origin would already be past its range.
        thrower.transform().SetPosition({300, 200, 0});
    }
    int Flying() {
        int flying = 0;
        for (Bullet* bullet : world.runtime().FindObjectsOfType<Bullet>()) flying += bullet->IsInitialized() ? 1 : 0;
        return flying;
    }
};

TEST_F(PooledVolley, EveryThrowFliesAlsoFromReusedSlots) {
    auto* volley = thrower.AddComponent<BossBulletsController>();
    volley->bulletPrefab = shot;
    volley->bulletPrefabName = "EnemyShot";
    auto* ring = thrower.AddComponent<AgentSpawnProjectile>();
    ring->spawnObjectData = world.runtime().assets.Create<SpawnObjectDataSO>("RingShots");
    ring->spawnObjectData->SpawnObject = shot;
    ring->bulletAmount = 3;
    ring->projectilePointTransform = &thrower.transform();
    const struct {
        const char* name;
        std::function<void()> Throw;
    } cases[] = {{"boss volley", [&] { volley->ThrowBullets(&thrower.transform(), 1); }},
                 {"ring", [&] { ring->SpawnSpiralBulletProjectiles(); }}};
    for (const auto& c : cases) {
        // Both cases share the pool, so the count starts from what still flies. The boss volley
        // gives 3, 6, 8, 8, 8, 8; the third throw is the first to reuse a slot. The ring then
        // starts at 8 and must stay there.
        int thrown = Flying();
        for (int round = 0; round < 6; ++round) {
            c.Throw();
            world.Step(2);
            thrown = std::min(thrown + 3, 8);
            EXPECT_EQ(Flying(), thrown) << c.name << ", round " << round;
        }
    }
}

// Shots waiting in their pool are out of the physics world: a pool of any size costs the physics
// only the shots in flight.
TEST_F(PooledVolley, ParkedShotsAreOutOfThePhysicsWorld) {
    auto* physics = world.runtime().GetModule<engine::PhysicsWorld2D>();
    auto* ring = thrower.AddComponent<AgentSpawnProjectile>();
    ring->spawnObjectData = world.runtime().assets.Create<SpawnObjectDataSO>("RingShots");
    ring->spawnObjectData->SpawnObject = shot;
    ring->bulletAmount = 3;
    ring->projectilePointTransform = &thrower.transform();
    world.Step(1);
    // The baseline is read with the whole pool parked, so other bodies in the world cancel out of
    // the comparisons.
    const std::size_t withAllParked = physics->simulatedBodyCount();
    ring->SpawnSpiralBulletProjectiles();
    world.Step(2);
    ASSERT_EQ(Flying(), 3);
    EXPECT_EQ(physics->simulatedBodyCount(), withAllParked + 3);
    for (Bullet* bullet : world.runtime().FindObjectsOfType<Bullet>()) {
        // Ending the shots by hand sends them back without waiting for their range to run out.
        if (bullet->IsInitialized()) bullet->RemoveBullet();
    }
    world.Step(1);
    ASSERT_EQ(Flying(), 0);
    EXPECT_EQ(physics->simulatedBodyCount(), withAllParked);
}

} // namespace
