/*
 * These tests drive the hero through a hit and through its death, from the rounding that picks a
 * knock-back side to the reload of a whole level. The hit cases place a bare opponent beside the
 * hero, call GetHit and read the state and velocity that result. The death cases set the health to
 * 0, call AgentDied and follow the slowed game time to the death event. The time scale is global,
 * so the fixture sets it back to 1 after each case.
 */
#include "core/data/AgentDataSO.h"
#include "core/events/GameEvent.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "hero/health/Damageable.h"
#include "hero/states/HitState.h"
#include "tests/hero/HeroWorld.h"

namespace {
struct SideRow {
    float normalisedX;
    int side;
};

// Halves go to the even neighbour: only a clear left or right gives a side.
const SideRow kSides[] = {{1.0f, 1}, {0.51f, 1}, {0.5f, 0},    {0.2f, 0},
                          {0.0f, 0}, {-0.5f, 0}, {-0.51f, -1}, {-1.0f, -1}};

// The vectors are normalised first: {30, 40} has length 50, so x is 0.6 and rounds to 1, while
// {10, 40} gives about 0.24 and rounds to 0. A zero offset has no direction and must still give 0.
TEST(KnockBackSideTest, RoundsTheNormalisedOffsetHalfToEven) {
    for (const SideRow& row : kSides) EXPECT_EQ(HitState::SideOf(row.normalisedX), row.side) << row.normalisedX;
    EXPECT_EQ(HitState::KnockBackSide({0, 0}), 0);
    EXPECT_EQ(HitState::KnockBackSide({30, 40}), 1); // 0.6
    EXPECT_EQ(HitState::KnockBackSide({-40, 30}), -1);
    EXPECT_EQ(HitState::KnockBackSide({10, 40}), 0);
}

class HitAndDeathTest : public HeroWorld {
protected:
    // The offset is taken from where the hero is at the time of the call, so a case that teleports
    // the hero has to do so first.
    engine::GameObject& Opponent(engine::Vector2 offset) {
        engine::GameObject& opponent = world.Create("Opponent");
        const engine::Vector3 at = Position();
        opponent.transform().SetPosition({at.x + offset.x, at.y + offset.y, 0});
        return opponent;
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        HeroWorld::TearDown();
    }
};

struct HitRow {
    const char* name;
    engine::Vector2 opponent;
    bool grounded;
    // Expected right after the hit; for a hero in the air, y is the change from its speed just
    // before.
    engine::Vector2 velocity;
    float facing; // the hero's scale x afterwards; it faced right before
};

const HitRow kHits[] = {
    {"from the right, grounded: away and up", {30, 0}, true, {-60, 100}, 1},
    {"from the left: away, turned to face it", {-30, 0}, true, {60, 100}, -1},
    {"from above: the negated knock-back", {0, 30}, true, {-60, 100}, 1},
    {"from the right in the air: no lift", {30, 0}, false, {-60, 0}, 1},
};

TEST_F(HitAndDeathTest, AHitKnocksTheHeroAwayFromTheOpponent) {
    for (const HitRow& row : kHits) {
        // A fresh scene for each row, as a hero still reeling from the row before would ignore the
        // next hit.
        Load();
        if (!row.grounded) {
            Teleport({0, 150, 0});
            world.Step(4);
        }
        const float vy = Velocity().y;
        agent->GetHit(&Opponent(row.opponent), {60, 100});
        EXPECT_EQ(StateName(), "Hit") << row.name;
        EXPECT_NEAR(Velocity().x, row.velocity.x, 0.5f) << row.name;
        // In the air the hero is already falling, so its earlier speed is taken off: what remains
        // is the lift, expected to be 0.
        EXPECT_NEAR(Velocity().y - (row.grounded ? 0 : vy), row.velocity.y, 0.5f) << row.name;
        EXPECT_EQ(agent->transform().localScale().x, row.facing) << row.name;
    }
}

TEST_F(HitAndDeathTest, AHitIsKnockedBackThenLandsInIdleAndTakesNoSecondHit) {
    agent->GetHit(&Opponent({30, 0}), {60, 100});
    auto* hit = static_cast<HitState*>(Kind(StateType::Hit));
    world.Step(2);
    EXPECT_FALSE(hit->knockBacked);
    // This one comes from the left and would throw the hero to the right, so a speed still below
    // zero shows that it had no effect.
    agent->GetHit(&Opponent({-30, 0}), {60, 100}); // reeling: ignored
    EXPECT_LT(Velocity().x, 0.0f);
    for (int i = 0; i < 120 && In(StateType::Hit); ++i) world.Step();
    EXPECT_EQ(StateName(), "Idle");
}

TEST_F(HitAndDeathTest, DeathSlowsTheGameThenRaisesTheDeathEventAndRestoresTime) {
    int raised = 0;
    engine::GameObject& listenerObject = world.Create("DeathListener");
    // Inactive while it is put together, so that Event and Response are set before the listener
    // becomes active.
    listenerObject.SetActive(false);
    auto* listener = listenerObject.AddComponent<GameEventListener>();
    listener->Event = Data().deathEvent;
    ASSERT_NE(listener->Event, nullptr);
    listener->Response.AddListener(&raised, [&] { ++raised; });
    listenerObject.SetActive(true);

    agent->damageable->SetCurrentHealth(0);
    agent->AgentDied();
    EXPECT_EQ(StateName(), "Die");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    world.Step(10); // the die animation ends
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.65f);
    EXPECT_FALSE(agent->spriteRenderer->enabled());
    // 2 s of game time at 0.65 is about 3.1 s of frames.
    world.StepSeconds(2.9f);
    // 2.9 s of frames are about 1.89 s of game time, short of the 2 s; the next 0.4 s bring it to
    // about 2.15 s.
    EXPECT_EQ(raised, 0);
    world.StepSeconds(0.4f);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    agent->GetHit(&Opponent({30, 0}), {60, 100});
    EXPECT_EQ(StateName(), "Die");
}

TEST(HeroDeathInALevelTest, TheDeathEventRestartsTheLevel) {
    engine::testing::Harness world{CoreWorld()};
    ASSERT_EQ(world.LoadScene(2), "");
    world.Step(30);
    auto* agent = world.runtime().FindObjectOfType<Agent>();
    ASSERT_NE(agent, nullptr);
    const float startX = agent->transform().position().x;
    // Far from the start, so that finding a hero at startX afterwards can only come from the
    // restart.
    agent->transform().SetPosition({startX + 500, 140, 0});
    agent->damageable->SetCurrentHealth(0);
    agent->AgentDied();
    world.StepSeconds(5.0f);
    // The level again from its start, with a new hero.
    EXPECT_EQ(world.runtime().scenes.active().name(), "Level2");
    // The restart replaces the hero, so the old pointer must not be used after it.
    agent = world.runtime().FindObjectOfType<Agent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_NEAR(agent->transform().position().x, startX, 1.0f);
    EXPECT_FALSE(agent->AgentIsDead());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}
} // namespace
