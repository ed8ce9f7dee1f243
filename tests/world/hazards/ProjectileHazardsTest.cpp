/*
 * Checks hazards that launch things, alone and in groups: turrets, a fire-spitting statue,
 * fireballs, a boulder spawner and the boulders themselves. Projectiles come from pools that each
 * test fills through a PoolManager made in SetUp, so a pool has to exist before anything fires
 * from it. Timing tests step the world and note when a new projectile appears, while collision
 * tests hand a made-up collision straight to the handler. Velocities and damage come from data
 * assets, and some of these are shared, so a shot by one turret can change what another's bullets
 * read.
 */
#include "core/data/DeadlyObstacleDataSO.h"
#include "core/data/GameManagerDataSO.h"
#include "core/data/ShootingObjectDataSO.h"
#include "core/data/SpawnObjectDataSO.h"
#include "core/framework/GameLogicSingletonComponent.h"
#include "core/pools/PoolManager.h"
#include "core/values/StringVariable.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "hero/input/LegacyInputTypes.h"
#include "tests/hero/projectiles/ProjectileWorld.h"
#include "world/groups/TurretController.h"
#include "world/hazards/DeadlyBoulder.h"
#include "world/hazards/FireDragonStatue.h"
#include "world/hazards/Fireball.h"
#include "world/hazards/ObjectSpawnController.h"
#include "world/hazards/ShootingObject.h"
#include "world/hazards/StatueController.h"
#include "world/motion/SpinningMovement.h"

#include <cmath>
#include <string>
#include <vector>

namespace {
using engine::GameObject;

// Adds the game logic, the pools and small builders for data and turrets to ProjectileWorld, for
// the turret, statue, fireball and boulder tests alike.
class ProjectileHazardsTest : public ProjectileWorld {
protected:
    PoolManager* pools = nullptr;

    // The base world comes first, then the singletons, then one step, so that both components have
    // started before a test creates a pool or a hazard.
    void SetUp() override {
        ProjectileWorld::SetUp();
        world.Create("GameLogic").AddComponent<GameLogicSingletonComponent>();
        pools = world.Create("Pools").AddComponent<PoolManager>();
        world.Step(1);
    }

    // Loads a prefab and fills a pool with it; a test calls this before the first shot. The type
    // is the class name of the component the pool hands out, such as Bullet. The prefab returned
    // is the loaded asset itself, not a copy.
    engine::Prefab* Prefab(const std::string& path, int poolSize, const char* type) {
        auto* prefab = world.runtime().assets.Load<engine::Prefab>(path);
        pools->CreatePool(prefab, poolSize, type);
        return prefab;
    }

    // Takes the prefab from the shot field, so a test has to set that field before calling this;
    // until then it is null. The asset name should differ between turrets that need different
    // speeds.
    ShootingObjectDataSO* TurretData(const std::string& name, float speed) {
        auto* data = world.runtime().assets.Create<ShootingObjectDataSO>(name);
        data->ProjectilePrefab = shot;
        data->ProjectilePrefabName = "TurretShot";
        data->Speed = speed;
        return data;
    }

    // The data is assigned after the component is added but before the step in which it starts, so
    // the start sees it. Passing null is allowed and leads to the refusal checked below. The
    // turret does not shoot by itself until it is started or fired by hand.
    ShootingObject* Turret(ShootingObjectDataSO* data, ShootDirection direction) {
        GameObject& object = world.Create("Turret");
        auto* turret = object.AddComponent<ShootingObject>();
        turret->shootingObjectData = data;
        turret->shootDirection = direction;
        world.Step(1);
        return turret;
    }

    // The seconds (to a frame) at which the turret fired, over `seconds`; a new projectile is a shot.
    std::vector<float> ShotTimes(ShootingObject& turret, float seconds) {
        std::vector<float> at;
        // Taking the current projectile first keeps a shot made before the call from being counted
        // as a new one.
        Bullet* last = turret.lastProjectile();
        // Rounded, since a quotient a hair under 180 for 3 s would lose a frame if it were cut
        // off.
        const int frames = static_cast<int>(std::lround(seconds / world.frameDelta()));
        for (int frame = 1; frame <= frames; ++frame) {
            world.Step(1);
            // Times count from this call, not from the start of the turret. A shot is seen only as
            // a change of pointer, so two in a row with the same pooled bullet would look like
            // one; the pools used with this hold four.
            if (turret.lastProjectile() != last) at.push_back(static_cast<float>(frame) * world.frameDelta());
            last = turret.lastProjectile();
        }
        return at;
    }

