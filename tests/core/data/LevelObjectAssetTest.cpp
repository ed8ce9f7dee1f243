/*
 * Checks the assets that describe bullets, enemies, pickups, chests, weapons and other level
 * objects. Default values are turned into text through a family of overloads and gathered in one
 * table, so a single loop can compare fields of many types with their expected text. Separate
 * tests cover the weapon's bullet count and the names of enum members. The rest load content files
 * through a harness: shipped ones must carry their values and links, and broken ones must be
 * refused with an error that names the file and the key.
 */
#include "core/data/BreakableDataSO.h"
#include "core/data/BulletDataSO.h"
#include "core/data/CollapsibleObjectDataSO.h"
#include "core/data/CollectibleDataSO.h"
#include "core/data/DeadlyObstacleDataSO.h"
#include "core/data/EnemyCodexDataSO.h"
#include "core/data/EnemyDataSO.h"
#include "core/data/LevelIdentityAssets.h"
#include "core/data/ShootingObjectDataSO.h"
#include "core/data/SpawnObjectDataSO.h"
#include "core/data/WeaponDataSO.h"
#include "core/values/StringVariable.h"
#include "tests/core/CoreWorld.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

namespace {
// Every value as text, so that one table holds fields of every type.
std::string Text(bool v) { return v ? "true" : "false"; }
// Whole numbers and floats with a whole value give the same text, so the table shows "5" for
// either and says nothing about which type a field has.
std::string Text(int v) { return std::to_string(v); }
std::string Text(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
}
// The quotes keep a blank name visible in a failure message and distinct from the "none" of a null
// pointer.
std::string Text(const std::string& v) { return "'" + v + "'"; }
// Built on the float overload, so (60, 100) appears without decimals.
std::string Text(engine::Vector2 v) { return "(" + Text(v.x) + ", " + Text(v.y) + ")"; }
// The order is red, green, blue, alpha; the last number in the text is the alpha.
std::string Text(engine::Color c) {
    return "(" + Text(c.r) + ", " + Text(c.g) + ", " + Text(c.b) + ", " + Text(c.a) + ")";
}
// Says whether a pointer is set, not what it points at. Without this overload a pointer would
// convert to bool and quietly print "true" or "false". A C string would land here as well, so name
// fields must be std::string to print their characters.
template <class T> std::string Text(T* p) { return p ? "set" : "none"; }
// Gives the number of elements alone: an empty list is "[0]", and two lists of equal length read
// the same whatever they hold.
template <class T> std::string Text(const std::vector<T>& v) { return "[" + std::to_string(v.size()) + "]"; }
// Prints the number behind an enum member, so "0" in the table stands for the member with value 0.
// Adding a member in front of it without fixed values would leave the text at "0" while its
// meaning changed. The constraint limits the template to enums, and the cast is needed because a
// scoped enum does not convert to int by itself.
template <class E>
requires std::is_enum_v<E> std::string Text(E e) { return Text(static_cast<int>(e)); }

// The actual text is an owned string made when the table is built, while the other two point at
// literals, which live as long as the program. Comparing a std::string with a C string goes by
// characters, so the test can use a plain EXPECT_EQ.
struct Row {
    const char* field;
    std::string actual;
    const char* expected;
};

// One untouched object of each type, kept const so that no test can alter what the table
// describes. A const object with no initialiser compiles only if its class has a user-written
// default constructor or gives each built-in member a value, so a forgotten initial value can
// already stop the build here. These objects must stay above kDefaults: globals in one file are
// built from top to bottom, and the table reads them while it is being built.
const BulletDataSO kBullet;
const DeadlyObstacleDataSO kObstacle;
const BreakableObjectDataSO kBreakable;
const BreakableTileDataSO kTile;
const CollapsibleObjectDataSO kCollapsible;
const ShootingObjectDataSO kShooter;
const SpawnObjectDataSO kSpawner;
const CollectibleDataSO kCollectible;
const SpawnCollectiblesDataSO kDrops;
const ChestConfigDataSO kChestConfig;
const ChestDataSO kChest;
const KeyConfigDataSO kKeyConfig;
const NPCDataSO kChild;
const SwitchDataSO kSwitch;
const BannerDataSO kBanner;
const KeyDataSO kKey;
const CollectedDataSO kCollected;
const EnemyDataSO kEnemy;
const EnemyCodexDataSO kCodex;
const WeaponDataSO kWeapon;

// Each row holds a label, the field's text and the text expected. The fields are read once, when
// the table is built, and not again when the test runs. A field without a row is not checked, so a
// new field needs its own row, and a changed default needs its expected text changed too. For
// example, a KnockBackDuration of 0.2f becomes "0.2" and matches, while 0.25f would give "0.25"
// and fail under its label. The labels are free text: the NPC rows read kChild and the Drops rows
// read kDrops.
const std::vector<Row> kDefaults = {
    {"Bullet.DifficultySetting", Text(kBullet.DifficultySetting), "none"},
    {"Bullet.BulletPrefab", Text(kBullet.BulletPrefab), "none"},
    {"Bullet.BulletPrefabName", Text(kBullet.BulletPrefabName), "''"},
    {"Bullet.BulletType", Text(kBullet.BulletType), "0"},
    {"Bullet.CollisionLayer", Text(kBullet.CollisionLayer), "0"},
    {"Bullet.ShotAudioEvent", Text(kBullet.ShotAudioEvent), "none"},
    {"Bullet.ShotMovingAudioEvent", Text(kBullet.ShotMovingAudioEvent), "none"},
    {"Bullet.BulletVelocity", Text(kBullet.BulletVelocity), "(0, 0)"},
    {"Bullet.BulletSpeed", Text(kBullet.BulletSpeed), "5"},
    {"Bullet.HomingSpeed", Text(kBullet.HomingSpeed), "150"},
    {"Bullet.AttackRange", Text(kBullet.AttackRange), "100"},
    {"Bullet.TargetRotationSpeed", Text(kBullet.TargetRotationSpeed), "200"},
    {"Bullet.Damage", Text(kBullet.Damage), "1"},
    {"Bullet.HardModeDamage", Text(kBullet.HardModeDamage), "1"},
    {"Bullet.Friction", Text(kBullet.Friction), "0"},
    {"Bullet.ShootDelay", Text(kBullet.ShootDelay), "0"},
    {"Bullet.Bounce", Text(kBullet.Bounce), "false"},
    {"Bullet.TotalBounces", Text(kBullet.TotalBounces), "0"},
    {"Bullet.GoThroughHittable", Text(kBullet.GoThroughHittable), "false"},
    {"Bullet.IsRaycast", Text(kBullet.IsRaycast), "false"},
    {"Bullet.EnemyExplosionPrefabName", Text(kBullet.EnemyExplosionPrefabName), "''"},
    {"Bullet.ImpactObstaclePrefab", Text(kBullet.ImpactObstaclePrefab), "none"},
    {"Bullet.ObstacleImpactPrefabName", Text(kBullet.ObstacleImpactPrefabName), "''"},
    {"Bullet.ObstacleImpactAudioEvent", Text(kBullet.ObstacleImpactAudioEvent), "none"},
    {"Bullet.ImpactEnemyPrefab", Text(kBullet.ImpactEnemyPrefab), "none"},
    {"Bullet.EnemyImpactPrefabName", Text(kBullet.EnemyImpactPrefabName), "''"},
    {"Bullet.KnockBackPower", Text(kBullet.KnockBackPower), "5"},
    {"Bullet.KnockBackDuration", Text(kBullet.KnockBackDuration), "0.2"},
    {"Bullet.KnockBackVelocity", Text(kBullet.KnockBackVelocity), "(60, 100)"},
    {"Bullet.ExplosionShake", Text(kBullet.ExplosionShake), "false"},
    {"Bullet.ExplosionShakeIntensity", Text(kBullet.ExplosionShakeIntensity), "0"},
    {"Bullet.ExplosionShakeFrequency", Text(kBullet.ExplosionShakeFrequency), "0"},
    {"Bullet.ExplosionShakeTimer", Text(kBullet.ExplosionShakeTimer), "0"},

    {"Obstacle.DifficultySetting", Text(kObstacle.DifficultySetting), "none"},
    {"Obstacle.Poolable", Text(kObstacle.Poolable), "false"},
    {"Obstacle.Damage", Text(kObstacle.Damage), "1"},
    {"Obstacle.HardModeDamage", Text(kObstacle.HardModeDamage), "1"},
    {"Obstacle.DestroyRange", Text(kObstacle.DestroyRange), "500"},
    {"Obstacle.KnockBackVelocity", Text(kObstacle.KnockBackVelocity), "(60, 100)"},
    {"Obstacle.ImpactObstaclePrefab", Text(kObstacle.ImpactObstaclePrefab), "none"},
    {"Obstacle.PlayerImpactObstaclePrefab", Text(kObstacle.PlayerImpactObstaclePrefab), "none"},
    {"Obstacle.ObstacleImpactPrefabName", Text(kObstacle.ObstacleImpactPrefabName), "''"},
    {"Obstacle.PlayerObstacleImpactPrefabName", Text(kObstacle.PlayerObstacleImpactPrefabName), "''"},
    {"Obstacle.ExplosionAudioEvent", Text(kObstacle.ExplosionAudioEvent), "none"},
    {"Obstacle.ExplosionParticlesPrefab", Text(kObstacle.ExplosionParticlesPrefab), "none"},
    {"Obstacle.ExplosionParticlesPrefabName", Text(kObstacle.ExplosionParticlesPrefabName), "''"},
    {"Obstacle.ExplosionShake", Text(kObstacle.ExplosionShake), "false"},
    {"Obstacle.ExplosionShakeIntensity", Text(kObstacle.ExplosionShakeIntensity), "0"},
    {"Obstacle.ExplosionShakeFrequency", Text(kObstacle.ExplosionShakeFrequency), "0"},
    {"Obstacle.ExplosionShakeTimer", Text(kObstacle.ExplosionShakeTimer), "0"},

    {"Breakable.MaxHitPoints", Text(kBreakable.MaxHitPoints), "3"},
    {"Breakable.ImpactSound", Text(kBreakable.ImpactSound), "none"},
    {"Breakable.ExplosionPrefab", Text(kBreakable.ExplosionPrefab), "none"},
    {"Breakable.ExplosionPrefabName", Text(kBreakable.ExplosionPrefabName), "''"},
    {"Breakable.ExplosionParticlesPrefab", Text(kBreakable.ExplosionParticlesPrefab), "none"},
    {"Breakable.ExplosionParticlesPrefabName", Text(kBreakable.ExplosionParticlesPrefabName), "''"},
    {"Breakable.ExplosionShake", Text(kBreakable.ExplosionShake), "false"},
    {"Breakable.ExplosionShakeIntensity", Text(kBreakable.ExplosionShakeIntensity), "0"},
    {"Breakable.ExplosionShakeFrequency", Text(kBreakable.ExplosionShakeFrequency), "0"},
    {"Breakable.ExplosionShakeTimer", Text(kBreakable.ExplosionShakeTimer), "0"},
    {"Tile.TileSprite", Text(kTile.TileSprite), "none"},
    {"Tile.TileDamageSprite", Text(kTile.TileDamageSprite), "none"},
    {"Tile.WinterTileSprites", Text(kTile.WinterTileSprites), "[0]"},
    {"Tile.ImpactSound", Text(kTile.ImpactSound), "none"},
    {"Tile.HitPoints", Text(kTile.HitPoints), "0"},
    {"Tile.ScorePoints", Text(kTile.ScorePoints), "0"},
    {"Tile.ExplosionPrefabName", Text(kTile.ExplosionPrefabName), "''"},
    {"Tile.ExplosionParticlesPrefabName", Text(kTile.ExplosionParticlesPrefabName), "''"},
    {"Tile.ExplosionShake", Text(kTile.ExplosionShake), "false"},
    {"Tile.ExplosionShakeTimer", Text(kTile.ExplosionShakeTimer), "0"},

    {"Collapsible.Poolable", Text(kCollapsible.Poolable), "false"},
    {"Collapsible.CollapseType", Text(kCollapsible.CollapseType), "0"},
    {"Collapsible.CollapseCollisionType", Text(kCollapsible.CollapseCollisionType), "0"},
    {"Collapsible.RetractSpeed", Text(kCollapsible.RetractSpeed), "2"},
    {"Collapsible.Mass", Text(kCollapsible.Mass), "3"},
    {"Collapsible.GravityScale", Text(kCollapsible.GravityScale), "10"},
    {"Collapsible.ExplosionAudioEvent", Text(kCollapsible.ExplosionAudioEvent), "none"},
    {"Collapsible.ImpactObstaclePrefab", Text(kCollapsible.ImpactObstaclePrefab), "none"},
    {"Collapsible.ImpactObstaclePrefabName", Text(kCollapsible.ImpactObstaclePrefabName), "''"},
    {"Collapsible.ExplosionShake", Text(kCollapsible.ExplosionShake), "false"},
    {"Collapsible.ExplosionShakeIntensity", Text(kCollapsible.ExplosionShakeIntensity), "0"},
    {"Collapsible.ExplosionShakeFrequency", Text(kCollapsible.ExplosionShakeFrequency), "0"},
    {"Collapsible.ExplosionShakeTimer", Text(kCollapsible.ExplosionShakeTimer), "0"},

    {"Shooter.ProjectilePrefab", Text(kShooter.ProjectilePrefab), "none"},
    {"Shooter.ProjectilePrefabName", Text(kShooter.ProjectilePrefabName), "''"},
    {"Shooter.AutoStartTime", Text(kShooter.AutoStartTime), "2"},
    {"Shooter.Speed", Text(kShooter.Speed), "3"},
    {"Shooter.RespawnTime", Text(kShooter.RespawnTime), "2"},
    {"Shooter.FirePosition", Text(kShooter.FirePosition), "(0, 0)"},
    {"Shooter.ProjectileAudioEvent", Text(kShooter.ProjectileAudioEvent), "none"},

    {"Spawner.SpawnDirection", Text(kSpawner.SpawnDirection), "0"},
    {"Spawner.SpawnObject", Text(kSpawner.SpawnObject), "none"},
    {"Spawner.SpawnObjectPoolName", Text(kSpawner.SpawnObjectPoolName), "''"},
    {"Spawner.SpawnIntervalTime", Text(kSpawner.SpawnIntervalTime), "1"},
    {"Spawner.SpawnForce", Text(kSpawner.SpawnForce), "100"},
    {"Spawner.SoundEffect", Text(kSpawner.SoundEffect), "none"},
    {"Spawner.MaxLightIntensity", Text(kSpawner.MaxLightIntensity), "1"},
    {"Spawner.LightSpeed", Text(kSpawner.LightSpeed), "1"},

    {"Collectible.CollectiblePrefab", Text(kCollectible.CollectiblePrefab), "none"},
    {"Collectible.CollectibleType", Text(kCollectible.CollectibleType), "0"},
    {"Collectible.Poolable", Text(kCollectible.Poolable), "false"},
    {"Collectible.CollectAmount", Text(kCollectible.CollectAmount), "1"},
    {"Collectible.ScoreAmount", Text(kCollectible.ScoreAmount), "0"},
    {"Collectible.ScoreAmountString", Text(kCollectible.ScoreAmountString), "''"},
    {"Collectible.HealthAmount", Text(kCollectible.HealthAmount), "0"},
    {"Collectible.ApplyMaxHealth", Text(kCollectible.ApplyMaxHealth), "false"},
    {"Collectible.WeaponData", Text(kCollectible.WeaponData), "none"},
    {"Collectible.CollectibleAudioEvent", Text(kCollectible.CollectibleAudioEvent), "none"},
    {"Collectible.ExplosionPrefab", Text(kCollectible.ExplosionPrefab), "none"},
    {"Collectible.ExplosionPrefabName", Text(kCollectible.ExplosionPrefabName), "''"},

    {"Drops.RewardMessage", Text(kDrops.RewardMessage), "''"},
    {"Drops.MinSpawnAmount", Text(kDrops.MinSpawnAmount), "2"},
    {"Drops.MaxSpawnAmount", Text(kDrops.MaxSpawnAmount), "10"},
    {"Drops.MinSpawnAmountHard", Text(kDrops.MinSpawnAmountHard), "2"},
    {"Drops.MaxSpawnAmountHard", Text(kDrops.MaxSpawnAmountHard), "10"},
    {"Drops.MinVelocity", Text(kDrops.MinVelocity), "(-90, 60)"},
    {"Drops.MaxVelocity", Text(kDrops.MaxVelocity), "(90, 120)"},
    {"Drops.SingleCollectible", Text(kDrops.SingleCollectible), "none"},
    {"Drops.MultipleCollectibles", Text(kDrops.MultipleCollectibles), "[0]"},

    {"ChestConfig.ChestColor", Text(kChestConfig.ChestColor), "0"},
    {"ChestConfig.StaticSprite", Text(kChestConfig.StaticSprite), "none"},
    {"ChestConfig.AnimationSprites", Text(kChestConfig.AnimationSprites), "[0]"},
    {"Chest.ChestName", Text(kChest.ChestName), "''"},
    {"Chest.Opened", Text(kChest.Opened), "false"},
    {"KeyConfig.KeyColor", Text(kKeyConfig.KeyColor), "0"},
    {"KeyConfig.LightColor", Text(kKeyConfig.LightColor), "(0, 0, 0, 0)"},
    {"KeyConfig.AnimationSprites", Text(kKeyConfig.AnimationSprites), "[0]"},
    {"NPC.NPCName", Text(kChild.NPCName), "''"},
    {"NPC.NPCIcon", Text(kChild.NPCIcon), "none"},
    {"NPC.Rescued", Text(kChild.Rescued), "false"},
    {"Switch.State", Text(kSwitch.State), "''"},
    {"Banner.message", Text(kBanner.message), "''"},
    {"Key.KeyName", Text(kKey.KeyName), "''"},
    {"Key.Collected", Text(kKey.Collected), "false"},
    {"Collected.Collected", Text(kCollected.Collected), "false"},

    {"Enemy.BossEnemy", Text(kEnemy.BossEnemy), "false"},
    {"Enemy.ExecuteKnockback", Text(kEnemy.ExecuteKnockback), "false"},
    {"Enemy.OverrideWeaponDeathExplosion", Text(kEnemy.OverrideWeaponDeathExplosion), "false"},
    {"Enemy.MaxHealth", Text(kEnemy.MaxHealth), "3"},
    {"Enemy.MaxHealthEasyMode", Text(kEnemy.MaxHealthEasyMode), "3"},
    {"Enemy.DifficultySetting", Text(kEnemy.DifficultySetting), "none"},
    {"Enemy.Damage", Text(kEnemy.Damage), "1"},
    {"Enemy.HardModeDamage", Text(kEnemy.HardModeDamage), "1"},
    {"Enemy.DeathImpactMaterial", Text(kEnemy.DeathImpactMaterial), "none"},
    {"Enemy.KnockBackVelocity", Text(kEnemy.KnockBackVelocity), "(80, 120)"},
    {"Enemy.ExplosionAudio", Text(kEnemy.ExplosionAudio), "none"},
    {"Enemy.DeathExplosionPrefab", Text(kEnemy.DeathExplosionPrefab), "none"},
    {"Enemy.DeathExplosionPrefabName", Text(kEnemy.DeathExplosionPrefabName), "''"},
    {"Enemy.DeathExplosionParticlesPrefab", Text(kEnemy.DeathExplosionParticlesPrefab), "none"},
    {"Enemy.DeathExplosionParticlesPrefabName", Text(kEnemy.DeathExplosionParticlesPrefabName), "''"},
    {"Enemy.DeathExplosionShake", Text(kEnemy.DeathExplosionShake), "false"},
    {"Enemy.DeathExplosionShakeIntensity", Text(kEnemy.DeathExplosionShakeIntensity), "0"},
    {"Enemy.DeathExplosionShakeFrequency", Text(kEnemy.DeathExplosionShakeFrequency), "0"},
    {"Enemy.DeathExplosionShakeTimer", Text(kEnemy.DeathExplosionShakeTimer), "0"},

    {"Codex.EnemySprite", Text(kCodex.EnemySprite), "none"},
    {"Codex.EnemyName", Text(kCodex.EnemyName), "''"},
    {"Codex.EnemyInformation", Text(kCodex.EnemyInformation), "''"},
    {"Codex.VideoClip", Text(kCodex.VideoClip), "none"},

    {"Weapon.BulletData", Text(kWeapon.BulletData), "none"},
    {"Weapon.AmmoCapacity", Text(kWeapon.AmmoCapacity), "100"},
    {"Weapon.AutomaticFire", Text(kWeapon.AutomaticFire), "false"},
    {"Weapon.WeaponDelay", Text(kWeapon.WeaponDelay), "0.1"},
    {"Weapon.SpreadAngle", Text(kWeapon.SpreadAngle), "0"},
    {"Weapon.multiBulletShoot", Text(kWeapon.multiBulletShoot), "false"},
    {"Weapon.bulletCount", Text(kWeapon.bulletCount), "1"},
};

// Used by the test that reads shipped content. The tests that need no world, or a world with
// another content root, are plain TESTs and do not pay for this one.
struct LevelObjectAssetTest : ::testing::Test {
    engine::testing::Harness world{CoreWorld()};

