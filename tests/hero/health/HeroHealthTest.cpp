/*
 * Checks how health reacts to damage, first on a bare object with only a Damageable and then on
 * the loaded hero. On the hero a hit also changes the collider's layer, the sprite and several
 * timers, so those tests step the world to moments just before and just after each expected
 * change. Listeners count events into local variables. Where a test points hero data at a local
 * variable, it puts the pointer back before that variable goes out of scope.
 */
#include "core/values/BoolVariable.h"
#include "core/values/StringVariable.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "hero/health/Damageable.h"
#include "hero/health/ForceFieldController.h"
#include "hero/health/HittableInvincibilityFeedback.h"
#include "hero/health/WaterDrownFeedback.h"
#include "tests/core/CoreWorld.h"
#include "tests/hero/HeroWorld.h"

#include <gtest/gtest.h>

namespace {

// Looks layers up by name, so the expectations do not depend on their index.
int Layer(const char* name) { return engine::LayerMask::NameToLayer(name); }

} // namespace

TEST(DamageableTest, HitsHealthAndDeathByTable) {
    struct Case {
        const char* name;
        int health, damage;
        bool training;
        int after, hits, deaths, trainings;
    };
    // The same blow of 3 against 1 health shows the difference training makes: without it health
    // goes to -2 and the hero dies, with it health stops at 1, the blow counts as a hit and the
    // training event is raised.
    const Case cases[] = {
        {"a hit that leaves health", 3, 1, false, 2, 1, 0, 0},
        {"a hit to 0 dies without a hit event", 1, 1, false, 0, 0, 1, 0},
        {"no lower limit on the way down", 1, 3, false, -2, 0, 1, 0},
        {"training mode keeps the hero at 1", 1, 3, true, 1, 1, 0, 1},
        {"training mode above 0 is a plain hit", 3, 1, true, 2, 1, 0, 0},
    };
    for (const Case& c : cases) {
        engine::testing::Harness world{CoreWorld()};
        auto* health = world.Create("Hero").AddComponent<Damageable>();
        int hits = 0, deaths = 0, trainings = 0;
        health->OnGetHit.AddListener(health, [&](engine::GameObject*, engine::Vector2) { ++hits; });
        health->OnDie.AddListener(health, [&] { ++deaths; });
        health->OnTrainingModeEvent.AddListener(health, [&] { ++trainings; });
        health->Initialize(5);
        // Set after Initialize, so the row's own health is what the blow meets.
        health->SetCurrentHealth(c.health);
        health->ToggleTrainingMode(c.training);
        health->GetHit(nullptr, c.damage, {});
        EXPECT_EQ(health->CurrentHealth(), c.after) << c.name;
        EXPECT_EQ(hits, c.hits) << c.name;
        // The hit flag follows the hit event, so a killing blow leaves it unset.
        EXPECT_EQ(health->IsHit(), c.hits > 0) << c.name;
        EXPECT_EQ(deaths, c.deaths) << c.name;
        EXPECT_EQ(trainings, c.trainings) << c.name;
    }
}

TEST(DamageableTest, AddedHealthStaysWithinZeroAndTheMaximum) {
    engine::testing::Harness world{CoreWorld()};
    auto* health = world.Create("Hero").AddComponent<Damageable>();
    int added = 0;
    health->OnAddHealth.AddListener(health, [&] { ++added; });
    health->Initialize(4);
    // From 4, -100 stops at 0, and then +9 stops at 4. The event is raised for both calls, even
    // for the negative amount and the capped one.
    health->AddHealth(-100);
    EXPECT_EQ(health->CurrentHealth(), 0);
    health->AddHealth(9);
    EXPECT_EQ(health->CurrentHealth(), 4);
    EXPECT_EQ(added, 2);
}

class HeroHealthTest : public HeroWorld {
protected:
    Damageable& Health() { return *agent->damageable; }
    HittableInvincibilityFeedback& Invincibility() {
        return *agent->gameObject().GetComponent<HittableInvincibilityFeedback>();
    }
    WaterDrownFeedback& Drowning() { return *agent->waterDrownFeedback; }
    // The layer is how these tests see protection from outside: "PlayerInvincible" after a hit or
    // under the force field, "Player" otherwise.
    int ColliderLayer() { return agent->colliderObject->layer(); }
};

TEST_F(HeroHealthTest, AHitStartsInvincibilityOnTheHitLayerForItsTimeAndFlashes) {
    ASSERT_EQ(Health().CurrentHealth(), Data().health);
    engine::SpriteRenderer& sprite = *agent->spriteRenderer;
    engine::Material* normal = sprite.material;
    StringVariable bought;
    // This purchase lengthens the invincibility by one second, which is the + 1 in the expected
    // time below.
    bought.Value = "extra_seconds_1";
    Invincibility().damageDurationIncrease.Variable = &bought;
    Invincibility().StopInvincibility(); // takes up the bought second
    int completed = 0;
    Invincibility().InvincibileFeedbackCompleted.AddListener(this, [&] { ++completed; });

    Health().GetHit(nullptr, 1, {});
    EXPECT_EQ(Health().CurrentHealth(), Data().health - 1);
    EXPECT_EQ(ColliderLayer(), Layer("PlayerInvincible"));
    EXPECT_TRUE(engine::Physics2D::GetIgnoreLayerCollision(Layer("PlayerInvincible"), Layer("Enemy")))
        << "enemies pass through the invincible hero";
    EXPECT_EQ(sprite.material, Data().hitImpactMaterial);
    EXPECT_FLOAT_EQ(sprite.color.a, 0.7f);
    world.StepSeconds(0.2f);
    EXPECT_EQ(sprite.material, normal) << "the flash lasts 0.1 s";

    // 0.2 s have already passed, so this step ends 0.1 s before the invincibility runs out, and
    // the next 0.2 s end 0.1 s after it.
    float seconds = static_cast<float>(Data().hitInvincibilityTime + 1);
    world.StepSeconds(seconds - 0.3f);
    EXPECT_EQ(ColliderLayer(), Layer("PlayerInvincible")) << "still inside the time";
    EXPECT_TRUE(Health().IsHit());
    world.StepSeconds(0.2f);
    EXPECT_EQ(ColliderLayer(), Layer("Player"));
    EXPECT_FALSE(Health().IsHit());
    EXPECT_FLOAT_EQ(sprite.color.a, 1.0f);
    EXPECT_EQ(completed, 1);
    // The variable is a local of this test, so the hero must not keep pointing at it.
    Invincibility().damageDurationIncrease.Variable = nullptr;
}