    // Damage of 1 and hard-mode damage of 3 differ so that a test can tell which was used. The
    // difficulty variable is made for this name and left unset, so a test that needs a mode writes
    // its Value.
    DeadlyObstacleDataSO* Obstacle(const std::string& name, bool poolable) {
        auto* data = world.runtime().assets.Create<DeadlyObstacleDataSO>(name);
        data->Poolable = poolable;
        data->Damage = 1;
        data->HardModeDamage = 3;
        data->ObstacleImpactPrefabName = "Sparkle";
        data->DifficultySetting = world.runtime().assets.Create<StringVariable>(name + "-difficulty");
        return data;
    }

    engine::Prefab* shot = nullptr;
};

engine::Vector2 Right(const engine::Transform& transform) { return transform.right(); }

TEST_F(ProjectileHazardsTest, ATurretFiresInItsFourDirectionsThroughTheSharedShotAsset) {
    // Four bullets in the pool, one for each direction; the slow turret at the end makes the fifth
    // shot.
    shot = Prefab("prefabs/projectiles/TurretShot.prefab.json", 4, "Bullet");
    struct Case {
        ShootDirection direction;
        engine::Vector2 velocity;
    };
    for (const Case& c : {Case{ShootDirection::Left, {-80, 0}}, Case{ShootDirection::Right, {80, 0}},
                          Case{ShootDirection::Up, {0, 80}}, Case{ShootDirection::Down, {0, -80}}}) {
        // Every direction gets a turret and a data asset named by its number, all at speed 80.
        SCOPED_TRACE(static_cast<int>(c.direction));
        ShootingObject* turret =
            Turret(TurretData("turret" + std::to_string(static_cast<int>(c.direction)), 80), c.direction);
        // Moved after it has started, so the bullet has to take the position at the time of
        // firing. FireProjectile is called directly, without the timer.
        turret->transform().SetPosition({10, 20, 0});
        turret->FireProjectile();
        Bullet* bullet = turret->lastProjectile();
        ASSERT_NE(bullet, nullptr);
        EXPECT_TRUE(bullet->gameObject().activeSelf());
        EXPECT_EQ(bullet->transform().position(), (engine::Vector3{10, 20, 0}));
        EXPECT_EQ(bullet->BulletData()->BulletVelocity, c.velocity) << "written into the shared asset";
        EXPECT_NEAR(bullet->RigidBody()->velocity().x, c.velocity.x, 1e-3f);
        EXPECT_NEAR(bullet->RigidBody()->velocity().y, c.velocity.y, 1e-3f);
        // Dividing the velocity by the speed of 80 gives the unit vector the bullet should face
        // along: a shot to the left has (-80, 0) and so faces (-1, 0).
        const engine::Vector2 facing = Right(bullet->transform());
        EXPECT_NEAR(facing.x, c.velocity.x / 80, 1e-4f) << "turned to its flight";
        EXPECT_NEAR(facing.y, c.velocity.y / 80, 1e-4f);
    }
    // A second turret of another speed firing the same kind rewrites the velocity every shot of it reads.
    ShootingObject* slow = Turret(TurretData("slow", 30), ShootDirection::Left);
    slow->FireProjectile();
    EXPECT_EQ(slow->lastProjectile()->BulletData()->BulletVelocity, (engine::Vector2{-30, 0}));
}

TEST_F(ProjectileHazardsTest, AStartedTurretFiresEveryRespawnTimeAndOneWithoutAShotNameOnlyCounts) {
    shot = Prefab("prefabs/projectiles/TurretShot.prefab.json", 4, "Bullet");
    ShootingObjectDataSO* data = TurretData("rhythm", 80);
    data->RespawnTime = 2;
    ShootingObject* turret = Turret(data, ShootDirection::Left);
    // Three seconds are longer than the respawn time of 2, so a turret that ran without being
    // started would have fired by now.
    EXPECT_TRUE(ShotTimes(*turret, 3).empty()) << "not started";
    turret->StartProjectile();
    // The first shot comes a full respawn time after the start, not at once. The third is due at
    // about 6.1 s, outside these 5.
    std::vector<float> times = ShotTimes(*turret, 5);
    ASSERT_EQ(times.size(), 2u);
    EXPECT_NEAR(times[0], 2.0f, 0.05f);
    EXPECT_NEAR(times[1], 4.05f, 0.05f);
    // Without a name it fires nothing, but its rhythm goes on: named again, it fires on that rhythm.
    data->ProjectilePrefabName.clear();
    // This takes the time since the start to 7.5 s, past the beat at about 6.1 that goes by
    // without a shot.
    EXPECT_TRUE(ShotTimes(*turret, 2.5f).empty());
    data->ProjectilePrefabName = "TurretShot";
    // The next beat is due near 8.05 s, which is 0.55 s into this window. A turret that fired as
    // soon as it was named would give a time near 0, and one that restarted its count would give
    // 2.
    times = ShotTimes(*turret, 2);
    ASSERT_EQ(times.size(), 1u);
    EXPECT_NEAR(times[0], 0.55f, 0.05f) << "two rhythms after the last shot, not at once";
    turret->StopProjectile();
    EXPECT_TRUE(ShotTimes(*turret, 3).empty());
}

TEST_F(ProjectileHazardsTest, AStandAloneTurretPrefabShootsFromItsFiringAnimation) {
    shot = Prefab("prefabs/projectiles/TurretShot.prefab.json", 4, "Bullet");
    auto* prefab = world.runtime().assets.Load<engine::Prefab>("prefabs/hazards/Turret.prefab.json");
    GameObject* object = world.runtime().Instantiate(*prefab);
    auto* turret = object->GetComponent<ShootingObject>();
    // Cleared before the first step, in which the turret starts, so that it chooses automatic
    // firing; the assertion after the step makes sure it did.
    turret->fireInRange = false;
    world.Step(1);
    ASSERT_TRUE(turret->autoFiring());
    auto* animator = object->GetComponent<engine::Animator>();
    const std::vector<float> times = ShotTimes(*turret, 4.5f);
    // Every AutoStartTime (2 s) the firing animation starts; its shot event comes a tenth later.
    ASSERT_EQ(times.size(), 2u);
    EXPECT_NEAR(times[0], 2.12f, 0.05f);
    EXPECT_NEAR(times[1], 4.15f, 0.07f);
    EXPECT_EQ(animator->GetInteger("AnimState"), 0) << "the shot resets the animation";
    // The prefab's own data decides direction and speed here: to the left at 80.
    EXPECT_EQ(turret->lastProjectile()->BulletData()->BulletVelocity.x, -80.0f);
}

TEST_F(ProjectileHazardsTest, ATurretWithoutDataIsRefusedNamingIt) {
    // Turret steps once, and that step is where the missing data is noticed, logged with the
    // object's name, and the component disabled.
    ShootingObject* turret = Turret(nullptr, ShootDirection::Left);
    EXPECT_TRUE(world.LogContains("ShootingObject on 'Turret': shootingObjectData is not set"));
    EXPECT_FALSE(turret->enabled());
}

// Builds a statue in code, with one flame and one light, whose animator is switched off. Clip
// events therefore do not arrive, and each test calls the methods they would call at the moment it
// wants.
class StatueTest : public ProjectileHazardsTest {
protected:
    FireDragonStatue* dragon = nullptr;
    StatueController* controller = nullptr;
    engine::SpriteRenderer* flame = nullptr;
    engine::Light2D* glow = nullptr;
    SpawnObjectDataSO* fire = nullptr;