    // A failed load or a wrong type is recorded along with the path, and null comes back. A test
    // that wants to read fields through the result has to stop on null itself.
    template <class T> T* Load(const std::string& path) {
        std::string error;
        engine::Asset* asset = world.runtime().assets.Load(path, nullptr, error);
        EXPECT_EQ(error, "") << path;
        // T must derive from engine::Asset, as the cast goes down from the base pointer; an asset
        // of another type turns into null instead of being misread.
        auto* typed = dynamic_cast<T*>(asset);
        EXPECT_NE(typed, nullptr) << path;
        return typed;
    }
};
} // namespace

// The loop uses EXPECT, so one run reports each default that differs, labelled with its row,
// rather than just the first.
TEST(LevelObjectAssetDefaults, EveryFreshAssetHasItsDesignedDefaults) {
    for (const Row& row : kDefaults) EXPECT_EQ(row.actual, row.expected) << row.field;
}

// The stored count matters only when multi-shot is on. With it off, counts of 5 and 0 both give
// one bullet; with it on, 3 gives 3 and 1 gives 1.
TEST(LevelObjectAssetDefaults, AVolleyIsOneShotUnlessMultiShotIsSet) {
    // A local type keeps the inputs and the expected result together; the failure message prints
    // the two inputs, which identify the case.
    struct Case {
        bool multi;
        int count;
        int expected;
    };
    for (Case c : {Case{false, 5, 1}, Case{false, 0, 1}, Case{true, 3, 3}, Case{true, 1, 1}}) {
        WeaponDataSO weapon;
        weapon.multiBulletShoot = c.multi;
        weapon.bulletCount = c.count;
        EXPECT_EQ(weapon.GetBulletCountToSpawn(), c.expected) << c.multi << " " << c.count;
    }
}

