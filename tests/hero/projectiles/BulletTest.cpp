/*
 * Checks bullets and homing missiles from launch to removal: damage, bounces, range, impact
 * effects, and the return to a pool or destruction. A test builds its data with Data or Straight,
 * places a shot and launches it, or calls OnTriggerEnter2D directly when the contact matters and
 * the flight doesn't. Hits are read from the target's HitCounter. A pooled shot shows as an
 * inactive object with no destruction requested. HomingTest reuses the fixture with a missile that
 * steers itself.
 */
#include "ProjectileWorld.h"

#include "core/values/StringVariable.h"
#include "engine/time/Time.h"
#include "hero/projectiles/Bullet.h"
#include "hero/projectiles/BulletDestroy.h"
#include "hero/projectiles/HomingMissle.h"

#include <cmath>

namespace {
class BulletTest : public ProjectileWorld {
protected:
    // Returns a bullet that is ready but not yet moving; the test launches it. The data is set
    // before the step and the bullet is marked initialized after it. A scaleX of -1 stands for a
    // shooter facing left.
    Bullet* Shot(BulletDataSO* data, engine::Vector2 at = {0, 0}, float scaleX = 1) {
        engine::GameObject& object = Flyer("Shot", at);
        object.transform().SetLocalScale({scaleX, 1, 1});
        auto* bullet = object.AddComponent<Bullet>();
        bullet->SetBulletData(data);
        world.Step(1);
        bullet->SetIsInitialized(true);
        return bullet;
    }
    // 120 units a second along x, so half a second of flight covers 60.
    BulletDataSO* Straight(const std::string& name) {
        BulletDataSO* data = Data(name);
        data->BulletVelocity = {120, 0};
        return data;
    }
};
} // namespace

TEST_F(BulletTest, HitsATargetOnceAndGoesBackToItsPool) {
    engine::GameObject& target = Block("Target", {30, 0}, {4, 4}, true);
    int destroyed = 0;
    Bullet* bullet = Shot(Straight("once"));
    bullet->OnBulletDestroyedEvent.AddListener(this, std::function<void()>([&] { ++destroyed; }));
    bullet->Fire();
    // Stops in the frame in which the bullet goes inactive, so that the impact is counted while it
    // still shows. The 30 units take about a quarter of a second, and the limit of 60 frames keeps
    // a miss from looping forever.
    for (int frame = 0; frame < 60 && bullet->gameObject().activeSelf(); ++frame) world.Step(1);
    EXPECT_EQ(ActiveImpacts(), 1) << "the impact shows where it struck";
    // Extra time after the strike, so that a second hit on the same target would show up in the
    // counter.
    world.StepSeconds(0.5f);
    EXPECT_EQ(target.GetComponent<HitCounter>()->hits, 1);
    EXPECT_EQ(target.GetComponent<HitCounter>()->damage, 1);
    EXPECT_FALSE(bullet->gameObject().activeSelf()) << "pooled, not destroyed";
    EXPECT_FALSE(bullet->gameObject().destructionRequested());
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(bullet->transform().position(), (engine::Vector3{0, 0, 0})) << "reset on return";
    EXPECT_FALSE(bullet->IsInitialized());
}

TEST_F(BulletTest, DamageFollowsTheDifficultyAndSparesAHitOrInvincibleTarget) {
    struct Case {
        const char* difficulty;
        bool invincible;
        bool alreadyHit;
        int damage;
    };
    // Hard uses HardModeDamage, which is 3, and easy keeps the normal damage of 1. An invincible
    // target or one already hit takes 0, but the bullet is spent in all four cases.
    for (const Case& c : {Case{"hard", false, false, 3}, Case{"easy", false, false, 1}, Case{"hard", true, false, 0},
                          Case{"easy", false, true, 0}}) {
        SCOPED_TRACE(c.difficulty + std::string(c.invincible ? " invincible" : "") + (c.alreadyHit ? " hit" : ""));
        engine::GameObject& target = Block("Target", {30, 0}, {4, 4}, true);
        auto* counter = target.GetComponent<HitCounter>();
        counter->invincible = c.invincible;
        counter->hit = c.alreadyHit;
        BulletDataSO* data = Straight(std::string("difficulty-") + c.difficulty);
        data->DifficultySetting = world.runtime().assets.Create<StringVariable>("difficulty");
        data->DifficultySetting->Value = c.difficulty;
        data->HardModeDamage = 3;
        Bullet* bullet = Shot(data);
        bullet->Fire();
        world.StepSeconds(0.5f);
        EXPECT_EQ(counter->damage, c.damage);
        EXPECT_FALSE(bullet->gameObject().activeSelf()) << "removed all the same";
        // The next round puts its target in the same spot, so the old one must be gone first. The
        // step lets the destruction take place.
        world.runtime().Destroy(&target);
        world.Step(1);
    }
}

