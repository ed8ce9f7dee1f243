#include "core/data/EnemyDataSO.h"
#include "core/pools/Pool.h"
#include "enemies/body/Enemy.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/Harness.h"
#include "hero/projectiles/ThrowableWeapon.h"
#include "hero/weapons/RangeWeaponData.h"
#include "tests/core/CoreWorld.h"
#include "world/breakables/Breakable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<engine::GameObject*> ActiveWithTag(engine::GameObject& container, const std::string& tag) {
    std::vector<engine::GameObject*> found;
    for (engine::Transform* child : container.transform().children())
        if (child->gameObject().activeSelf() && child->gameObject().CompareTag(tag))
            found.push_back(&child->gameObject());
    return found;
}

// Level 2's own tag pool serves the knives, their impacts and the crate's drops: a knife that hits
// the crate shows an impact; the one that takes its last hit point breaks it and scatters gems.
TEST(LevelPoolTest, KnivesThrownAtTheCrateShowImpactsAndItsDropsComeFromTheLevelPool) {
    engine::testing::Harness world{CoreWorld()};
    ASSERT_EQ(world.LoadScene("scenes/Level2.scene.json"), "");
    world.Step(1);
    Pool* pool = Pool::singleton.Get();
    engine::GameObject* crate = world.runtime().Find("motion_Crate");
    ASSERT_TRUE(pool && pool->poolContainer && crate);
    engine::GameObject& pooled = *pool->poolContainer;
    auto* knives = world.runtime().assets.Load<WeaponSystem::RangeWeaponData>("data/weapons/ThrowingKnife.json");
    ASSERT_NE(knives, nullptr);
    crate->GetComponent<Breakable>()->Health = 2 * knives->weaponDamage;
    const auto throwKnife = [&] {
        engine::GameObject* knife = pool->Get(knives->weaponPoolName);
        if (!knife) return false;
        const engine::Vector3 at = crate->transform().position();
        knife->transform().SetPosition({at.x - 40.0f, at.y + 4.0f, 0.0f});
        knife->GetComponent<ThrowableWeapon>()->Initialize(knives, {1, 0, 0}, {}, WeaponRangedAttackType::Single);
        world.Step(20);
        return !knife->activeSelf(); // back in the pool after its hit
    };
    ASSERT_TRUE(ActiveWithTag(pooled, "ImpactBurst").empty());

    ASSERT_TRUE(throwKnife());
    EXPECT_TRUE(crate->activeSelf());
    const auto impacts = ActiveWithTag(pooled, "ImpactBurst");
    ASSERT_EQ(impacts.size(), 1u) << "the first hit's impact";
    // Its sparks fly at the crate, not where the pool made the effect.
    const auto& sparks = impacts[0]->GetComponent<engine::ParticleSystem>()->particles();
    ASSERT_FALSE(sparks.empty());
    const engine::Vector3 hit = crate->transform().position();
    for (const auto& spark : sparks) EXPECT_LT(engine::Vector2::Distance(spark.position, {hit.x, hit.y}), 40.0f);
    EXPECT_TRUE(ActiveWithTag(pooled, "Green_Gem").empty());

    ASSERT_TRUE(throwKnife());
    EXPECT_FALSE(crate->activeSelf());
    EXPECT_FALSE(ActiveWithTag(pooled, "Green_Gem").empty()) << "the drops";
}

// Every enemy placed in a level finds its death burst in the level's pool, so a kill shows one.
TEST(LevelPoolTest, EveryEnemyOfALevelFindsItsDeathBurstInThePool) {
    for (const char* scene : {"scenes/Level2.scene.json", "scenes/Level3.scene.json"}) {
        SCOPED_TRACE(scene);
        engine::testing::Harness world{CoreWorld()};
        ASSERT_EQ(world.LoadScene(scene), "");
        world.Step(1);
        Pool* pool = Pool::singleton.Get();
        ASSERT_NE(pool, nullptr);
        const auto enemies = world.runtime().FindObjectsOfType<Enemy>(true);
        ASSERT_FALSE(enemies.empty());
        for (Enemy* enemy : enemies) {
            const std::string& burst = enemy->EnemyData->DeathExplosionPrefabName;
            if (burst.empty()) continue;
            EXPECT_NE(pool->Get(burst), nullptr) << enemy->gameObject().name() << " dies in a '" << burst << "'";
        }
    }
}

} // namespace