// The text must match the member's spelling in the code, capitals included: "gold" is lower case,
// "Fireballs" is not. Renaming a member together with its text would therefore change the stored
// name as well.
TEST(LevelObjectAssetDefaults, MemberNamesAreTheStoredNames) {
    EXPECT_STREQ(NameOf(KeyColor::gold), "gold");
    EXPECT_STREQ(NameOf(KeyColor::green), "green");
    EXPECT_STREQ(NameOf(ChestColor::purple), "purple");
    EXPECT_STREQ(NameOf(ChestColor::red), "red");
    EXPECT_STREQ(NameOf(BulletCollisionLayer::Fireballs), "Fireballs");
    // 9 lies outside the five key colours, numbered 0 to 4. The result must be an empty string and
    // not null, because STREQ treats the two as different.
    EXPECT_STREQ(NameOf(static_cast<KeyColor>(9)), "");
}

// Reads a sample of the shipped files. Several of the expected values differ from the class
// defaults, which shows that the number came from the file and was not simply left as built.
TEST_F(LevelObjectAssetTest, TheAuthoredAssetsLoadWithTheirValues) {
    auto* coin = Load<CollectibleDataSO>("data/pickups/Coin.json");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->CollectibleType, CollectibleType::Coin);
    EXPECT_TRUE(coin->Poolable);
    // The three gem files share one type, so the file name in the message is what tells them apart
    // when one fails.
    for (const char* gem : {"data/pickups/GreenGem.json", "data/pickups/BlueGem.json", "data/pickups/PurpleGem.json"}) {
        auto* data = Load<CollectibleDataSO>(gem);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->CollectibleType, CollectibleType::Gem) << gem;
    }
    EXPECT_EQ(Load<CollectibleDataSO>("data/pickups/Key.json")->CollectibleType, CollectibleType::Key);
    EXPECT_EQ(Load<CollectibleDataSO>("data/pickups/Heart.json")->CollectibleType, CollectibleType::Health);

    // The order has to follow the numbering of KeyColor, because the index doubles as the expected
    // enum value: Gold is 0, Blue 1, Purple 2, Red 3 and Green 4. Sorting these names would break
    // the test.
    const char* colours[] = {"Gold", "Blue", "Purple", "Red", "Green"};
    // The limit of 5 must match the length of the array above. Each pass builds a path from a
    // colour, so i = 1 loads data/keys/BlueKey.json and expects the value 1.
    for (int i = 0; i < 5; ++i) {
        auto* key = Load<KeyConfigDataSO>(std::string("data/keys/") + colours[i] + "Key.json");
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(static_cast<int>(key->KeyColor), i) << colours[i];
        // A fresh key config has an alpha of 0, so a value above 0 means that the file has set a
        // light colour.
        EXPECT_GT(key->LightColor.a, 0.0f) << colours[i];
    }
    EXPECT_EQ(Load<ChestConfigDataSO>("data/chests/GoldChestConfig.json")->ChestColor, ChestColor::gold);
    // The stored name repeats the file's own name without the extension, so renaming one without
    // the other fails here; the child asset below follows the same pattern.
    EXPECT_EQ(Load<ChestDataSO>("data/chests/LevelTwoChestOne.json")->ChestName, "LevelTwoChestOne");
    EXPECT_EQ(Load<NPCDataSO>("data/children/LevelTwoChildOne.json")->NPCName, "LevelTwoChildOne");
    // The class default is 1, so the 2 must come from the file.
    EXPECT_EQ(Load<DeadlyObstacleDataSO>("data/hazards/Spikes.json")->HardModeDamage, 2);
    EXPECT_EQ(Load<EnemyCodexDataSO>("data/codex/Slime.json")->EnemyName, "Slime");

    auto* enemy = Load<EnemyDataSO>("data/enemies/Crawler.json");
    ASSERT_NE(enemy, nullptr);
    // The default is 3, so this too proves that the file was read.
    EXPECT_EQ(enemy->MaxHealthEasyMode, 2);
    // Compares addresses: the enemy must point at the one shared difficulty variable, not at a
    // copy with equal contents. Otherwise a change of difficulty made through the shared variable
    // would not reach the enemy.
    EXPECT_EQ(enemy->DifficultySetting, Load<StringVariable>("values/options/GameDifficulty.json"));

    auto* gun = Load<WeaponDataSO>("data/weapons/AimedGun.json");
    ASSERT_NE(gun, nullptr);
    // The gun's link and a direct load of the same path must give one object. The line below then
    // reads the collision layer through the gun's link, so it also covers what GunShot.json holds.
    EXPECT_EQ(gun->BulletData, Load<BulletDataSO>("data/projectiles/GunShot.json"));
    EXPECT_EQ(gun->BulletData->CollisionLayer, BulletCollisionLayer::Fireballs);
    EXPECT_EQ(Load<BulletDataSO>("data/projectiles/EnemyShot.json")->HardModeDamage, 2);
}