TEST_F(BulletTest, AMirroredShooterFiresLeftAtTheSameSpeed) {
    Bullet* right = Shot(Straight("right"), {0, 0}, 1);
    // Starts 20 units higher so that the two shots keep clear of each other.
    Bullet* left = Shot(Straight("left"), {0, 20}, -1);
    right->Fire();
    left->Fire();
    world.StepSeconds(0.5f);
    // 120 units a second for 0.5 s is 60; the tolerance of 2 is the distance covered in a sixtieth
    // of a second.
    EXPECT_NEAR(right->transform().position().x, 60, 2);
    EXPECT_NEAR(left->transform().position().x, -60, 2);
}

TEST_F(BulletTest, WithoutExplodeOnPlayerImpactItPassesThroughTheHero) {
    engine::GameObject& hero = Block("Hero", {30, 0}, {4, 4}, true);
    hero.SetTag("Player");
    hero.GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    Bullet* bullet = Shot(Straight("through"));
    bullet->explodeOnPlayerImpact = false;
    bullet->Fire();
    world.StepSeconds(0.5f);
    // Passing through doesn't spare the hero: the hit is still delivered once, and only the
    // bullet's removal is left out.
    EXPECT_EQ(hero.GetComponent<HitCounter>()->hits, 1);
    EXPECT_TRUE(bullet->gameObject().activeSelf());
    // 40 lies beyond the hero at 30, so the bullet really flew on and did not merely stay active
    // in front of it.
    EXPECT_GT(bullet->transform().position().x, 40);
}

TEST_F(BulletTest, BouncesCountDownAndTheThirdRemovesIt) {
    BulletDataSO* data = Straight("bouncy");
    data->Bounce = true;
    data->TotalBounces = 3;
    engine::GameObject& wall = Block("Wall", {30, 0}, {4, 4}, false);
    Bullet* bullet = Shot(data);
    ASSERT_EQ(bullet->BouncesLeft(), 3);
    // The bullet isn't fired; the handler is called by hand so that the count depends on nothing
    // else. It goes 3, 2, 1, and the third contact removes the bullet, which also puts the count
    // back to 3.
    for (int bounce = 1; bounce <= 3; ++bounce) {
        SCOPED_TRACE(bounce);
        bullet->OnTriggerEnter2D(*wall.GetComponent<engine::BoxCollider2D>());
        EXPECT_EQ(bullet->gameObject().activeSelf(), bounce < 3);
    }
    EXPECT_EQ(bullet->BouncesLeft(), 3) << "a fresh count for the next flight";
}

TEST_F(BulletTest, ARayThatMissesShowsNoImpact) {
    engine::GameObject& wall = Block("Wall", {30, 0}, {4, 4}, true);
    Bullet* bullet = Shot(Straight("beside"), {0, 40}); // its flight line passes above the wall
    // Delivers a contact that the positions alone would not cause, with the bullet at y = 40 and
    // the wall at y = 0. The impact needs a ray that finds the wall, while the damage goes by the
    // collider passed in.
    bullet->OnTriggerEnter2D(*wall.GetComponent<engine::BoxCollider2D>());
    EXPECT_EQ(ActiveImpacts(), 0);
    EXPECT_EQ(wall.GetComponent<HitCounter>()->hits, 1) << "the damage still lands";
    EXPECT_FALSE(bullet->gameObject().activeSelf());
}

TEST_F(BulletTest, TheAttackRangeEndsTheFlightAndZeroMeansNoLimit) {
    BulletDataSO* limited = Straight("limited");
    // At 120 units a second this range is used up after 0.25 s, well within the second that is
    // simulated.
    limited->AttackRange = 30;
    Bullet* shortShot = Shot(limited);
    // Leaves AttackRange as the fixture set it. After one second it should be near 120, so being
    // past 100 shows that nothing cut it short.
    Bullet* longShot = Shot(Straight("unlimited"), {0, 40});
    shortShot->Fire();
    longShot->Fire();
    world.StepSeconds(1);
    EXPECT_FALSE(shortShot->gameObject().activeSelf());
    EXPECT_TRUE(longShot->gameObject().activeSelf());
    EXPECT_GT(longShot->transform().position().x, 100);
}

TEST_F(BulletTest, WithoutATemplateARemovedBulletIsDestroyed) {
    BulletDataSO* data = Straight("unpooled");
    // Without a template there is no pool to go back to, so removal must ask for destruction. That
    // request is visible at once, without a step.
    data->BulletPrefab = nullptr;
    Bullet* bullet = Shot(data);
    bullet->RemoveBullet();
    EXPECT_TRUE(bullet->gameObject().destructionRequested());
}

TEST_F(BulletTest, FireAtTargetFacesAndFliesTowardIt) {
    BulletDataSO* data = Straight("aimed");
    // FireAtTarget goes by this speed and not by BulletVelocity: 100 for 0.2 s gives 20, whereas
    // 120 would give 24 and miss the tolerance below.
    data->BulletSpeed = 100;
    Bullet* bullet = Shot(data);
    bullet->FireAtTarget({0, 50, 0});
    EXPECT_NEAR(bullet->transform().eulerAngles().z, 90, 1e-3);
    world.StepSeconds(0.2f);
    EXPECT_NEAR(bullet->transform().position().y, 20, 1.5);
    EXPECT_NEAR(bullet->transform().position().x, 0, 1e-3);
}

