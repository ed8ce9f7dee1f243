/*
 * Checks a hand-held gun from aim to empty magazine. AgentWeapon on the holder takes the aim and
 * the trigger, and the tests read the outcome from the child gun: its rotation and sorting order,
 * the Weapon's ammo and events, and the bullets found in the world. The gun's settings live in one
 * shared WeaponDataSO, which tests change after SetUp to switch on automatic fire, spread or
 * several bullets per shot.
 */
#include "ProjectileWorld.h"

#include "core/data/WeaponDataSO.h"
#include "engine/render/SpriteRenderer.h"
#include "hero/gun/AgentWeapon.h"
#include "hero/gun/Weapon.h"
#include "hero/gun/WeaponRenderer.h"
#include "hero/projectiles/Bullet.h"

namespace {
class AimedGunTest : public ProjectileWorld {
protected:
    AgentWeapon* aim = nullptr;
    Weapon* weapon = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    WeaponDataSO* data = nullptr;

    // The base SetUp must run first because it prepares the world used here. The gun is made a
    // child of the holder and gets its data before AgentWeapon is added and the first step runs,
    // after which the ammo stands at the capacity of 5.
    void SetUp() override {
        ProjectileWorld::SetUp();
        data = world.runtime().assets.Create<WeaponDataSO>("gun");
        data->BulletData = world.runtime().assets.Load<BulletDataSO>("data/projectiles/GunShot.json");
        data->AmmoCapacity = 5;
        data->WeaponDelay = 0.5f;
        engine::GameObject& holder = world.Create("Holder");
        engine::GameObject& gun = world.Create("Gun");
        gun.transform().SetParent(&holder.transform());
        sprite = gun.AddComponent<engine::SpriteRenderer>();
        auto* renderer = gun.AddComponent<WeaponRenderer>();
        // With the player at 10, a gun drawn behind has order 9 and one drawn in front has 11.
        renderer->_playerSortingOrder = 10;
        weapon = gun.AddComponent<Weapon>();
        weapon->_weaponData = data;
        aim = holder.AddComponent<AgentWeapon>();
        world.Step(1);
    }
    int Shots() { return static_cast<int>(world.runtime().FindObjectsOfType<Bullet>().size()); }
};
} // namespace

TEST_F(AimedGunTest, TheAimFlipsPastTheVerticalAndDrawsBehindWhenPointingUp) {
    struct Case {
        engine::Vector3 direction;
        float degrees;
        bool flipped;
        bool behind;
    };
    // One degree past the vertical, to pin the edge: 90 must not flip the gun, 91 must.
    const float d91 = 91.0f * 3.14159265f / 180.0f;
    for (const Case& c : {Case{{0, 1, 0}, 90, false, true}, Case{{std::cos(d91), std::sin(d91), 0}, 91, true, true},
                          Case{{1, 0, 0}, 0, false, false}, Case{{-1, 0, 0}, 180, true, false},
                          Case{{1, -1, 0}, -45, false, false}, Case{{-1, -1, 0}, -135, true, false}}) {
        SCOPED_TRACE(c.degrees);
        aim->AimWeapon(c.direction);
        EXPECT_NEAR(aim->DesiredAngle(), c.degrees, 1e-3f);
        // Half a turn about x gives the quaternion an x part of 1 or -1 and no turn gives 0, so
        // 0.5 separates the two. The sign is dropped because both describe the same rotation.
        EXPECT_EQ(std::abs(sprite->transform().localRotation().x) > 0.5f, c.flipped) << "half a turn about x";
        EXPECT_EQ(sprite->sortingOrder, c.behind ? 9 : 11);
    }
}

TEST_F(AimedGunTest, OnePressFiresOneVolleyAndAutomaticFireRepeatsUntilEmpty) {
    EXPECT_EQ(weapon->Ammo(), 5) << "full at start";
    aim->Shoot();
    world.Step(1);
    EXPECT_EQ(Shots(), 1);
    // Three times the delay of 0.5 s passes, yet the ammo stays at 4, so without automatic fire a
    // press isn't repeated.
    world.StepSeconds(1.5f);
    EXPECT_EQ(weapon->Ammo(), 4);
    data->AutomaticFire = true;
    int empty = 0;
    int volleys = 0;
    // Added after the first shot, so volleys counts the four units that are left and not all five.
    weapon->OnShoot.AddListener(this, std::function<void()>([&] { ++volleys; }));
    weapon->OnShootNoAmmo.AddListener(this, std::function<void()>([&] { ++empty; }));
    aim->Shoot();
    world.StepSeconds(0.9f); // volleys at 0 and 0.5 s
    EXPECT_EQ(weapon->Ammo(), 2);
    // Volleys at 1.0 and 1.5 s use the last two units. The next attempt finds none, reports it
    // once and ends the shooting; otherwise empty would keep rising during the remaining time.
    world.StepSeconds(2);
    EXPECT_EQ(weapon->Ammo(), 0);
    EXPECT_EQ(empty, 1);
    EXPECT_FALSE(weapon->IsShooting());
    EXPECT_EQ(volleys, 4);
    world.StepSeconds(3);
    EXPECT_EQ(static_cast<int>(world.runtime().FindObjectsOfType<Bullet>(true).size()), 0)
        << "the gun's own shots are destroyed at the end of their range, not kept";
}

TEST_F(AimedGunTest, ReloadFillsToTheCapacityOnly) {
    // Starts at -1 so that the 5 below can only have come from the event.
    int told = -1;
    weapon->OnAmmoChange.AddListener(this, std::function<void(int)>([&](int ammo) { told = ammo; }));
    weapon->SetAmmo(1);
    // 1 + 100 is cut to the capacity of 5, and the event carries the cut value.
    weapon->Reload(100);
    EXPECT_EQ(weapon->Ammo(), 5);
    EXPECT_EQ(told, 5);
    EXPECT_TRUE(weapon->AmmoFull());
}

TEST_F(AimedGunTest, SpreadTurnsEachShotWithinItsAngle) {
    data->SpreadAngle = 10;
    data->multiBulletShoot = true;
    data->bulletCount = 6;
    aim->Shoot();
    world.Step(1);
    auto shots = world.runtime().FindObjectsOfType<Bullet>();
    ASSERT_EQ(shots.size(), 6u);
    bool turned = false;
    for (Bullet* shot : shots) {
        float z = shot->transform().eulerAngles().z;
        // Angles come back as 0 to 360, so a turn of -5 reads as 355 and 355 - 360 restores it.
        if (z > 180) z -= 360;
        EXPECT_LE(std::abs(z), 10.001f);
        // Shots that all flew straight would pass the upper limit too, so at least one must be
        // visibly turned.
        turned = turned || std::abs(z) > 0.1f;
        EXPECT_EQ(shot->BulletData(), data->BulletData);
    }
    EXPECT_TRUE(turned);
    EXPECT_EQ(weapon->Ammo(), 4) << "one unit for the volley";
}
