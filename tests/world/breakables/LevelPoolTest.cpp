#include "core/pools/Pool.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/testing/Harness.h"
#include "hero/projectiles/ThrowableWeapon.h"
#include "hero/weapons/RangeWeaponData.h"
#include "tests/core/CoreWorld.h"
#include "world/breakables/Breakable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

int ActiveWithTag(engine::GameObject& container, const std::string& tag) {
    int count = 0;
    for (engine::Transform* child : container.transform().children())
        count += child->gameObject().activeSelf() && child->gameObject().CompareTag(tag) ? 1 : 0;
    return count;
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
    ASSERT_EQ(ActiveWithTag(pooled, "Sparkle"), 0);

    ASSERT_TRUE(throwKnife());
    EXPECT_TRUE(crate->activeSelf());
    EXPECT_EQ(ActiveWithTag(pooled, "Sparkle"), 1) << "the first hit's impact";
    EXPECT_EQ(ActiveWithTag(pooled, "Green_Gem"), 0);

    ASSERT_TRUE(throwKnife());
    EXPECT_FALSE(crate->activeSelf());
    EXPECT_GE(ActiveWithTag(pooled, "Green_Gem"), 1) << "the drops";
}

} // namespace
