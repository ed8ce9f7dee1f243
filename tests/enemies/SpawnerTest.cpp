/*
 * Checks what the enemy spawners put into the world: first the angle arithmetic alone, then shots
 * fired in a loaded sample scene, and last the delayed shot at different difficulty settings. The
 * scene tests look up their shooter, launcher and hero by name, fire, and read the positions and
 * velocities of the bullets that a search of the world returns. Where a starting position or
 * velocity matters, it is read before a step can move the bullet.
 */
#include "core/audio/SimpleAudioEvent.h"
#include "core/data/SpawnObjectDataSO.h"
#include "core/values/StringVariable.h"
#include "enemies/spawners/AgentFireProjectile.h"
#include "enemies/spawners/AgentSpawnProjectile.h"
#include "enemies/spawners/BossBulletsController.h"
#include "enemies/spawners/BulletPatterns.h"
#include "engine/asset/Prefab.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "hero/projectiles/Bullet.h"
#include "hero/projectiles/HomingMissle.h"
#include "tests/enemies/EnemyWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

// FanAngles writes into the caller's buffer and returns how many entries it filled; only those are
// copied out. The buffer holds 16, more than any case here asks for.
std::vector<float> Fan(float start, float end, float offset, int amount, float facing) {
    std::array<float, 16> out{};
    int count = bullet_patterns::FanAngles(start, end, offset, amount, facing, out);
    return {out.begin(), out.begin() + count};
}

std::vector<float> Ring(int amount) {
    std::array<float, 16> out{};
    int count = bullet_patterns::RingAngles(amount, out);
    return {out.begin(), out.begin() + count};
}

