/*
 * Checks that gunners in two map levels fire volleys that reach and hurt the hero. The fixture
 * loads a level, fixes its difficulty and looks up the hero and its health, so Enter has to run
 * before the hero is moved or its health read. The test then sets the hero beside a gunner and
 * steps frames until damage lands or time runs out.
 */
#include "core/values/StringVariable.h"
#include "enemies/body/Enemy.h"
#include "engine/physics/Rigidbody2D.h"
#include "hero/Agent.h"
#include "hero/health/Damageable.h"
#include "hero/projectiles/Bullet.h"
#include "interface/screens/DifficultySettingScreen.h"
#include "tests/world/LevelObjectWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
// A map level on "hard", with the hero moved about by hand.
struct CavernObjectsTest : LevelObjectWorld {
    void Enter(int scene) {
        ASSERT_EQ(world.LoadScene(scene), "");
        // Done before the first step, so that the screen has no option to apply over the
        // difficulty set below.
        for (auto* screen : world.runtime().FindObjectsOfType<ScreenManagement::DifficultySettingScreen>(true))
            screen->difficultySettingOption = nullptr;
        world.runtime().assets.Load<StringVariable>("values/options/GameDifficulty.json")->Value = "hard";
        world.Step();
        hero = world.runtime().FindObjectOfType<Agent>();
        ASSERT_NE(hero, nullptr);
        health = hero->GetComponent<Damageable>();
        ASSERT_NE(health, nullptr);
    }
    // Puts the hero down at `x`, `y` (just above the ground line by default).
    void PutHeroAt(float x, float y = 128) {
        auto* body = hero->GetComponent<engine::Rigidbody2D>();
        // Clears leftover motion, so the hero starts from the given point at rest.
        body->SetVelocity({0, 0});
        body->SetPosition({x, y});
        world.Step(2);
    }
    // Sorted from left to right, so element 0 is the leftmost; inactive objects are left out
    // unless asked for.
    template <class T> std::vector<T*> ByX(bool inactiveToo = false) {
        auto found = world.runtime().FindObjectsOfType<T>(inactiveToo);
        std::sort(found.begin(), found.end(),
                  [](T* a, T* b) { return a->transform().position().x < b->transform().position().x; });
        return found;
    }
    std::vector<Enemy*> Named(const std::string& name) {
        std::vector<Enemy*> out;
        for (Enemy* enemy : ByX<Enemy>())
            if (enemy->gameObject().name() == name) out.push_back(enemy);
        return out;
    }
    Agent* hero = nullptr;
    Damageable* health = nullptr;
};
} // namespace

// A gunner in an act-1 and an act-2 level fires its volley from the level's own shot pool, and
// the shots hurt the hero.
TEST_F(CavernObjectsTest, GunnersShootInTheMapLevels) {
    // Enter looks up the hero and its health afresh for each scene, so pointers from the first
    // level are not used in the second.
    for (int scene : {4, 10}) {
        SCOPED_TRACE(scene);
        Enter(scene);
        const auto gunners = Named("Gunner");
        ASSERT_FALSE(gunners.empty());
        const float at = gunners[0]->transform().position().x;
        PutHeroAt(at - 100);
        const int before = health->currentHealth;
        int flying = 0;
        // Stops at the first loss of health, or after 600 frames without one.
        for (int frame = 0; frame < 600 && health->currentHealth == before; ++frame) {
            world.Step();
            int now = 0;
            for (Bullet* shot : world.runtime().FindObjectsOfType<Bullet>())
                if (shot->gameObject().name().find("EnemyShot") != std::string::npos) ++now;
            // Keeps the most shots seen in a single frame, not the number fired: frames showing 1,
            // 2, 3 and 2 shots give 3. The volley must therefore be in the air together before the
            // first hit ends the loop.
            flying = std::max(flying, now);
        }
        EXPECT_GE(flying, 3) << "a volley is three shots";
        EXPECT_LT(health->currentHealth, before);
        EXPECT_FALSE(world.LogContains("No object pool for"));
    }
}
