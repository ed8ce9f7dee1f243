/*
 * Throws enemy shots and solid hazards at the hero prefab and checks what each one costs it. Every
 * case calls Load() first, takes references to the hero's parts only after that, spawns its attack
 * around the middle of the hero's collider and steps the world a fixed number of frames. Health is
 * compared as a difference from the value read before the attack, while events and knock-backs are
 * counted by listeners and by a component added to the hero. The difficulty is set through a
 * loaded asset, so its old value is kept and written back after the loop.
 */
#include "core/events/GameEvent.h"
#include "core/interfaces/IKnockBackAgent.h"
#include "core/values/StringVariable.h"
#include "engine/asset/Prefab.h"
#include "engine/physics/Rigidbody2D.h"
#include "hero/health/Damageable.h"
#include "hero/projectiles/Bullet.h"
#include "tests/hero/HeroWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Counts the knock-backs handed to the object it sits on.
class KnockBackCounter : public engine::Behaviour, public IKnockBackAgent {
public:
    int knocks = 0;
    void KnockBackAgent(engine::Vector2, engine::GameObject*) override { ++knocks; }
};

// The levels' own attacks against the hero prefab, whose collider sits on a child of the body
// that holds its health.
struct AttacksOnTheHeroTest : HeroWorld {
    // Gives null when the prefab cannot be loaded, so callers assert on the result before using
    // it.
    engine::GameObject* Spawn(const char* prefab, engine::Vector2 at) {
        auto* asset = world.runtime().assets.Load<engine::Prefab>(prefab);
        return asset ? world.runtime().Instantiate(*asset, {at.x, at.y, 0}, engine::Quaternion::identity()) : nullptr;
    }
    // Aims at the collider's bounds rather than the body's position, because the collider sits on
    // a child object.
    engine::Vector2 HeroMiddle() { return agent->capsuleCollider->bounds().center; }
};

TEST_F(AttacksOnTheHeroTest, AnEnemyShotHurtsTheHeroOnceUnlessItIsShielded) {
    struct Case {
        const char* name;
        const char* difficulty;
        bool invincible, alreadyHit, explodeOnPlayerImpact;
        int damage, impacts;
        bool removed;
    };
    // A plain shot takes 1 health and hard mode makes it 2. An invincible or already hit hero
    // loses nothing and raises no impact, yet the shot is still used up. In the last row the shot
    // hurts the hero and stays alive.
    const Case cases[] = {
        {"a plain hit", "", false, false, true, 1, 1, true},
        {"hard mode", "hard", false, false, true, 2, 1, true},
        {"invincible, as in a dash", "", true, false, true, 0, 0, true},
        {"already hit", "", false, true, true, 0, 0, true},
        {"flies on through the hero", "", false, false, false, 1, 1, false},
    };
    auto* difficulty = world.runtime().assets.Load<StringVariable>("values/options/GameDifficulty.json");
    auto* impact = world.runtime().assets.Create<GameEvent>("ShotAtHeroImpact");
    ASSERT_TRUE(difficulty && impact);
    const std::string before = difficulty->Value;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        difficulty->Value = c.difficulty;
        Damageable& health = *agent->damageable;
        auto* knock = agent->gameObject().AddComponent<KnockBackCounter>();
        health.SetIsInvincible(c.invincible);
        health.SetIsHit(c.alreadyHit);
        const int full = health.CurrentHealth();

        engine::GameObject& listening = world.Create("ImpactListener");
        listening.SetActive(false); // a listener registers when enabled, so the event goes in first
        auto* listener = listening.AddComponent<GameEventListener>();
        listener->Event = impact;
        int impacts = 0;
        listener->Response.AddListener(this, [&impacts] { ++impacts; });
        listening.SetActive(true);

        const engine::Vector2 aim = HeroMiddle();
        // Starts 60 units to the right of the hero, so the shot flies left.
        engine::GameObject* shot = Spawn("prefabs/enemies/large/Shot.prefab.json", {aim.x + 60, aim.y});
        ASSERT_NE(shot, nullptr);
        world.Step();
        auto* bullet = shot->GetComponent<Bullet>();
        bullet->OnPlayerImpact = impact;
        bullet->explodeOnPlayerImpact = c.explodeOnPlayerImpact;
        int removed = 0;
        bullet->OnBulletDestroyedEvent.AddListener(this, [&removed] { ++removed; });
        bullet->SetIsInitialized(true);
        bullet->FireAtTarget({aim.x, aim.y, 0});

        // Latched on each frame, since the Hit state may already be over when the loop ends.
        bool hitReaction = false;
        for (int frame = 0; frame < 50; ++frame) {
            world.Step();
            hitReaction = hitReaction || In(StateType::Hit);
        }
        EXPECT_EQ(full - health.CurrentHealth(), c.damage);
        EXPECT_EQ(impacts, c.impacts) << "the player-impact event";
        // One knock-back is expected for each impact event, so both counters share the same
        // expected number.
        EXPECT_EQ(knock->knocks, c.impacts) << "the knock-back reaches the hero's body";
        EXPECT_EQ(hitReaction, c.damage > 0);
        EXPECT_EQ(removed, c.removed ? 1 : 0);
        if (!c.removed) {
            // The shot must cover more than 60 + 30 = 90 units to pass. The bullet is read only in
            // the row where it is expected to survive.
            EXPECT_LT(bullet->transform().position().x, aim.x - 30) << "past the hero";
        }
        // The callback writes to a counter local to this pass, so it is taken off before that
        // counter goes away.
        listener->Response.RemoveListener(this);
    }
    difficulty->Value = before;
}

// Solid hazards meet the hero's solid capsule in a collision, not a trigger.
TEST_F(AttacksOnTheHeroTest, ARollingBoulderAndAFallingFireballHurtTheHeroOnce) {
    struct Case {
        const char* prefab;
        engine::Vector2 offset, velocity;
    };
    // At its starting speed the boulder needs 50 / 120, about 0.42 s, to reach the hero's middle,
    // and the fireball 30 / 60 = 0.5 s. Contact comes earlier, as both bodies have a size.
    const Case cases[] = {
        {"prefabs/hazards/Boulder.prefab.json", {50, -7}, {-120, 0}},
        {"prefabs/projectiles/Fireball.prefab.json", {0, 30}, {0, -60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefab);
        Load();
        Damageable& health = *agent->damageable;
        const int full = health.CurrentHealth();
        const engine::Vector2 at = HeroMiddle() + c.offset;
        engine::GameObject* hazard = Spawn(c.prefab, at);
        ASSERT_NE(hazard, nullptr);
        hazard->GetComponent<engine::Rigidbody2D>()->SetVelocity(c.velocity);
        bool hitReaction = false;
        for (int frame = 0; frame < 40; ++frame) {
            world.Step();
            hitReaction = hitReaction || In(StateType::Hit);
        }
        // Exactly 1 after all 40 frames: a hazard that keeps touching the hero must not hurt it
        // again.
        EXPECT_EQ(full - health.CurrentHealth(), 1);
        EXPECT_TRUE(hitReaction);
    }
}

} // namespace
