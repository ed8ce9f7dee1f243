/*
 * Drives the hero through whole frames in a flat level and checks its states, layers and collider
 * against what the level does to it. Input is queued with Key and takes effect in the following
 * Step, so the order of key changes and steps is part of each scenario. Heights refer to the
 * hero's centre: it is 28 units tall, so it rests at 14 on the ground and 14 above the top of a
 * ledge.
 */
#include "core/framework/GameLogicSingletonComponent.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "hero/detectors/GroundDetector.h"
#include "hero/health/Damageable.h"
#include "hero/input/AgentInput.h"
#include "tests/hero/HeroWorld.h"

#include <stdexcept>

namespace {
class AgentTest : public HeroWorld {
protected:
    // A box of the level: a collider on a layer, with a body of the given type when asked.
    engine::GameObject& Box(const char* name, engine::Vector2 at, engine::Vector2 size, const char* layer,
                            bool kinematic = false) {
        engine::GameObject& box = world.Create(name);
        box.transform().SetPosition({at.x, at.y, 0});
        box.SetLayer(engine::LayerMask::NameToLayer(layer));
        // Only a kinematic box gets a body, which lets a test move it by setting a velocity; the
        // others are plain colliders.
        if (kinematic) box.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        box.AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return box;
    }
};

TEST_F(AgentTest, TheFactoryHandsOutEveryBuiltKindAndRefusesUnknownOnes) {
    // The valid kinds are 0 to 23, so 24 further down is the first value the factory must refuse.
    for (int i = 0; i < 24; ++i) {
        const auto kind = static_cast<StateType>(i);
        EXPECT_NE(Kind(kind), nullptr) << StateTypeName(kind);
    }
    // A kind whose state is not in the scene is ignored: the hero stays where it is.
    agent->stateFactory->Dash = nullptr;
    EXPECT_EQ(Kind(StateType::Dash), nullptr);
    // Passes a null state, which the transition has to ignore.
    agent->TransitionToState(Kind(StateType::Dash));
    EXPECT_EQ(StateName(), "Idle");
    try {
        agent->stateFactory->GetState(static_cast<StateType>(24));
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "State not defined 24");
    }
}

TEST_F(AgentTest, ADeadHeroTakesNoOtherState) {
    agent->AgentDied();
    EXPECT_FALSE(agent->AgentIsDead()) << "a death notice while health is above 0 changes nothing";
    // The health has to reach 0 before the notice, since AgentDied acts only on a hero without
    // health.
    agent->damageable->SetCurrentHealth(0);
    agent->AgentDied();
    EXPECT_TRUE(agent->AgentIsDead());
    EXPECT_EQ(StateName(), "Die");
    for (StateType kind : {StateType::Idle, StateType::Fall, StateType::Jump, StateType::JumpPadJump, StateType::Hit}) {
        agent->TransitionToState(Kind(kind));
        EXPECT_EQ(StateName(), "Die") << StateTypeName(kind);
    }
    // Besides direct transitions, a reset, a sequence, a hit and a key press each have their own
    // way to change the state, and none may bring the hero out of Die.
    agent->ResetToIdleState();
    agent->SetAgentSequenceState(true);
    agent->GetHit(nullptr, {30, 30});
    EXPECT_EQ(agent->currentState.Get(), Kind(StateType::Die));
    Tap("space");
    EXPECT_EQ(StateName(), "Die");
}

TEST_F(AgentTest, DisablingAndEnablingTheHeroKeepsItPlayable) {
    agent->SetEnabled(false);
    // Disabling clears the stored movement, so an old direction does not carry over to the next
    // enable.
    EXPECT_EQ(agent->agentInputData->MovementVector.x, 0.0f);
    world.Step();
    agent->SetEnabled(true);
    Key("d", true);
    world.Step(20);
    EXPECT_EQ(StateName(), "Move");
    EXPECT_GT(Position().x, 5.0f);
    // The registry ticks the hero once, however often it was enabled.
    auto* registry = GameLogicSingletonComponent::singleton.Get();
    ASSERT_NE(registry, nullptr);
    // A second registration on re-enabling would show here as a count of 2.
    EXPECT_EQ(registry->Count(), 1u);
}

TEST_F(AgentTest, HoldingDownAndJumpingDropsThroughAOneWayLedgeAndItHoldsAgainLater) {
    // Onto the ledge (top at 43) from below: one-way platforms let the hero through upwards.
    Teleport({300, 60, 0});
    // A centre at 60 puts the feet at 46, just above the ledge top at 43, and the hero settles at
    // 43 + 14 = 57.
    world.Step(40);
    ASSERT_TRUE(agent->groundDetector->onOneWayPlatform);
    ASSERT_NEAR(Position().y, 57.0f, 1.0f);
    // Down goes in a frame ahead of the jump, so the jump press finds it already held.
    Key("s", true);
    world.Step();
    Key("space", true);
    world.Step();
    Key("space", false);
    Key("s", false);
    // The detector is off during the drop and must be on again after landing, as checked below.
    EXPECT_FALSE(agent->groundDetector->enabled());
    world.Step(40);
    EXPECT_NEAR(Position().y, 14.0f, 1.0f) << "fell through to the ground";
    EXPECT_EQ(agent->gameObject().layer(), engine::LayerMask::NameToLayer("Player"));
    EXPECT_TRUE(agent->groundDetector->enabled());
    // Back up onto it with a jump: it holds again.
    Teleport({300, 60, 0});
    // The same start as before now ends on the ledge again, which shows that the drop did not
    // leave the collision switched off.
    world.Step(40);
    EXPECT_NEAR(Position().y, 57.0f, 1.0f);
}

