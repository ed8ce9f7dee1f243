/*
 * Loads a sample scene and checks when the swordsman's strike hits, how often and for how much. A
 * test component on the struck object counts hits and damage and turns invincible for a while
 * after a hit. An open attack window can hit again on a later step, so it is this invincibility
 * that limits a window to one hit. Difficulty reaches the strike through a string variable asset,
 * which one test rewrites.
 */
#include "core/interfaces/IHittable.h"
#include "core/values/StringVariable.h"
#include "enemies/spawners/AgentAnimationAttack.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/time/Time.h"
#include "tests/enemies/EnemyWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Stands in for the hero's health and its invincibility after a hit, which ends after `shield`.
class ShieldedTarget : public engine::Behaviour, public IHittable {
public:
    int hits = 0;
    int damage = 0;
    float shield = 0.6f;
    bool IsHit() const override { return false; }
    void SetIsHit(bool) override {}
    // With a shield of 0, _until equals the time of the hit and this is false at once, so the
    // target stays hittable.
    bool IsInvincible() const override { return engine::Time::time() < _until; }
    void SetIsInvincible(bool) override {}
    // Does not check invincibility itself: hits counts the calls that arrive, so an attacker that
    // skipped IsInvincible would show up in the totals.
    void GetHit(engine::GameObject*, int weaponDamage, engine::Vector2) override {
        ++hits;
        damage += weaponDamage;
        _until = engine::Time::time() + shield;
    }

private:
    // Lies before the start of game time, so a new target begins without a shield.
    float _until = -1.0f;
};

struct EnemyAttackSceneTest : ::testing::Test {
    engine::testing::Harness world{EnemyWorldOptions()};
    void SetUp() override { ASSERT_EQ(world.LoadScene("scenes/samples/EnemyAttacks.scene.json"), ""); }
};

TEST_F(EnemyAttackSceneTest, TheSwordsmansStrikeHitsOncePerWindowAndNeverOutsideIt) {
    engine::GameObject* hero = world.Find("Hero");
    engine::GameObject* swordsman = world.Find("Swordsman");
    ASSERT_TRUE(hero && swordsman);
    auto* target = hero->AddComponent<ShieldedTarget>();
    auto* strike = swordsman->GetComponent<AgentAnimationAttack>();
    ASSERT_NE(strike, nullptr);
    int windows = 0, hitsOutside = 0;
    strike->OnWeaponAttackEvent.AddListener(this, [&windows] { ++windows; });
    for (int frame = 0; frame < 600; ++frame) {
        int before = target->hits;
        world.Step();
        if (!strike->windowOpen() && target->hits > before && !strike->playingInline()) ++hitsOutside;
    }
    EXPECT_GE(windows, 2) << "came to the hero and struck more than once";
    EXPECT_EQ(target->hits, windows) << "one hit per window: the shield outlasts the rest of the swing";
    EXPECT_EQ(target->damage, windows) << "normal difficulty deals Damage";
    EXPECT_EQ(hitsOutside, 0);
}

TEST_F(EnemyAttackSceneTest, OnHardTheStrikeDealsTheHardModeDamage) {
    const struct {
        const char* difficulty;
        int damage;
    } cases[] = {{"hard", 2}, {"easy", 1}, {"", 1}};
    auto* difficulty = world.runtime().assets.Load<StringVariable>("values/options/GameDifficulty.json");
    ASSERT_NE(difficulty, nullptr);
    for (const auto& c : cases) {
        difficulty->Value = c.difficulty;
        engine::GameObject& probe = world.Create(std::string("Probe ") + c.difficulty);
        // Takes the hero's layer, so the strike treats the probe as it would the hero.
        probe.SetLayer(world.Find("Hero")->layer());
        probe.transform().SetPosition({9, 30, 0});
        probe.AddComponent<engine::BoxCollider2D>();
        auto* target = probe.AddComponent<ShieldedTarget>();
        auto* strike = world.Find("Swordsman")->GetComponent<AgentAnimationAttack>();
        strike->transform().SetPosition({9.5f, 30, 0});
        world.Step();
        strike->DoAttack();
        // Two steps with an open window still give one hit, because the 0.6 second shield outlasts
        // them.
        world.Step(2);
        strike->StopAttack();
        EXPECT_EQ(target->hits, 1) << c.difficulty;
        EXPECT_EQ(target->damage, c.damage) << c.difficulty;
        // The next probe uses the same spot, so this one has to go or the strike could find both.
        world.runtime().Destroy(&probe);
    }
    difficulty->Value = "";
}

TEST_F(EnemyAttackSceneTest, ATargetThatStaysHittableIsHitEveryStepOfTheWindow) {
    engine::GameObject* hero = world.Find("Hero");
    auto* target = hero->AddComponent<ShieldedTarget>();
    target->shield = 0.0f;
    auto* strike = world.Find("Swordsman")->GetComponent<AgentAnimationAttack>();
    int windowSteps = 0;
    // Stops at five open steps; the 300 frames bound the wait, and the assertion below catches a
    // window that did not open.
    for (int frame = 0; frame < 300 && windowSteps < 5; ++frame) {
        world.Step();
        if (strike->windowOpen()) ++windowSteps;
    }
    ASSERT_GT(windowSteps, 0);
    EXPECT_GT(target->hits, 1) << "the window is no single hit: only invincibility stops the repeats";
}
} // namespace
