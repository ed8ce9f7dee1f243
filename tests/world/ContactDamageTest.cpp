/*
 * Puts a hero target in touch with an AgentCollision hazard and checks which damages arrive, in
 * what order and how often. The first test calls the collision entry point directly and never
 * steps the world, so it isolates the choice of damage. The second lets world steps find the
 * contact, so it covers entering, staying and leaving. Both read the result from the damages list
 * of TestHittable, which records a hit without changing its own flags.
 */
#include "core/data/DeadlyObstacleDataSO.h"
#include "core/data/EnemyDataSO.h"
#include "core/values/StringVariable.h"
#include "tests/world/LevelObjectWorld.h"
#include "world/damage/AgentCollision.h"

#include <gtest/gtest.h>

namespace {
struct ContactDamageTest : LevelObjectWorld {
    StringVariable* Difficulty(const std::string& name, const std::string& value) {
        auto* variable = Make<StringVariable>(name);
        variable->Value = value;
        return variable;
    }
    // The four damages, 1 and 3 here and 2 and 4 on the obstacle, all differ, so a recorded number
    // tells both which asset hit and whether it used its hard value. Each asset gets its own
    // difficulty variable, so one can be normal while the other is hard.
    EnemyDataSO* Enemy(const std::string& difficulty) {
        auto* enemy = Make<EnemyDataSO>("enemy");
        enemy->DifficultySetting = Difficulty("enemyDifficulty", difficulty);
        enemy->Damage = 1;
        enemy->HardModeDamage = 3;
        return enemy;
    }
    DeadlyObstacleDataSO* Obstacle(const std::string& difficulty) {
        auto* obstacle = Make<DeadlyObstacleDataSO>("obstacle");
        obstacle->DifficultySetting = Difficulty("obstacleDifficulty", difficulty);
        obstacle->Damage = 2;
        obstacle->HardModeDamage = 4;
        return obstacle;
    }
};

struct DamageCase {
    const char* name;
    const char* enemyDifficulty;    // null: no enemy data
    const char* obstacleDifficulty; // null: no obstacle data
    bool targetIsHit;
    bool targetInvincible;
    std::vector<int> expected;
};
} // namespace

TEST_F(ContactDamageTest, EachAssetHitsByItsOwnDifficultyUnlessTheTargetIsProtected) {
    const DamageCase cases[] = {
        {"enemy only", "normal", nullptr, false, false, {1}},
        {"enemy on hard", "hard", nullptr, false, false, {3}},
        {"obstacle only", nullptr, "easy", false, false, {2}},
        {"obstacle on hard", nullptr, "hard", false, false, {4}},
        {"both: two hits, enemy first", "normal", "hard", false, false, {1, 4}},
        {"target already hit", "normal", "normal", true, false, {}},
        {"target invincible", "hard", "hard", false, true, {}},
        {"no data", nullptr, nullptr, false, false, {}},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto& spikes = world.Create("Spikes");
        auto* contact = spikes.AddComponent<AgentCollision>();
        if (c.enemyDifficulty) contact->EnemyData = Enemy(c.enemyDifficulty);
        if (c.obstacleDifficulty) contact->DeadlyObstacleData = Obstacle(c.obstacleDifficulty);
        auto& hero = Box("Hero", {}, {1, 1}, "Player");
        auto* health = hero.AddComponent<TestHittable>();
        health->isHit = c.targetIsHit;
        health->invincible = c.targetInvincible;
        // The spikes have no collider, so the contact comes from this call alone.
        contact->PerformExternalColliderCollision(hero.GetComponent<engine::BoxCollider2D>());
        EXPECT_EQ(health->damages, c.expected);
    }
}

TEST_F(ContactDamageTest, ATouchThatLastsHitsOnceAndATriggerFindsTheHeroFromItsChildCollider) {
    auto& spikes = Box("Spikes", {0, 0, 0}, {4, 1}, "Hazards", true);
    spikes.AddComponent<AgentCollision>()->DeadlyObstacleData = Obstacle("normal");
    // The hero's health sits on its root; the collider that touches is on a child with the body.
    auto& hero = world.Create("Hero");
    auto* health = hero.AddComponent<TestHittable>();
    auto& body = Box("HeroBody", {0, 20, 0}, {1, 2}, "Player", false, true);
    body.transform().SetParent(&hero.transform());

    world.Step(2);
    EXPECT_TRUE(health->damages.empty());
    // The body now spans y -0.5 to 1.5 and the spikes y -0.5 to 0.5, so they overlap.
    body.transform().SetPosition({0, 0.5f, 0});
    world.Step(30);
    // GetHit leaves isHit false, so the single hit in 30 steps comes from counting the contact on
    // entry, not from the target's protection.
    EXPECT_EQ(health->damages, std::vector<int>{2});

    body.transform().SetPosition({0, 20, 0});
    world.Step(2);
    body.transform().SetPosition({0, 0.5f, 0});
    world.Step(2);
    // The steps spent apart ended the first contact, so the return counts as a new one.
    EXPECT_EQ(health->damages, (std::vector<int>{2, 2}));
}
