#include "core/values/BoolVariable.h"
#include "engine/asset/Prefab.h"
#include "engine/physics/Rigidbody2D.h"
#include "hero/projectiles/ThrowableWeapon.h"
#include "hero/weapons/AgentWeaponManager.h"
#include "hero/weapons/RangeWeaponData.h"
#include "tests/hero/HeroWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

class SpreadThrowTest : public HeroWorld {
protected:
    WeaponSystem::RangeWeaponData* Knives(float startAngle, float endAngle, float offset) {
        auto* knives = world.runtime().assets.Create<WeaponSystem::RangeWeaponData>("spread knives");
        auto* spread = world.runtime().assets.Create<BoolVariable>("spread bought");
        spread->SetValue(true);
        knives->spreadShotPurchased.Variable = spread;
        knives->rangeWeaponPrefab =
            world.runtime().assets.Load<engine::Prefab>("prefabs/projectiles/ThrowingKnife.prefab.json");
        knives->weaponThrowSpeed = 100;
        knives->removeBulletDistance = 1000;
        knives->bulletAmount = 3;
        knives->startAngle = startAngle;
        knives->endAngle = endAngle;
        knives->randomOffsetStart = knives->randomOffsetEnd = offset;
        return knives;
    }
    // The knives thrown, in the order they were made.
    std::vector<ThrowableWeapon*> Throw(WeaponSystem::RangeWeaponData& knives, float facing) {
        for (ThrowableWeapon* old : world.runtime().FindObjectsOfType<ThrowableWeapon>())
            world.runtime().Destroy(&old->gameObject());
        world.Step(1);
        knives.PerformAttack(agent, {}, {facing, 0, 0}, 0.0f, 1);
        return world.runtime().FindObjectsOfType<ThrowableWeapon>();
    }
};

} // namespace

// Each knife leaves along (sin b, cos b) (0 degrees up, 90 right), b stepping from the facing
// side's start angle by (end - start + offset) / count, turned to its flight and placed on the hand.
TEST_F(SpreadThrowTest, EachKnifeLeavesAtItsAngleOfTheFan) {
    struct Case {
        float start, end, offset, facing;
        std::vector<float> angles; // b of each knife
    } cases[] = {
        {90, 270, 0, 1, {-90, -150, -210}},  // the defaults facing right: from behind, down and round
        {90, 270, 0, -1, {90, 150, 210}},    // facing left: mirrored
        {90, 270, 30, 1, {-90, -160, -230}}, // the drawn offset widens each step
        {-30, -150, 0, 1, {30, 70, 110}},    // a fan ahead of the hero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.start << " offset " << c.offset << " facing " << c.facing);
        WeaponSystem::RangeWeaponData& knives = *Knives(c.start, c.end, c.offset);
        const std::vector<ThrowableWeapon*> thrown = Throw(knives, c.facing);
        ASSERT_EQ(thrown.size(), c.angles.size());
        const engine::Vector3 hand = agent->agentWeaponManager->transform().position();
        for (std::size_t i = 0; i < thrown.size(); ++i) {
            const float b = c.angles[i] * kDegToRad;
            const engine::Vector2 velocity = thrown[i]->rb2d->velocity();
            EXPECT_NEAR(velocity.x, 100 * std::sin(b), 0.01f) << "knife " << i;
            EXPECT_NEAR(velocity.y, 100 * std::cos(b), 0.01f) << "knife " << i;
            const float turned = std::remainder(
                thrown[i]->transform().eulerAngles().z - std::atan2(std::cos(b), std::sin(b)) / kDegToRad, 360.0f);
            EXPECT_NEAR(turned, 0.0f, 0.05f) << "knife " << i << " faces its flight";
            EXPECT_NEAR(thrown[i]->transform().position().x, hand.x, 0.01f);
            EXPECT_NEAR(thrown[i]->transform().position().y, hand.y, 0.01f);
        }
        EXPECT_EQ(knives.currentWeaponAmmoAmount, 9) << "a fan costs one throw";
    }
}