// The step is (end - start + offset) / amount: 180 / 3 = 60 gives 90, 150, 210, and an offset of
// 30 makes it 210 / 3 = 70. A facing of -1 negates every angle, and an amount of zero or less
// gives no angles.
TEST(BulletPatternTest, FansSpreadFromTheStartAndMirrorWithTheFacing) {
    const struct {
        float start, end, offset;
        int amount;
        float facing;
        std::vector<float> angles;
    } cases[] = {
        {90, 270, 0, 3, 1, {90, 150, 210}},  // never reaches the end angle
        {90, 270, 30, 3, 1, {90, 160, 230}}, // the random offset widens the step
        {90, 270, 0, 3, -1, {-90, -150, -210}}, {0, 90, 0, 1, 1, {0}}, {0, 90, 0, 0, 1, {}}, {0, 90, 0, -2, 1, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Fan(c.start, c.end, c.offset, c.amount, c.facing), c.angles) << c.amount;
}

// The step is 360 divided by the amount with the fraction dropped. Seven shots therefore end at
// 306 and leave a gap of 54 degrees before the first one, not 51.
TEST(BulletPatternTest, RingsStepInWholeDegrees) {
    EXPECT_EQ(Ring(4), (std::vector<float>{0, 90, 180, 270}));
    EXPECT_EQ(Ring(7), (std::vector<float>{0, 51, 102, 153, 204, 255, 306})) << "51 apart, not 51.43";
    EXPECT_EQ(Ring(1), (std::vector<float>{0}));
    EXPECT_TRUE(Ring(0).empty());
    engine::Vector2 up = bullet_patterns::Direction(0), right = bullet_patterns::Direction(90);
    EXPECT_NEAR(up.y, 1.0f, 1e-6f);
    EXPECT_NEAR(right.x, 1.0f, 1e-6f) << "angles turn from straight up toward +x";
}

struct SpawnerSceneTest : ::testing::Test {
    engine::testing::Harness world{EnemyWorldOptions()};
    void SetUp() override {
        ASSERT_EQ(world.LoadScene("scenes/samples/EnemyAttacks.scene.json"), "");
        world.Step();
    }
    // Homing missiles are Bullets too, so they are found and counted here as well.
    std::vector<Bullet*> Flying() { return world.runtime().FindObjectsOfType<Bullet>(); }
};

TEST_F(SpawnerSceneTest, AMultiPointVolleyStartsFourUnitsBelowEachPoint) {
    auto* shooter = world.Find("Shooter")->GetComponent<AgentSpawnProjectile>();
    ASSERT_EQ(shooter->projectilePointTransforms.size(), 3u);
    shooter->SpawnMultipleProjectiles(false);
    std::vector<Bullet*> shots = Flying();
    ASSERT_EQ(shots.size(), 3u);
    // The search promises no order that matches the points, so each point looks for its shot among
    // all of them.
    for (const auto& point : shooter->projectilePointTransforms) {
        engine::Vector3 expected = point->position() - engine::Vector3{0, 4, 0};
        bool found = false;
        for (Bullet* shot : shots) found = found || (shot->transform().position() - expected).magnitude() < 1e-3f;
        EXPECT_TRUE(found) << point->gameObject().name();
    }
}

TEST_F(SpawnerSceneTest, AnAimedBulletHeadsForWhereTheHeroWasAtTheShot) {
    auto* shooter = world.Find("Shooter")->GetComponent<AgentSpawnProjectile>();
    engine::GameObject* hero = world.Find("Hero");
    shooter->shootAtTarget = true;
    shooter->targetTransform = &hero->transform();
    engine::Vector3 heroAtShot = hero->transform().position();
    shooter->SpawnBulletProjectile();
    // The hero moves after the shot but before the bullet's first frame. A bullet that took its
    // aim only then would head for the new place and fail the comparison.
    hero->transform().SetPosition({-5, 4, 0});
    world.Step();
    std::vector<Bullet*> shots = Flying();
    ASSERT_EQ(shots.size(), 1u);
    engine::Vector2 heading = shots[0]->RigidBody()->velocity().normalized();
    engine::Vector2 wanted = (heroAtShot - shooter->projectilePointTransform->position()).xy().normalized();
    EXPECT_NEAR(heading.x, wanted.x, 1e-3f);
    EXPECT_NEAR(heading.y, wanted.y, 1e-3f);
}

// The missile has to outlive the first second, because its pointer is read then, and be gone after
// 2.5 seconds.
TEST_F(SpawnerSceneTest, AHomingMissileFollowsTheHeroAndEachReportsItsEndOnce) {
    auto* launcher = world.Find("Launcher")->GetComponent<AgentSpawnProjectile>();
    engine::GameObject* hero = world.Find("Hero");
    int destroyed = 0;
    launcher->OnProjectileDestroyed.AddListener(this, [&destroyed] { ++destroyed; });
    launcher->SpawnBulletProjectile();
    ASSERT_EQ(Flying().size(), 1u);
    HomingMissle* missile = dynamic_cast<HomingMissle*>(Flying()[0]);
    ASSERT_NE(missile, nullptr);
    hero->transform().SetPosition({-4, 3, 0});
    world.StepSeconds(1.0f);
    engine::Vector2 toHero = (hero->transform().position() - missile->transform().position()).xy().normalized();
    engine::Vector2 heading = missile->RigidBody()->velocity().normalized();
    // The product of two unit vectors is the cosine of the angle between them, so above 0.7 means
    // within about 45 degrees of the hero. The missile need not point straight at him.
    EXPECT_GT(heading.x * toHero.x + heading.y * toHero.y, 0.7f) << "turned toward the hero";
    world.StepSeconds(1.5f);
    EXPECT_TRUE(Flying().empty()) << "gone after its time";
    EXPECT_EQ(destroyed, 1);
    launcher->SpawnBulletProjectile();
    // The second missile raises the count from 1 to 2. A late second report from the first would
    // make it 3.
    world.StepSeconds(2.5f);
    EXPECT_EQ(destroyed, 2) << "once per missile";
}

// The cool-down lies between 0.5 and 1.1 seconds. The same times are tested twice, so a cool-down
// that grew or shrank from one shot to the next would be noticed.
TEST_F(SpawnerSceneTest, TheAnimatedShotWaitsForTheInterval) {
    auto* shooter = world.Find("Shooter")->GetComponent<AgentSpawnProjectile>();
    shooter->SpawnBulletFromAnimation(2);
    EXPECT_FALSE(shooter->canSpawn());
    world.StepSeconds(0.5f);
    EXPECT_FALSE(shooter->canSpawn()) << "a second start within the interval plays nothing";
    world.StepSeconds(0.6f);
    EXPECT_TRUE(shooter->canSpawn());
    shooter->SpawnBulletFromAnimation(2);
    world.StepSeconds(0.5f);
    EXPECT_FALSE(shooter->canSpawn()) << "the second cool-down is as long as the first";
    world.StepSeconds(0.6f);
    EXPECT_TRUE(shooter->canSpawn());
}

TEST_F(SpawnerSceneTest, TheSpawnSoundPlaysOnlyWhileTheShooterIsOnScreen) {
    auto* shooter = world.Find("Shooter")->GetComponent<AgentSpawnProjectile>();
    engine::GameObject* camera = world.Find("Main Camera");
    auto* source = shooter->gameObject().AddComponent<engine::AudioSource>();
    shooter->audioSource = source;
    shooter->spawnObjectData->SoundEffect = world.runtime().assets.Load<SimpleAudioEvent>("audio/effects/Hit.json");
    ASSERT_NE(shooter->spawnObjectData->SoundEffect, nullptr);
    const struct {
        float cameraX;
        // The last case returns to the first camera position, which shows that a shooter gone
        // silent off screen is heard again.
        bool heard;
    } cases[] = {{0, true}, {60, false}, {0, true}};
    for (const auto& c : cases) {
        camera->transform().SetPosition({c.cameraX, 1, -10});
        world.Step();
        // A sound left over from the case before would still count as playing and hide a silent
        // shot.
        source->Stop();
        shooter->SpawnProjectile();
        EXPECT_EQ(source->isPlaying(), c.heard) << c.cameraX;
        shooter->SpawnMultipleProjectiles(false);
        EXPECT_EQ(source->isPlaying(), c.heard) << c.cameraX;
    }
}

// The three bullets start on the boss with the same upward speed of 100, while the sideways speed
// grows by 3 from one to the next. The way of -1 gives it its sign: 0, -3, -6.
TEST_F(SpawnerSceneTest, TheBossVolleyGoesUpWithGrowingSidewaysSpeed) {
    engine::GameObject& boss = world.Create("Boss");
    boss.transform().SetPosition({1, 2, 0});
    auto* volley = boss.AddComponent<BossBulletsController>();
    volley->bulletPrefab = world.runtime().assets.Load<engine::Prefab>("prefabs/enemies/EnemyShot.prefab.json");
    volley->ThrowBullets(&boss.transform(), -1);
    EXPECT_TRUE(Flying().empty()) << "no name, no volley";
    volley->bulletPrefabName = "EnemyShot";
    volley->ThrowBullets(&boss.transform(), -1);
    std::vector<float> sideways;
    for (Bullet* bullet : Flying()) {
        EXPECT_NEAR((bullet->transform().position() - boss.transform().position()).magnitude(), 0.0f, 1e-4f);
        EXPECT_EQ(bullet->RigidBody()->velocity().y, 100.0f);
        sideways.push_back(bullet->RigidBody()->velocity().x);
    }
    // Sorting makes the comparison independent of the order in which the search returns the
    // bullets.
    std::sort(sideways.begin(), sideways.end());
    EXPECT_EQ(sideways, (std::vector<float>{-6, -3, 0}));
}

// Each setting gets a gunner of its own, switched on only after the difficulty is set. The signal
// is looked for just before and just after the delay: for 0.8 seconds there is none at 0.75 and
// exactly one at 0.85.
TEST(GunTest, TheDelayedShotComesSoonerOnHard) {
    engine::testing::Harness world{EnemyWorldOptions()};
    auto* difficulty = world.runtime().assets.Create<StringVariable>("difficulty");
    for (const auto& [text, delay] : {std::pair<const char*, float>{"hard", 0.8f}, {"easy", 1.5f}, {"", 1.5f}}) {
        difficulty->Value = text;
        engine::GameObject& gunner = world.Create(std::string("Gunner ") + text);
        gunner.SetActive(false);
        auto* gun = gunner.AddComponent<AgentFireProjectile>();
        gun->difficultySetting = difficulty;
        int signals = 0;
        gun->OnDelayAttack.AddListener(gun, [&signals] { ++signals; });
        gunner.SetActive(true);
        world.Step();
        gun->FireDelayedProjectile();
        world.StepSeconds(delay - 0.05f);
        EXPECT_EQ(signals, 0) << text;
        world.StepSeconds(0.1f);
        EXPECT_EQ(signals, 1) << text;
        EXPECT_EQ(gun->delay(), delay);
    }
}

} // namespace
