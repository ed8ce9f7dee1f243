/*
 * Checks what ends a thrown knife and what it leaves behind: guards, walls, targets, used-up
 * bounces, range and age. Each test adjusts the weapon data and places its box before the throw,
 * because Throw hands the data to the knife. Some tests then call OnTriggerEnter2D themselves to
 * examine a single contact without any flight, while others step the world and let the knife
 * travel.
 */
#include "ProjectileWorld.h"

#include "core/values/StringVariable.h"
#include "hero/projectiles/ThrowableWeapon.h"
#include "hero/weapons/RangeWeaponData.h"

namespace {
class ThrowableWeaponTest : public ProjectileWorld {
protected:
    WeaponSystem::RangeWeaponData* weapon = nullptr;

    void SetUp() override {
        ProjectileWorld::SetUp();
        weapon = world.runtime().assets.Create<WeaponSystem::RangeWeaponData>("knives");
        weapon->weaponDamage = 1;
        weapon->weaponThrowSpeed = 120;
        weapon->removeBulletDistance = 1000;
        weapon->impactObstaclePrefabName = "Sparkle";
        weapon->maxBounces = 3;
        weapon->weaponPoolName = "Knife";
    }
    // The world runs one step between adding the component and Initialize, so the knife is already
    // part of the running world when it gets its direction. A zero direction gives a knife that
    // stays where it was put.
    ThrowableWeapon* Throw(engine::Vector2 at = {0, 0}, engine::Vector3 direction = {1, 0, 0}) {
        engine::GameObject& object = Flyer("Knife", at);
        auto* knife = object.AddComponent<ThrowableWeapon>();
        world.Step(1);
        knife->Initialize(weapon, direction, {}, WeaponRangedAttackType::Single);
        return knife;
    }
    // Back in its pool (no pool entry serves its tag here: it is only switched off).
    static bool Gone(ThrowableWeapon* knife) { return !knife->gameObject().activeSelf(); }
    HitCounter& Target(engine::Vector2 at) { return *Block("Target", at, {4, 4}, true).GetComponent<HitCounter>(); }
};
} // namespace

TEST_F(ThrowableWeaponTest, AGuardingTargetIsNeverDamagedAndTheKnifeBouncesOff) {
    // The guard has the same result with bouncing off as with it on: the knife stays active and
    // one of its 3 bounces is spent, leaving 2.
    for (bool bounces : {false, true}) {
        SCOPED_TRACE(bounces);
        weapon->bounce = bounces;
        HitCounter& target = Target({30, 0});
        target.guard = true;
        ThrowableWeapon* knife = Throw();
        knife->OnTriggerEnter2D(*target.gameObject().GetComponent<engine::BoxCollider2D>());
        EXPECT_EQ(target.hits, 0);
        EXPECT_TRUE(knife->gameObject().activeSelf());
        EXPECT_EQ(knife->BouncesLeft(), 2);
        world.runtime().Destroy(&target.gameObject());
        world.runtime().Destroy(&knife->gameObject());
        // The step lets both removals take effect before the next round puts a new target and
        // knife in the same places.
        world.Step(1);
    }
}

TEST_F(ThrowableWeaponTest, FirePowerBoughtThreeTimesMakesDamageOneDealFour) {
    auto* bought = world.runtime().assets.Create<StringVariable>("firepower");
    // The base damage is 1 and the three purchases raise it to 4. The single hit checked below
    // shows that this arrives in one blow and not as four blows of 1.
    bought->Value = "FirePower_3";
    weapon->extraFirePowerPurchased.Variable = bought;
    HitCounter& target = Target({30, 0});
    ThrowableWeapon* knife = Throw();
    world.StepSeconds(0.5f);
    EXPECT_EQ(target.damage, 4);
    EXPECT_EQ(target.hits, 1);
    EXPECT_FALSE(knife->gameObject().activeSelf());
}

TEST_F(ThrowableWeaponTest, ANonBouncingKnifeShowsItsImpactOnAWallAndIsGoneAtOnce) {
    engine::GameObject& wall = Block("Wall", {30, 0}, {4, 4}, false);
    ThrowableWeapon* knife = Throw();
    // The contact is reported by hand while the knife is still at the origin. The wall lies
    // straight ahead on its line, so an impact can be placed.
    knife->OnTriggerEnter2D(*wall.GetComponent<engine::BoxCollider2D>());
    EXPECT_EQ(ActiveImpacts(), 1);
    EXPECT_FALSE(knife->gameObject().activeSelf());
}

TEST_F(ThrowableWeaponTest, ARayBesideTheFlightLineGivesNoImpactButTheDamageLands) {
    HitCounter& target = Target({30, 0});
    // The knife flies along y = 40 and the target sits at y = 0, so a ray along the flight
    // direction misses the box. The hit must still count; only the effect depends on the ray.
    ThrowableWeapon* knife = Throw({0, 40});
    knife->OnTriggerEnter2D(*target.gameObject().GetComponent<engine::BoxCollider2D>());
    EXPECT_EQ(target.hits, 1);
    EXPECT_EQ(ActiveImpacts(), 0);
}

TEST_F(ThrowableWeaponTest, BouncesAreUsedUpAndTheThirdRemovesIt) {
    weapon->bounce = true;
    engine::GameObject& wall = Block("Wall", {30, 0}, {4, 4}, false);
    ThrowableWeapon* knife = Throw();
    for (int bounce = 1; bounce <= 3; ++bounce) {
        knife->OnTriggerEnter2D(*wall.GetComponent<engine::BoxCollider2D>());
        // Contacts 1 and 2 leave the knife active and contact 3 switches it off, matching
        // maxBounces = 3.
        EXPECT_EQ(knife->gameObject().activeSelf(), bounce < 3) << bounce;
    }
}

TEST_F(ThrowableWeaponTest, ItEndsAtItsRangeOrAfterTenSecondsOfGameTime) {
    weapon->removeBulletDistance = 60;
    ThrowableWeapon* ranged = Throw();
    world.StepSeconds(0.45f);
    EXPECT_TRUE(ranged->gameObject().activeSelf()) << "54 of 60";
    // At 120 units per second, 0.45 s covers 54 units; another 0.1 s would bring it to 66, past
    // the limit of 60.
    world.StepSeconds(0.1f);
    EXPECT_FALSE(ranged->gameObject().activeSelf()) << "past 60";
    weapon->removeBulletDistance = 100000;
    ThrowableWeapon* lasting = Throw({0, 50}, {0, 0, 0}); // thrown with no speed: hits nothing
    // The knife does not move and its range is huge, so only its age can end it: still there at
    // 9.9 s, gone by 10.1 s.
    world.StepSeconds(9.9f);
    EXPECT_TRUE(lasting->gameObject().activeSelf());
    world.StepSeconds(0.2f);
    EXPECT_FALSE(lasting->gameObject().activeSelf());
}
