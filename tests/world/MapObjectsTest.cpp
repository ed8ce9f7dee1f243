#include "core/camera/CameraShake.h"
#include "core/data/AgentDataSO.h"
#include "core/values/BoolVariable.h"
#include "core/values/StringVariable.h"
#include "enemies/body/Enemy.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TilemapCollider2D.h"
#include "engine/render/Tilemap.h"
#include "hero/Agent.h"
#include "hero/detectors/StompDetector.h"
#include "hero/health/Damageable.h"
#include "hero/input/AgentInput.h"
#include "hero/projectiles/Bullet.h"
#include "interface/screens/DifficultySettingScreen.h"
#include "tests/world/LevelObjectWorld.h"
#include "world/breakables/BreakableTiles.h"
#include "world/platforms/TogglePlatforms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
// A map level on "hard", with the hero moved about by hand.
struct MapObjectsTest : LevelObjectWorld {
    void Enter(int scene) {
        ASSERT_EQ(world.LoadScene(scene), "");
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
        body->SetVelocity({0, 0});
        body->SetPosition({x, y});
        world.Step(2);
    }
    template <class T> std::vector<T*> ByX(bool inactiveToo = false) {
        auto found = world.runtime().FindObjectsOfType<T>(inactiveToo);
        std::sort(found.begin(), found.end(),
                  [](T* a, T* b) { return a->transform().position().x < b->transform().position().x; });
        return found;
    }
    engine::GameObject& Object(const std::string& name) {
        engine::GameObject* found = world.runtime().Find(name);
        EXPECT_NE(found, nullptr) << name;
        return found ? *found : world.Create("missing " + name);
    }
    void Key(const char* key, bool down) { world.runtime().GetModule<engine::InputSystem>()->QueueKey(key, down); }
    void Tap(const char* key) {
        Key(key, true);
        world.Step();
        Key(key, false);
        world.Step();
    }
    void FaceRight() {
        engine::Vector3 scale = hero->transform().localScale();
        scale.x = 1;
        hero->transform().SetLocalScale(scale);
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
TEST_F(MapObjectsTest, GunnersShootInTheMapLevels) {
    for (int scene : {4, 10}) {
        SCOPED_TRACE(scene);
        Enter(scene);
        const auto gunners = Named("Gunner");
        ASSERT_FALSE(gunners.empty());
        const float at = gunners[0]->transform().position().x;
        PutHeroAt(at - 100);
        const int before = health->currentHealth;
        int flying = 0;
        for (int frame = 0; frame < 600 && health->currentHealth == before; ++frame) {
            world.Step();
            int now = 0;
            for (Bullet* shot : world.runtime().FindObjectsOfType<Bullet>())
                if (shot->gameObject().name().find("EnemyShot") != std::string::npos) ++now;
            flying = std::max(flying, now);
        }
        EXPECT_GE(flying, 3) << "a volley is three shots";
        EXPECT_LT(health->currentHealth, before);
        EXPECT_FALSE(world.LogContains("No object pool for"));
    }
}

// The rune plate on level 9's way raises the glowing steps for eight seconds: solid and drawn
// full while they stand, faint and passed through before and after.
TEST_F(MapObjectsTest, TheRunePlateRaisesTheStepsForAWhile) {
    Enter(9);
    auto toggles = ByX<TogglePlatforms>();
    ASSERT_EQ(toggles.size(), 1u);
    auto* collider = toggles[0]->GetComponent<engine::TilemapCollider2D>();
    auto* look = toggles[0]->transform().parent()->gameObject().GetComponent<engine::Tilemap>();
    ASSERT_TRUE(collider && look);
    EXPECT_FALSE(collider->enabled());
    EXPECT_LT(look->color.a, 0.5f);
    const float plate = Object("StepPlate").transform().position().x;
    const float firstStep = plate + 72; // the middle of the lowest step, 32 over the ground
    PutHeroAt(firstStep, 170);
    world.Step(30);
    EXPECT_LT(hero->transform().position().y, 130) << "no step before the plate";
    PutHeroAt(plate);
    world.Step(5);
    EXPECT_TRUE(collider->enabled());
    EXPECT_EQ(look->color.a, 1.0f);
    PutHeroAt(firstStep, 170);
    world.Step(60);
    EXPECT_GT(hero->transform().position().y, 150) << "the hero stands on the lit step";
    world.StepSeconds(8);
    EXPECT_FALSE(collider->enabled());
    EXPECT_LT(look->color.a, 0.5f);
    EXPECT_LT(hero->transform().position().y, 130) << "and falls once it is gone";
}

// Level 9's niche is walled off by cracked rock: the hero takes the knives lying on the ledge
// before it, takes them in hand, throws them at the wall and walks in to the gems and the sword behind it.
TEST_F(MapObjectsTest, KnivesBreakTheCrackedRockIntoTheNiche) {
    Enter(9);
    auto walls = ByX<BreakableTiles>();
    ASSERT_EQ(walls.size(), 1u);
    auto* rock = walls[0]->GetComponent<engine::TilemapCollider2D>();
    const int whole = rock->tileCount();
    ASSERT_EQ(whole, 3);
    auto there = [&](const char* name) { return world.runtime().Find(name) != nullptr; };
    const float knivesX = Object("KnifePickup").transform().position().x;
    const float wallX = knivesX + 24; // the wall's face
    PutHeroAt(knivesX - 20, 192);
    FaceRight();
    Key("d", true);
    world.StepSeconds(1.0f);
    Key("d", false);
    world.Step(10);
    ASSERT_FALSE(there("KnifePickup")) << "the knives are picked up";
    EXPECT_LT(hero->transform().position().x, wallX) << "the wall stops the hero";
    Tap("q"); // auto-pickup is off by default: the knives are stored until taken in hand
    world.Step(5);
    for (int throwN = 0; throwN < 6; ++throwN) {
        Tap("enter");
        world.Step(30);
    }
    EXPECT_LT(rock->tileCount(), whole);
    Key("d", true);
    world.StepSeconds(2.5f);
    Key("d", false);
    EXPECT_GT(hero->transform().position().x, wallX + 40) << "into the niche";
    EXPECT_FALSE(there("PurpleGem")) << "the gem behind the wall is taken";
}

// Level 11's block of gems lies past a gap under a low roof: a dash from the shelf reaches it, a
// run with both jumps does not.
TEST_F(MapObjectsTest, OnlyADashReachesTheGemBlock) {
    for (bool dash : {true, false}) {
        SCOPED_TRACE(dash ? "dash" : "run and jumps");
        Enter(11);
        const auto slimes = Named("Slime");
        ASSERT_EQ(slimes.size(), 2u);
        const float block = slimes[1]->transform().position().x; // the block's middle, over the second slime
        const float shelfEnd = block - 80;
        constexpr float top = 256; // the shelf's and the block's top
        BoolVariable* owned = hero->agentData->dashAbility;
        ASSERT_NE(owned, nullptr);
        owned->Value = dash;
        // A dash from near the edge; the jumps with the longest run-up the shelf gives.
        PutHeroAt(dash ? shelfEnd - 10 : shelfEnd - 56, top + 15);
        FaceRight();
        world.Step(10);
        ASSERT_GT(hero->transform().position().y, top) << "on the shelf";
        if (dash) {
            hero->agentInput->OnDashPress();
            world.Step(60);
        } else {
            Key("d", true);
            for (int frame = 0; frame < 120 && hero->transform().position().x < shelfEnd - 8; ++frame) world.Step();
            Tap("space");
            world.Step(10);
            Tap("space");
            world.Step(60);
            Key("d", false);
        }
        owned->Value = false;
        const engine::Vector3 at = hero->transform().position();
        EXPECT_EQ(at.y > top && at.x > block - 40, dash) << "x=" << at.x << " y=" << at.y;
    }
}

// Under the block the slimes wait for a hero who comes down on them with the stomp.
TEST_F(MapObjectsTest, TheSlimesUnderTheGemBlockCanBeStomped) {
    Enter(11);
    const auto slimes = Named("Slime");
    ASSERT_EQ(slimes.size(), 2u);
    hero->stompDetector->SetEnabled(true); // the shop's upgrade
    const int before = slimes[0]->Health;
    const int hearts = health->currentHealth;
    const engine::Vector3 at = slimes[0]->transform().position();
    PutHeroAt(at.x, at.y + 60);
    bool bounced = false;
    for (int frame = 0; frame < 60; ++frame) {
        world.Step();
        bounced = bounced || (slimes[0]->Health < before && hero->rb2d->velocity().y > 0);
    }
    EXPECT_LT(slimes[0]->Health, before);
    EXPECT_TRUE(bounced);
    EXPECT_EQ(health->currentHealth, hearts);
}

// The hero's death trembles its picture for a moment (the shake that sits on the sprite) and
// leaves it where it was.
TEST_F(MapObjectsTest, TheHerosDeathTremblesItsPicture) {
    Enter(9);
    auto* shake = hero->gameObject().GetComponentInChildren<CameraShake>();
    ASSERT_NE(shake, nullptr);
    ASSERT_EQ(CameraShake::instance(), shake);
    engine::Transform& picture = shake->transform();
    const engine::Vector3 rest = picture.localPosition();
    health->GetHit(nullptr, 100, {});
    float farthest = 0;
    for (int frame = 0; frame < 90; ++frame) {
        world.Step();
        farthest = std::max(farthest, (picture.localPosition() - rest).magnitude());
    }
    EXPECT_GT(farthest, 0.5f);
    EXPECT_EQ(picture.localPosition(), rest);
}

// Level 10's rope bridge holds the hero while the rock that the hero's approach drops from the
// roof falls through its planks and bursts on the shaft's stone floor.
TEST_F(MapObjectsTest, TheFallingRockGoesThroughTheRopeBridgeAndBurstsBelow) {
    Enter(10);
    auto there = [&](const char* name) { return world.runtime().Find(name) != nullptr; };
    const float bridge = Object("PlankBridge").transform().position().x;
    ASSERT_TRUE(there("LooseRock"));
    world.Step(60);
    EXPECT_TRUE(there("LooseRock")) << "it hangs until the hero comes";
    PutHeroAt(bridge - 60);
    FaceRight();
    Key("d", true);
    world.Step(40);
    Key("d", false);
    float lowest = 1000;
    for (int frame = 0; frame < 120 && there("LooseRock"); ++frame) {
        lowest = std::min(lowest, Object("LooseRock").transform().position().y);
        world.Step();
    }
    EXPECT_LT(lowest, 100) << "through the planks, down the shaft";
    EXPECT_FALSE(there("LooseRock")) << "burst on the floor";
    EXPECT_GT(hero->transform().position().y, 120) << "the hero is on the bridge or past it";
}