// A file with a mistake in it must be refused as a whole: Load returns null rather than a partly
// filled asset, and the error must name both the file and the offending key so that an author can
// find the spot.
TEST(LevelObjectAssetLoad, ABadFileFailsNamingTheFileAndTheKey) {
    engine::testing::HarnessOptions options = CoreWorld();
    // The broken files sit in a test folder of their own, so the content root is changed before
    // the harness is built from these options.
    options.contentRoot = PLATFORMER_SOURCE_DIR "/tests/core/data/assets";
    engine::testing::Harness world(options);
    // Pairs a file with the text its error must contain. For a bad value this is the path to the
    // field, such as /fields/CollectibleType; for an unknown key it is the key alone.
    struct Case {
        const char* file;
        const char* key;
    };
    // The same world serves the three cases, so a refused file must not keep the next one from
    // being tried. The search text follows the key as the error reports it, which is why "Dammage"
    // has to keep this spelling.
    for (Case c : {Case{"bad/WrongType.json", "/fields/KnockBackVelocity"}, Case{"bad/UnknownKey.json", "Dammage"},
                   Case{"bad/WrongEnum.json", "/fields/CollectibleType"}}) {
        // Declared inside the loop, so text left over from an earlier case cannot satisfy the
        // searches below.
        std::string error;
        EXPECT_EQ(world.runtime().assets.Load(c.file, nullptr, error), nullptr) << c.file;
        // find returns npos when the text is absent. Searching for a part of the message leaves
        // the rest of its wording free to change.
        EXPECT_NE(error.find(c.file), std::string::npos) << error;
        EXPECT_NE(error.find(c.key), std::string::npos) << error;
    }
}