    void SetUp() override {
        ProjectileHazardsTest::SetUp();
        fire = world.runtime().assets.Create<SpawnObjectDataSO>("fire");
        // Fills the pool of four fireballs and gives the data the prefab in one go.
        fire->SpawnObject = Prefab("prefabs/projectiles/Fireball.prefab.json", 4, "Fireball");
        fire->SpawnForce = 100;
        fire->MaxLightIntensity = 1;
        // A step of 0.25 towards a maximum of 1 means the light is full after four ticks.
        fire->LightSpeed = 0.25f;
        GameObject& statue = world.Create("Statue");
        auto* controller_ =
            world.runtime().assets.Load<engine::AnimatorController>("sprites/hazards/statue.controller.json");
        auto* animator = statue.AddComponent<engine::Animator>();
        animator->SetController(controller_);
        animator->SetEnabled(false); // its clip events are driven by hand here
        GameObject& flameObject = world.Create("Flame");
        flameObject.transform().SetParent(&statue.transform());
        flame = flameObject.AddComponent<engine::SpriteRenderer>();
        // The light is never assigned to the statue. Being its child is the only link made here,
        // so it is attached before FireDragonStatue is added and started.
        GameObject& glowObject = world.Create("Glow");
        glowObject.transform().SetParent(&statue.transform());
        glow = glowObject.AddComponent<engine::Light2D>();
        dragon = statue.AddComponent<FireDragonStatue>();
        dragon->spawnObjectData = fire;
        dragon->flames.emplace_back(flame);
        controller = statue.AddComponent<StatueController>();
        controller->statue = dragon;
        world.Step(1);
    }