// Hit while dropping through: the collider comes back on the invincible layer, not "Player".
TEST_F(AgentTest, AHitDuringAFallThroughKeepsTheHeroInvincibleWhenTheColliderReturns) {
    Teleport({300, 60, 0});
    world.Step(40);
    ASSERT_TRUE(agent->groundDetector->onOneWayPlatform);
    Key("s", true);
    world.Step();
    Key("space", true);
    world.Step();
    Key("space", false);
    Key("s", false);
    // Confirms that the drop is under way, so that the hit below lands in the middle of it.
    ASSERT_EQ(agent->gameObject().layer(), engine::LayerMask::NameToLayer("FallthroughLayer"));
    agent->damageable->GetHit(nullptr, 1, {});
    ASSERT_TRUE(agent->damageable->IsHit());
    world.StepSeconds(0.7f); // past the collider's return, within the invincibility
    // Checked again after the wait: if the invincibility had already ended, the layer checks below
    // would prove nothing.
    ASSERT_TRUE(agent->damageable->IsHit());
    EXPECT_EQ(agent->gameObject().layer(), engine::LayerMask::NameToLayer("PlayerInvincible"));
    // The collider sits on an object with a layer of its own, so both layers have to agree.
    EXPECT_EQ(agent->colliderObject->layer(), engine::LayerMask::NameToLayer("PlayerInvincible"));
}

TEST_F(AgentTest, DownAndJumpOnSolidGroundDoesNothing) {
    Key("s", true);
    world.Step();
    Key("space", true);
    world.Step();
    EXPECT_EQ(StateName(), "Crouch");
    // Still enabled, so no drop was started: the combination only works on a one-way platform.
    EXPECT_TRUE(agent->groundDetector->enabled());
}

TEST_F(AgentTest, AMovingPlatformCarriesTheHeroAndLetsGoWhenItIsDestroyed) {
    engine::GameObject& platform = Box("Lift", {100, 40}, {60, 8}, "MovingPlatform", true);
    Teleport({100, 70, 0});
    world.Step(40);
    ASSERT_TRUE(agent->groundDetector->onMovingPlatform);
    const engine::Vector3 start = Position();
    platform.GetComponent<engine::Rigidbody2D>()->SetVelocity({30, 0});
    world.Step(60);
    // 60 frames at 30 units per second should carry the hero about 30 units, with no key pressed.
    EXPECT_NEAR(Position().x - start.x, 30.0f, 3.0f);
    EXPECT_NEAR(Position().y, start.y, 1.0f);
    // Removed while the hero is still riding on it; the hero must outlive it.
    world.runtime().Destroy(&platform);
    world.Step(40);
    EXPECT_FALSE(agent->gameObject().destructionRequested());
    EXPECT_NEAR(Position().y, 14.0f, 1.0f) << "the hero falls to the ground instead of going with the platform";
}

TEST_F(AgentTest, CrouchingShrinksTheColliderAndACeilingKeepsTheHeroDown) {
    // Kept from the standing hero, as the reference for both the halving and the exact restore at
    // the end.
    const engine::Vector2 size = agent->capsuleCollider->size();
    Key("s", true);
    world.Step(2);
    EXPECT_EQ(StateName(), "Crouch");
    EXPECT_FLOAT_EQ(agent->capsuleCollider->size().y, size.y / 2);
    // Crawl under a low ceiling and let go of down there.
    Box("Roof", {30, 30}, {60, 10}, "Ceiling");
    // Down is still held, so this gives a crouched walk. The roof is added only once the hero is
    // crouched, since it hangs too low for a standing one.
    Key("d", true);
    world.Step(50);
    EXPECT_EQ(StateName(), "CrouchWalk");
    Key("d", false);
    Key("s", false);
    world.Step(30);
    EXPECT_NE(StateName(), "Idle");
    // With both keys up, the collider must stay halved, or it would grow into the roof.
    EXPECT_FLOAT_EQ(agent->capsuleCollider->size().y, size.y / 2);
    // Out from under it, the next input stands the hero up with its collider restored.
    Key("s", true);
    Key("d", true);
    world.Step(60);
    // Only down is released, so the hero may already be moving when it stands up; the check below
    // accepts Move and Idle.
    Key("s", false);
    world.Step(5);
    EXPECT_TRUE(In(StateType::Move) || In(StateType::Idle)) << StateName();
    EXPECT_EQ(agent->capsuleCollider->size().y, size.y);
    // Crouching also shifts the collider, so the offset has to return to 0 along with the size.
    EXPECT_EQ(agent->capsuleCollider->offset().y, 0.0f);
}
} // namespace