TEST_F(BulletTest, AnArchedShotIsPushedAlongItsRightAxis) {
    Bullet* bullet = Shot(Straight("arched"));
    // Turned by 90 degrees, the bullet's right axis points up. A push along the world's x axis
    // would leave the y speed checked below without its rise.
    bullet->transform().SetEulerAngles({0, 0, 90});
    bullet->FireArchedBullet();
    world.Step(2);
    EXPECT_GT(bullet->RigidBody()->velocity().y, 1);
    EXPECT_TRUE(bullet->RotateBulletAngle());
}

TEST_F(BulletTest, BulletDestroyPoolsOrDestroys) {
    engine::GameObject* pooled = pool->Get("Sparkle");
    ASSERT_NE(pooled, nullptr);
    pooled->AddComponent<BulletDestroy>()->sendToPool = true;
    pooled->GetComponent<BulletDestroy>()->DestroyOnImpact();
    EXPECT_FALSE(pooled->activeSelf());
    // Getting the very same object back proves that it was returned to the pool and not merely
    // switched off.
    EXPECT_EQ(pool->Get("Sparkle"), pooled) << "back on its stack";
    engine::GameObject& loose = world.Create("Loose");
    // sendToPool is left untouched here, and the object is destroyed instead.
    loose.AddComponent<BulletDestroy>()->DestroyOnImpact();
    EXPECT_TRUE(loose.destructionRequested());
}

namespace {
class HomingTest : public BulletTest {
protected:
    // Builds a missile at the origin with its data and target in place before the first step.
    // Homing is started after that step, and the missile is marked initialized last. It flies at
    // 60 units a second and turns at up to 200 degrees a second.
    HomingMissle* Missile(engine::GameObject& target) {
        BulletDataSO* data = Data("homing");
        data->BulletType = BulletType::HomingMissle;
        data->HomingSpeed = 60;
        data->TargetRotationSpeed = 200;
        engine::GameObject& object = Flyer("Missile", {0, 0});
        auto* missile = object.AddComponent<HomingMissle>();
        missile->SetBulletData(data);
        missile->target = &target.transform();
        world.Step(1);
        missile->InitializeHomingMissle();
        missile->SetIsInitialized(true);
        return missile;
    }
};
} // namespace

TEST_F(HomingTest, TurnsAtFullSpeedTowardATargetAtARightAngleAndNotAtOneAhead) {
    struct Case {
        engine::Vector2 target;
        float turn;
    };
    // The expected values fit 200 times the sine of the angle between heading and target. With the
    // missile facing along x, a target at 90 degrees gives 200, one at -90 gives -200, and one
    // straight ahead gives 0. A target exactly behind also gives 0, so the missile doesn't turn
    // round for it.
    for (const Case& c : {Case{{0, 200}, 200}, Case{{0, -200}, -200}, Case{{200, 0}, 0}, Case{{-200, 0}, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.target.x << "," << c.target.y);
        engine::GameObject& target = world.Create("Target");
        target.transform().SetPosition({c.target.x, c.target.y, 0});
        HomingMissle* missile = Missile(target);
        world.Step(2); // one physics step at least
        EXPECT_NEAR(missile->RigidBody()->angularVelocity(), c.turn, 2);
        // Clears both objects so that the next case starts with a new missile at the origin and a
        // single target.
        world.runtime().Destroy(&missile->gameObject());
        world.runtime().Destroy(&target);
        world.Step(1);
    }
}

TEST_F(HomingTest, FollowsAMovingTargetAndStopsAfterItsTime) {
    engine::GameObject& target = world.Create("Target");
    target.transform().SetPosition({0, 100, 0});
    HomingMissle* missile = Missile(target);
    int destroyed = 0;
    missile->OnHomingMissleDestroyed.AddListener(this, std::function<void()>([&] { ++destroyed; }));
    world.StepSeconds(1);
    EXPECT_GT(missile->transform().position().y, 20) << "turned up toward it";
    // Moving the target in mid-flight shows that its transform is read again as the missile flies,
    // not just once at launch.
    target.transform().SetPosition({-300, 0, 0});
    float xBefore = missile->transform().position().x;
    world.StepSeconds(1);
    EXPECT_LT(missile->transform().position().x, xBefore) << "turned after the target";
    EXPECT_TRUE(missile->CanMove());
    // Brings the flight to 4.2 s in all. The missile could still move after 2 s, so its time must
    // run out between the two.
    world.StepSeconds(2.2f);
    EXPECT_FALSE(missile->CanMove());
    EXPECT_FALSE(missile->gameObject().activeSelf()) << "without a kill animation it is removed at once";
    EXPECT_EQ(destroyed, 1) << "once, though removal also disables it";
}