    // The integer the statue steers its animator with. In these tests 1 follows the first attack,
    // 2 the closing of the mouth and 0 a reset. It can be read although the animator is disabled.
    int AnimState() { return dragon->GetComponent<engine::Animator>()->GetInteger("AnimState"); }

    // Counts the balls that have been sent off; IsInitialized tells them from those that have not
    // been launched.
    int FlyingFireballs() {
        int count = 0;
        for (Fireball* ball : world.runtime().FindObjectsOfType<Fireball>()) count += ball->IsInitialized() ? 1 : 0;
        return count;
    }
};

TEST_F(StatueTest, AStatueOpensOnItsFirstAttackAndSpitsOnEachOneAfter) {
    EXPECT_EQ(glow->intensity, 0.0f) << "dark at creation";
    controller->intervalTime = 1;
    controller->StatueAttack(true);
    EXPECT_EQ(AnimState(), 1) << "the first call opens the mouth";
    // No ball yet: the first one belongs to the opening clip, and the animator is off.
    EXPECT_EQ(FlyingFireballs(), 0);
    // 61 frames, just over the interval of 1 s, and 60 more for the second ball.
    world.StepSeconds(1.02f);
    EXPECT_EQ(FlyingFireballs(), 1);
    world.StepSeconds(1.0f);
    EXPECT_EQ(FlyingFireballs(), 2);
    controller->StatueAttack(false);
    EXPECT_FALSE(dragon->attacking());
    // Longer than an interval, so a timer still running would have spat a third ball.
    world.StepSeconds(1.5f);
    EXPECT_EQ(FlyingFireballs(), 2) << "stopped";
    // Called by hand, since no clip plays here that could do it.
    dragon->ResetAttack();
    EXPECT_EQ(AnimState(), 0);
}

TEST_F(StatueTest, AFireballLeavesFourUnitsBelowTheMouthPushedItsWay) {
    struct Case {
        SpawnDirection direction;
        float scaleX; // turned to face its way when sideways
        int vxSign;
        int vySign;
    };
    // Speeds from -1 to 1 count as none, so a little sideways or downward drift does not fail the
    // check on the other axis.
    auto sign = [](float v) { return v > 1 ? 1 : v < -1 ? -1 : 0; };
    for (const Case& c : {Case{SpawnDirection::Left, -1, -1, 0}, Case{SpawnDirection::Right, 1, 1, 0},
                          Case{SpawnDirection::Up, 1, 0, 1}, Case{SpawnDirection::Down, 1, 0, -1},
                          // The ring of four comes round to the first ball, put away flying left.
                          Case{SpawnDirection::Right, 1, 1, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        // The mouth is at (50, 40), so a ball has to start at (50, 36), whichever way it is sent.
        dragon->transform().SetPosition({50, 40, 0});
        dragon->spawnDirection = c.direction;
        dragon->setSpawnDirection = true;
        dragon->SpawnInitialFireball();
        Fireball* ball = nullptr;
        // The pooled balls are searched for one that is launched and started at the expected
        // place, since the statue does not hand its ball back.
        for (Fireball* candidate : world.runtime().FindObjectsOfType<Fireball>())
            if (candidate->IsInitialized() && candidate->StartPosition() == engine::Vector2{50, 36}) ball = candidate;
        ASSERT_NE(ball, nullptr) << "placed 4 below the spawn point, its start position there";
        // Checked before the steps, so this is the scale given at launch. In the fifth case the
        // reused ball last had -1 and has to be back at 1.
        EXPECT_EQ(ball->transform().localScale().x, c.scaleX);
        // The push shows in the body's velocity once physics has run.
        world.Step(2);
        const engine::Vector2 v = ball->RigidBody()->velocity();
        EXPECT_EQ(sign(v.x), c.vxSign);
        EXPECT_EQ(sign(v.y), c.vySign);
        // Put away, so the search in the next case cannot find this ball, which has the same start
        // position.
        ball->Poolable();
    }
}

TEST_F(StatueTest, FlamesAndGlowRiseAndFallByTheTickAndTheMouthClosesASecondAfterItsEvent) {
    dragon->PlayFlamesAnimation();
    std::vector<float> alphas;
    std::vector<float> lights;
    // One step to a tick: alpha rises by 0.1 and reaches 1 on the tenth, the light rises by 0.25
    // and reaches 1 on the fourth. Twelve ticks go past both ends and so test the limits as well.
    for (int tick = 0; tick < 12; ++tick) {
        world.Step(1);
        alphas.push_back(flame->color.a);
        lights.push_back(glow->intensity);
    }
    EXPECT_NEAR(alphas[0], 0.1f, 1e-5f);
    EXPECT_NEAR(alphas[4], 0.5f, 1e-5f);
    EXPECT_NEAR(alphas[11], 1.0f, 1e-5f) << "up to the fade-in time";
    // Quarters are exact in floating point and can be compared as equal; the tenths of alpha add
    // up with rounding and need a tolerance.
    EXPECT_EQ(lights[0], 0.25f);
    EXPECT_EQ(lights[3], 1.0f);
    EXPECT_EQ(lights[11], 1.0f) << "no brighter than the data's maximum";
    dragon->HideFlamesAnimation();
    world.Step(12);
    EXPECT_EQ(flame->color.a, 0.0f);
    EXPECT_EQ(glow->intensity, 0.0f);
    dragon->CloseMouthAnimation();
    // 57 frames, still short of the second; the 6 after them take it past.
    world.StepSeconds(0.95f);
    EXPECT_NE(AnimState(), 2);
    world.StepSeconds(0.1f);
    EXPECT_EQ(AnimState(), 2);
}

// The statue prefab as a level places it: its own animation's events spit the first fireball, light
// the flames and, once the attack stops, close the mouth.
TEST_F(ProjectileHazardsTest, TheStatuePrefabSpitsAndClosesThroughItsOwnAnimation) {
    // The prefab's fireballs come from this pool, so it is filled before the statue is placed.
    Prefab("prefabs/projectiles/Fireball.prefab.json", 4, "Fireball");
    auto* prefab = world.runtime().assets.Load<engine::Prefab>("prefabs/hazards/DragonStatue.prefab.json");
    GameObject* object = world.runtime().Instantiate(*prefab);
    world.Step(1);
    auto* controller = object->GetComponent<StatueController>();
    auto* animator = object->GetComponent<engine::Animator>();
    // The same count as in StatueTest, repeated because that fixture's SetUp would add a second
    // statue to the world.
    auto flying = [&] {
        int count = 0;
        for (Fireball* ball : world.runtime().FindObjectsOfType<Fireball>()) count += ball->IsInitialized() ? 1 : 0;
        return count;
    };
    controller->StatueAttack(true);
    world.StepSeconds(0.4f);
    EXPECT_EQ(flying(), 0) << "the mouth is still opening";
    world.StepSeconds(0.3f);
    EXPECT_EQ(flying(), 1) << "the attack clip's second frame spits";
    engine::SpriteRenderer* flame = nullptr;
    for (auto* renderer : object->GetComponentsInChildren<engine::SpriteRenderer>())
        if (renderer->gameObject().name() == "Flame") flame = renderer;
    ASSERT_NE(flame, nullptr);
    world.StepSeconds(0.5f);
    EXPECT_GT(flame->color.a, 0.0f) << "the flames light up with the spit";
    controller->StatueAttack(false);
    // Time enough for the attack to end, the mouth to close and the last clip to reset the state,
    // with no method called by hand.
    world.StepSeconds(4.0f);
    EXPECT_EQ(animator->GetInteger("AnimState"), 0) << "the clips closed the mouth and reset the attack";
}

// Tests a fireball by itself, with targets far away and collisions made by hand, so nothing
// touches it except through the call under test.
class FireballTest : public ProjectileHazardsTest {
protected:
    // The ball gets its data before the step in which it starts.
    Fireball* Ball(DeadlyObstacleDataSO* data) {
        GameObject& object = Flyer("Fireball", {0, 0});
        auto* ball = object.AddComponent<Fireball>();
        ball->fireballData = data;
        world.Step(1);
        return ball;
    }
    // A block that counts the hits it takes. It lies at (100, 100), far from the ball at the
    // origin, so the physics cannot bring about a second hit.
    GameObject& Target(const char* tag, bool invincible) {
        GameObject& target = Block("Target", {100, 100}, {4, 4}, true);
        target.SetTag(tag);
        target.GetComponent<HitCounter>()->invincible = invincible;
        return target;
    }
    // Calls the handler with only the object and its collider filled in; the other fields of the
    // collision keep their defaults.
    void Collide(Fireball& ball, GameObject& other) {
        engine::Collision2D collision;
        collision.gameObject = &other;
        collision.collider = other.GetComponent<engine::Collider2D>();
        ball.OnCollisionEnter2D(collision);
    }
};

TEST_F(FireballTest, AFireballHurtsWallsTheHeroAndWeightsOnlyAndIsAlwaysRemovedByThem) {
    struct Case {
        const char* tag;
        const char* difficulty;
        bool invincible;
        bool poolable;
        int damage;
        bool removed;
    };
    for (const Case& c :
         {Case{"Walls", "normal", false, true, 1, true}, Case{"Player", "hard", false, true, 3, true},
          Case{"Chained_Boulder", "easy", false, false, 1, true}, Case{"Player", "hard", true, true, 0, true},
          Case{"Untagged", "hard", false, true, 0, false}, Case{"Ground", "hard", false, true, 0, false}}) {
        SCOPED_TRACE(std::string(c.tag) + " " + c.difficulty + (c.invincible ? " invincible" : ""));
        DeadlyObstacleDataSO* data = Obstacle(std::string("ball-") + c.tag, c.poolable);
        // Hard mode selects the damage of 3; both normal and easy give 1.
        data->DifficultySetting->Value = c.difficulty;
        Fireball* ball = Ball(data);
        GameObject& target = Target(c.tag, c.invincible);
        // Effects from earlier cases may still be showing, so the check is for one more than
        // before and not for a fixed number.
        const int impacts = ActiveImpacts();
        Collide(*ball, target);
        EXPECT_EQ(target.GetComponent<HitCounter>()->damage, c.damage);
        // Removal has two forms: a poolable ball is switched off and goes back for reuse, any
        // other is marked for destruction, which need not have happened yet.
        EXPECT_EQ(!ball->gameObject().activeSelf() || ball->gameObject().destructionRequested(), c.removed);
        if (c.removed) {
            EXPECT_EQ(ball->gameObject().destructionRequested(), !c.poolable) << "pooled or destroyed by its data";
            EXPECT_EQ(ActiveImpacts(), impacts + 1) << "its impact shows";
        }
        world.runtime().Destroy(&target);
        world.Step(1);
    }
}

TEST_F(FireballTest, ATriggerFindsTheHittableInTheParentsAndShowsTheHeroImpact) {
    DeadlyObstacleDataSO* data = Obstacle("trigger", true);
    // Only the hero's effect has a name, so a single active impact proves that this one was
    // chosen.
    data->ObstacleImpactPrefabName.clear();
    data->PlayerObstacleImpactPrefabName = "Sparkle";
    Fireball* ball = Ball(data);
    // The body that takes damage carries no hero tag, and the part that is touched carries the tag
    // but not the damage. The ball has to judge by the part and then look upward for what it can
    // hurt. The difficulty is unset, so the damage is 1.
    GameObject& hero = Target("Untagged", false);
    GameObject& part = Block("HeroPart", {100, 100}, {2, 2}, false);
    part.transform().SetParent(&hero.transform());
    part.SetTag("Player");
    ball->OnTriggerEnter2D(*part.GetComponent<engine::Collider2D>());
    EXPECT_EQ(hero.GetComponent<HitCounter>()->damage, 1);
    EXPECT_FALSE(ball->gameObject().activeSelf());
    EXPECT_EQ(ActiveImpacts(), 1) << "the hero's impact effect";
}

TEST_F(FireballTest, AFireballFlipsOnceItHeadsRightAndExplodesWithTheEffectItHas) {
    DeadlyObstacleDataSO* data = Obstacle("flip", true);
    data->ObstacleImpactPrefabName.clear();
    data->PlayerObstacleImpactPrefabName = "Sparkle";
    Fireball* ball = Ball(data);
    ball->RigidBody()->SetVelocity({-20, 0});
    world.Step(2);
    EXPECT_EQ(ball->transform().localScale().x, 1.0f) << "heading left: as drawn";
    ball->RigidBody()->SetVelocity({20, 0});
    // Heading right mirrors the ball by a scale of -1 in x. The second step also shows that it is
    // mirrored once and not turned back again on the next frame.
    world.Step(2);
    EXPECT_TRUE(ball->isFlipped);
    EXPECT_EQ(ball->transform().localScale(), (engine::Vector3{-1, 1, 1}));
    ball->Explode();
    EXPECT_EQ(ActiveImpacts(), 1) << "the hero's effect when there is no obstacle effect";
    EXPECT_FALSE(ball->gameObject().activeSelf());
    // A ball back in the pool has to forget the flip, or its next flight would begin as if it were
    // already turned.
    EXPECT_FALSE(ball->isFlipped) << "back to its value at start";
}

TEST_F(ProjectileHazardsTest, ASpawnerRollsBouldersOnItsRhythmAndSkipsThemDuringASequence) {
    auto* prefab = world.runtime().assets.Load<engine::Prefab>("prefabs/hazards/Boulder.prefab.json");
    // Without the pool of four the spawner would have nothing to take its boulders from.
    pools->CreatePool(prefab, 4, "DeadlyBoulder");
    auto* data = world.runtime().assets.Create<SpawnObjectDataSO>("boulders");
    data->SpawnObject = prefab;
    data->SpawnObjectPoolName = "Boulder";
    data->SpawnIntervalTime = 1;
    data->SpawnForce = 5000; // fast enough that the next one does not meet it
    auto* game = world.runtime().assets.Create<GameManagerDataSO>("game");
    GameObject& object = world.Create("Spawner");
    object.transform().SetPosition({-30, 0, 0});
    auto* spawner = object.AddComponent<ObjectSpawnController>();
    spawner->spawnObjectData = data;
    spawner->gameData = game;
    spawner->spawnDirection = SpawnDirection::Left;
    // Set, like the data, before the first step, so the spawner begins by itself when it starts.
    spawner->playOnStart = true;
    // Counts active boulders only, so those waiting in the pool are left out.
    auto rolling = [&] {
        int count = 0;
        for (DeadlyBoulder* boulder : world.runtime().FindObjectsOfType<DeadlyBoulder>()) {
            if (boulder->gameObject().activeSelf()) ++count;
        }
        return count;
    };
    // The first boulder comes after one interval of 1 s, not at the start. It is the only one
    // rolling, so the one taken below must be it.
    world.StepSeconds(1.1f);
    ASSERT_EQ(rolling(), 1);
    DeadlyBoulder* first = world.runtime().FindObjectsOfType<DeadlyBoulder>().front();
    EXPECT_LT(first->RigidBody()->velocity().x, -1.0f) << "pushed left";
    EXPECT_EQ(first->SpinMovement()->Direction(), Directions::Left);
    game->GameSequenceActive = true;
    // At 3.1 s in all, the beats near 2 s and 3 s have gone by without a boulder.
    world.StepSeconds(2.0f);
    EXPECT_EQ(rolling(), 1) << "nothing during the sequence";
    game->GameSequenceActive = false;
    // At 3.4 s. A spawner that kept the missed beats would release one now; the next regular beat
    // is near 4 s, which the following 0.7 s take in.
    world.StepSeconds(0.3f);
    EXPECT_EQ(rolling(), 1) << "the rhythm went on: none is owed";
    world.StepSeconds(0.7f);
    EXPECT_EQ(rolling(), 2) << "the next one comes on time";
    // False stops the rhythm, and two more intervals bring nothing.
    spawner->SpawnObjects(false);
    world.StepSeconds(2.0f);
    EXPECT_EQ(rolling(), 2);
}

TEST_F(ProjectileHazardsTest, ABoulderBurstsOnWallsBouldersAndTheHeroAndRollsOverTheRest) {
    // Three tags that burst a boulder and one that does not. The data is poolable, so a burst
    // boulder is switched off and can be checked through its active flag.
    for (const char* tag : {"Walls", "Boulder", "Player", "Untagged"}) {
        SCOPED_TRACE(tag);
        GameObject& object = world.Create("Boulder");
        auto* boulder = object.AddComponent<DeadlyBoulder>();
        boulder->boulderData = Obstacle(std::string("boulder-") + tag, true);
        world.Step(1);
        GameObject& other = Block("Other", {200, 200}, {2, 2}, false);
        other.SetTag(tag);
        const int impacts = ActiveImpacts();
        engine::Collision2D collision;
        // The boulder's handler is given the object alone, without a collider, since the tag is
        // what decides.
        collision.gameObject = &other;
        boulder->OnCollisionEnter2D(collision);
        const bool bursts = std::string(tag) != "Untagged";
        EXPECT_EQ(object.activeSelf(), !bursts);
        EXPECT_EQ(ActiveImpacts(), impacts + (bursts ? 1 : 0));
        // Both are destroyed and a step is run, so the next case starts without them.
        world.runtime().Destroy(&object);
        world.runtime().Destroy(&other);
        world.Step(1);
    }
}
} // namespace

namespace {
// Three turret prefabs in a sequential group that rests after the last: each one's firing
// animation, started by the group, shoots from its clip event.
TEST_F(ProjectileHazardsTest, ASequentialTurretGroupFiresInTurnRestsAndStartsAgainOneRateAfterItsRest) {
    // Eight bullets serve all three turrets, so the few shots of this test never run the pool dry.
    shot = Prefab("prefabs/projectiles/TurretShot.prefab.json", 8, "Bullet");
    auto* prefab = world.runtime().assets.Load<engine::Prefab>("prefabs/hazards/Turret.prefab.json");
    std::vector<ShootingObject*> turrets;
    auto* group = world.Create("Group").AddComponent<TurretController>();
    for (int i = 0; i < 3; ++i) {
        GameObject* object = world.runtime().Instantiate(*prefab);
        // 40 units apart, so the turrets stand clear of one another.
        object->transform().SetPosition({40.0f * static_cast<float>(i), 0, 0});
        turrets.push_back(object->GetComponent<ShootingObject>());
        // The group is given the animators and not the turrets, so it can only start an animation;
        // the shot then comes from the clip.
        group->turrets.emplace_back(object->GetComponent<engine::Animator>());
    }
    group->firingRate = 1;
    group->delaySequentialFiring = true;
    group->sequentialDelayTime = 1;
    world.Step(1);
    group->StartTurrets();
    std::vector<std::vector<float>> shots(3);
    std::vector<Bullet*> last(3, nullptr);
    // 340 frames are about 5.7 s: long enough for the second shot of the first turret near 5.15
    // and too short for that of the second, due about a second later. Hence the sizes 2, 1 and 1.
    for (int frame = 1; frame <= 340; ++frame) {
        world.Step(1);
        for (std::size_t i = 0; i < 3; ++i) {
            if (turrets[i]->lastProjectile() != last[i])
                shots[i].push_back(static_cast<float>(frame) * world.frameDelta());
            last[i] = turrets[i]->lastProjectile();
        }
    }
    ASSERT_EQ(shots[0].size(), 2u);
    ASSERT_EQ(shots[1].size(), 1u);
    ASSERT_EQ(shots[2].size(), 1u);
    // One rate apart, the animation's tenth of a second after each firing.
    EXPECT_NEAR(shots[0][0], 1.12f, 0.04f);
    EXPECT_NEAR(shots[1][0], 2.13f, 0.04f);
    EXPECT_NEAR(shots[2][0], 3.15f, 0.04f);
    // A rest of a second after the last, then a rate before the first fires again.
    EXPECT_NEAR(shots[0][1], 5.15f, 0.06f);
    group->CanFire(false);
    // The second turret's next shot falls inside these 3 s, so an unchanged last projectile shows
    // that the group really stopped.
    world.StepSeconds(3);
    EXPECT_EQ(turrets[1]->lastProjectile(), last[1]) << "stopped";
}
} // namespace