TEST_F(HeroHealthTest, InvincibilityNeedsAHitAndDeathComesOnceAtZero) {
    Invincibility().StartInvincibility();
    EXPECT_EQ(ColliderLayer(), Layer("Player")) << "no hit, no invincibility";
    int deaths = 0;
    Health().OnDie.AddListener(this, [&] { ++deaths; });
    // Far more than the hero's health, so the blow takes the death path, which raises no hit event
    // and so leaves the layer alone.
    Health().GetHit(nullptr, 100, {});
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(agent->AgentIsDead());
    EXPECT_EQ(ColliderLayer(), Layer("Player")) << "a death starts no invincibility";
}

TEST_F(HeroHealthTest, TheForceFieldShieldsForItsTimeFadesAndPauses) {
    auto* field = agent->gameObject().GetComponentInChildren<ForceFieldController>(true);
    ASSERT_NE(field, nullptr);
    auto* shield = field->gameObject().GetComponent<engine::SpriteRenderer>();
    field->ToggleForceField(true);
    EXPECT_TRUE(field->ringOfFireStatus->Value);
    EXPECT_TRUE(shield->enabled());
    EXPECT_EQ(ColliderLayer(), Layer("PlayerInvincible"));
    // 3.05 s of the 10 s leave 7 whole seconds. The extra 0.05 s keeps the check clear of the
    // moment the countdown changes.
    world.StepSeconds(3.05f);
    field->PauseForceField(true);
    world.StepSeconds(5.0f);
    EXPECT_EQ(field->SecondsLeft(), 7) << "paused: the countdown stands still";
    field->PauseForceField(false);
    world.StepSeconds(4.5f); // 7.5 s up
    EXPECT_FLOAT_EQ(shield->color.a, 1.0f);
    // The paused 5 s do not count, so the shield has been up for about 8.55 s here and 9.55 s
    // after the next step: it fades to 0.6 and then to 0.4.
    world.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(shield->color.a, 0.6f);
    world.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(shield->color.a, 0.4f);
    int frames = 0;
    // About 0.45 s remain, which is 27 frames at 60 a second. The limit of 120 ends the loop if
    // the shield never goes off.
    for (; field->ForceFieldEnabled() && frames < 120; ++frames) world.Step();
    EXPECT_NEAR(frames, 27, 2) << "ends at 10 s";
    EXPECT_FALSE(field->ringOfFireStatus->Value);
    EXPECT_FALSE(shield->enabled());
    EXPECT_EQ(ColliderLayer(), Layer("Player"));
}

TEST_F(HeroHealthTest, DrowningCountsDownResetsOnLeavingAndKills) {
    Drowning().PerformWaterDrownSequence(true);
    // Two whole seconds have gone by, so the countdown has dropped from 3 to 1.
    world.StepSeconds(2.5f);
    EXPECT_EQ(Drowning().waterDrownCountdown, 1);
    Drowning().PerformWaterDrownSequence(false);
    EXPECT_EQ(Drowning().waterDrownCountdown, 3) << "leaving the water refills the air";
    world.StepSeconds(3.0f);
    EXPECT_EQ(Health().CurrentHealth(), Data().health);

    BoolVariable strong;
    strong.Value = true;
    BoolVariable* had = Data().seaStrengthAbility;
    Data().seaStrengthAbility = &strong;
    Drowning().PerformWaterDrownSequence(true);
    EXPECT_FALSE(Drowning().SequenceActive()) << "the bought water ability starts no countdown";
    // Must be put back before the next sequence, as the ability would keep its countdown from
    // starting. The replacement is also a local of this test.
    Data().seaStrengthAbility = had;

    // With 2 health the first drowning hit, at 6 s, hurts and the second, at 9 s, kills. The
    // checks fall at 5.9 s, 6.1 s and 9.1 s.
    Health().SetCurrentHealth(2);
    Drowning().PerformWaterDrownSequence(true);
    world.StepSeconds(5.9f);
    EXPECT_EQ(Health().CurrentHealth(), 2) << "3 s of air, then 3 s to the first drowning hit";
    world.StepSeconds(0.2f);
    EXPECT_EQ(Health().CurrentHealth(), 1);
    EXPECT_FALSE(agent->AgentIsDead());
    world.StepSeconds(3.0f);
    EXPECT_TRUE(agent->AgentIsDead()) << "the next step takes the last health";
}
