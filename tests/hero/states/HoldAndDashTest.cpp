/*
 * Each case puts the hero at a known spot of the movement scene, starts a move by key, by input
 * call or by a direct transition, and steps the world until the expected state comes or the frames
 * run out. Besides the state, the cases check what a move must hand back when it ends, above all
 * the gravity scale. The dash values and the time scale outlast a scene, so the fixture saves or
 * resets them around each case. Several cases reload the scene per row to start from a new hero.
 */
#include "core/data/AgentDataSO.h"
#include "core/values/BoolVariable.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "hero/detectors/ClimbDetector.h"
#include "hero/health/Damageable.h"
#include "hero/input/AgentInput.h"
#include "hero/states/AgentAutoRun.h"
#include "hero/states/DashState.h"
#include "hero/states/HangingAttackState.h"
#include "tests/hero/HeroWorld.h"

#include <cmath>

namespace {
// Ladder, ledge, dash and the level-end run in the movement test scene.
class HoldAndDashTest : public HeroWorld {
protected:
    // Loads the movement scene in place of the base set-up. The dash is switched on for every
    // case, and the value found before is kept so that TearDown can put it back.
    void SetUp() override {
        Load("../tests/hero/data/Moves.scene.json");
        _dashOwned = Data().dashAbility->Value;
        _dashDistance = Data().dashDistance;
        Data().dashAbility->Value = true;
    }
    void TearDown() override {
        Data().dashAbility->Value = _dashOwned;
        Data().dashDistance = _dashDistance;
        engine::Time::SetTimeScale(1.0f);
        HeroWorld::TearDown();
    }
    // The state is tested before each step, so a hero already in it takes no step at all, and the
    // result also counts a state reached on the last step.
    bool StepUntil(StateType type, int frames) {
        for (int i = 0; i < frames && !In(type); ++i) world.Step();
        return In(type);
    }
    // Looked up at each call rather than kept, so that it follows the hero through the reloads
    // inside the tests.
    DashState& Dash() { return *static_cast<DashState*>(Kind(StateType::Dash)); }

    bool _dashOwned = false;
    float _dashDistance = 0.0f;
};

struct DashRow {
    DashType type;
    float timeScale;
    // Serves as the hero's scale x and as the sign of the distance: from x = 0 a dash with -1 must
    // end at -80.
    float facing;
};

const DashRow kDashes[] = {
    {DashType::Kinetic, 1.0f, 1},
    {DashType::Smooth, 1.0f, 1},
    {DashType::Kinetic, 0.65f, -1},
    {DashType::Smooth, 0.65f, -1},
};

// The rows at time scale 0.65 show that slowed time may stretch the dash but must not change its
// length.
TEST_F(HoldAndDashTest, ADashEndsItsDistanceAheadAtTheSameHeightInEveryStyle) {
    for (const DashRow& row : kDashes) {
        Load("../tests/hero/data/Moves.scene.json");
        Teleport({0, 40, 0});
        world.Step(); // in the air: the dash holds the height
        // No direction key is held, so the facing alone decides which way the dash goes.
        engine::Vector3 scale = agent->transform().localScale();
        scale.x = row.facing;
        agent->transform().SetLocalScale(scale);
        Dash().dashType = row.type;
        engine::Time::SetTimeScale(row.timeScale);
        const engine::Vector3 start = Position();
        agent->agentInput->OnDashPress();
        ASSERT_EQ(StateName(), "Dash");
        float lowest = start.y;
        for (int i = 0; i < 300 && In(StateType::Dash); ++i) {
            world.Step();
            // Sampled only while the dash lasts: once it is over gravity pulls the hero down
            // again, and that drop is not part of the dash.
            if (In(StateType::Dash)) lowest = std::min(lowest, Position().y);
        }
        EXPECT_NE(StateName(), "Dash");
        EXPECT_NEAR(Position().x, start.x + 80.0f * row.facing, 0.2f) << static_cast<int>(row.type);
        EXPECT_NEAR(lowest, start.y, 0.5f);
        // However the dash moved the hero, it must leave the body with its normal gravity and a
        // solid collider.
        EXPECT_EQ(agent->rb2d->gravityScale(), Data().playerGravity);
        EXPECT_FALSE(agent->capsuleCollider->isTrigger());
        engine::Time::SetTimeScale(1.0f);
    }
}

// The hero is invincible only while it dashes, and the next dash waits for the dash delay.
TEST_F(HoldAndDashTest, ADashEndsItsInvincibilityAndTheNextWaitsForTheDelay) {
    const float delay = Data().dashDelayTime;
    Data().dashDelayTime = 0.5f;
    agent->agentInput->OnDashPress();
    ASSERT_EQ(StateName(), "Dash");
    world.Step();
    EXPECT_TRUE(agent->damageable->IsInvincible());
    ASSERT_TRUE(StepUntil(StateType::Idle, 120)) << StateName();
    EXPECT_FALSE(agent->damageable->IsInvincible());
    struct Row {
        float after; // seconds since the dash ended
        bool dashes;
    };
    float waited = 0.0f;
    for (const Row& row : {Row{0.0f, false}, Row{0.4f, false}, Row{0.6f, true}}) {
        // The rows count from the end of the dash, so only the difference is stepped: 0.4 s, then
        // 0.2 s. With a delay of 0.5 s the presses at 0 and 0.4 are refused and the one at 0.6 is
        // taken. A refused press must not restart the wait, or the last row would fail.
        world.StepSeconds(row.after - waited);
        waited = row.after;
        agent->agentInput->OnDashPress();
        EXPECT_EQ(In(StateType::Dash), row.dashes) << row.after << " s after";
    }
    Data().dashDelayTime = delay;
}

TEST_F(HoldAndDashTest, ASmoothDashOfNoLengthEndsWhereItStarted) {
    // Progress measured as a share of the distance would divide by zero here, and a NaN would then
    // spread into the position; hence the separate check below.
    Data().dashDistance = 0.0f;
    Dash().dashType = DashType::Smooth;
    const engine::Vector3 start = Position();
    agent->agentInput->OnDashPress();
    world.Step(30);
    EXPECT_FALSE(std::isnan(Position().x));
    EXPECT_NEAR(Position().x, start.x, 0.01f);
    EXPECT_NE(StateName(), "Dash");
}

TEST_F(HoldAndDashTest, ADashTowardsAWallIsRefusedAndKeepsGravity) {
    Teleport({-135, 14, 0});
    engine::Vector3 scale = agent->transform().localScale();
    scale.x = -1;
    agent->transform().SetLocalScale(scale);
    world.Step(3);
    agent->TransitionToState(Kind(StateType::Dash)); // past the gate: the state itself refuses
    EXPECT_NE(StateName(), "Dash");
    // A state that switched gravity off before refusing would leave the hero floating, so the
    // scale is read again after a few steps.
    world.Step(3);
    EXPECT_EQ(agent->rb2d->gravityScale(), Data().playerGravity);
}

TEST_F(HoldAndDashTest, TheHeroClimbsTheLadderBothWaysAtTheClimbSpeed) {
    // Walked into: the ladder's area is a trigger, met by a moving body.
    Teleport({240, 14, 0});
    Key("d", true);
    // Stops just short of the ladder's x of 300, or after 120 frames if the hero gets stuck.
    for (int i = 0; i < 120 && Position().x < 298.0f; ++i) world.Step();
    Key("d", false);
    world.Step(5);
    ASSERT_TRUE(agent->climbDetector->CanClimb());
    Key("w", true);
    ASSERT_TRUE(StepUntil(StateType::Climb, 5)) << StateName();
    world.Step(10);
    EXPECT_NEAR(Velocity().y, 50.0f, 0.5f);
    Key("w", false);
    world.Step(2);
    // Still on the ladder with gravity off.
    const float held = Position().y;
    world.Step(10);
    EXPECT_EQ(StateName(), "Climb");
    EXPECT_NEAR(Position().y, held, 0.2f);
    // Down is pressed from the held position, so the climb turns round without leaving the state
    // in between.
    Key("s", true);
    world.Step(10);
    EXPECT_NEAR(Velocity().y, -50.0f, 0.5f);
    for (int i = 0; i < 120 && In(StateType::Climb); ++i) world.Step();
    // Off at the bottom; the held down key then crouches.
    EXPECT_EQ(StateName(), "Crouch");
    EXPECT_NEAR(Position().y, 14.0f, 1.0f);
    Key("s", false);
    EXPECT_EQ(agent->rb2d->gravityScale(), Data().playerGravity);
}

// Running with a direction held, W still takes the ladder.
TEST_F(HoldAndDashTest, UpStartsAClimbWhileADirectionIsHeld) {
    Teleport({240, 14, 0});
    Key("d", true);
    for (int i = 0; i < 120 && Position().x < 296.0f; ++i) world.Step();
    // The direction key stays down here, unlike in the case above, so the climb has to start from
    // a running hero.
    ASSERT_EQ(StateName(), "Move");
    ASSERT_TRUE(agent->climbDetector->CanClimb());
    Key("w", true);
    EXPECT_TRUE(StepUntil(StateType::Climb, 5)) << StateName();
    Key("w", false);
    Key("d", false);
    world.Step();
}

// An idle hero rests on a kinematic, sleeping body: the ladder's trigger still meets it, whether
// the hero is put onto the ladder or the ladder appears around the hero.
TEST_F(HoldAndDashTest, AnIdleHeroSeesALadderItIsPutOnOrThatAppearsAroundIt) {
    for (const bool ladderAppears : {false, true}) {
        Load("../tests/hero/data/Moves.scene.json");
        engine::GameObject* ladder = world.Find("Ladder");
        ASSERT_NE(ladder, nullptr);
        // In one row the ladder is hidden, the hero falls asleep on its spot and the ladder then
        // appears; in the other the hero falls asleep elsewhere and is moved onto it.
        if (ladderAppears) {
            ladder->SetActive(false);
            Teleport({300, 14, 0});
        }
        world.Step(60); // long enough at rest for the body to fall asleep
        ASSERT_EQ(StateName(), "Idle");
        EXPECT_TRUE(agent->rb2d->IsSleeping()) << ladderAppears;
        if (ladderAppears)
            ladder->SetActive(true);
        else
            Teleport({300, 14, 0});
        world.Step(2);
        EXPECT_TRUE(agent->climbDetector->CanClimb()) << ladderAppears;
    }
}

TEST_F(HoldAndDashTest, TheHeroHangsFromTheLedgeAnchorAndJumpsOffWithoutCatchingItAgainAtOnce) {
    Teleport({604, 66, 0});
    ASSERT_TRUE(StepUntil(StateType::Hanging, 10)) << StateName();
    world.Step(5);
    // Put at y 66, the hero is drawn to 62 and held there without gravity, which is why the
    // tolerance is so small.
    EXPECT_NEAR(Position().x, 604.0f, 0.01f);
    EXPECT_NEAR(Position().y, 62.0f, 0.01f);
    EXPECT_EQ(agent->rb2d->gravityScale(), 0.0f);
    Tap("space");
    EXPECT_EQ(StateName(), "Jump");
    EXPECT_EQ(agent->rb2d->gravityScale(), Data().playerGravity);
    // The jump rises back through the anchor: no hang for half a second.
    for (int i = 0; i < 25; ++i) {
        world.Step();
        EXPECT_NE(StateName(), "Hanging") << i;
    }
}

TEST_F(HoldAndDashTest, ALedgeThatGoesAwayDropsTheHero) {
    Teleport({604, 66, 0});
    ASSERT_TRUE(StepUntil(StateType::Hanging, 10)) << StateName();
    // No key is pressed: the hanging state has to notice the loss of its anchor by itself.
    world.runtime().Destroy(world.Find("LedgeAnchor"));
    world.Step(3);
    EXPECT_EQ(StateName(), "Fall");
}

// The attack from a ledge strikes once, then hangs again only from a ledge that is still there.
TEST_F(HoldAndDashTest, TheHangingAttackStrikesOnceAndReturnsToTheLedgeOnlyWhileItIsThere) {
    for (const bool ledgeStays : {true, false}) {
        Load("../tests/hero/data/Moves.scene.json");
        Teleport({604, 66, 0});
        ASSERT_TRUE(StepUntil(StateType::Hanging, 10)) << StateName();
        auto& attack = *Kind(StateType::HangingAttack);
        int strikes = 0;
        static_cast<HangingAttackState&>(attack).VoiceSoundEvent.AddListener(&attack, [&] { ++strikes; });
        agent->agentInput->OnAttackMobile();
        ASSERT_EQ(StateName(), "HangingAttack");
        // Removed during the attack, so the choice between hanging and falling has to be made when
        // the attack ends, not when it starts.
        if (!ledgeStays) world.runtime().Destroy(world.Find("LedgeAnchor"));
        for (int i = 0; i < 120 && In(StateType::HangingAttack); ++i) world.Step();
        EXPECT_EQ(strikes, 1) << ledgeStays;
        EXPECT_EQ(StateName(), ledgeStays ? "Hanging" : "Fall");
        if (ledgeStays) {
            EXPECT_NEAR(Position().y, 62.0f, 0.01f);
        }
        // The listener refers to the local count, which goes out of scope with this round of the
        // loop.
        static_cast<HangingAttackState&>(attack).VoiceSoundEvent.RemoveListener(&attack);
    }
}

TEST_F(HoldAndDashTest, TheLevelEndRunStartsOnLandingAndEndsInTheFinalPose) {
    auto* autoRun = world.runtime().FindObjectOfType<AgentAutoRun>();
    ASSERT_NE(autoRun, nullptr);
    Teleport({0, 80, 0});
    world.Step(3);
    // The request is kept while the hero falls and takes effect when it touches the ground.
    autoRun->AutoRun(true); // in the air: only on landing
    EXPECT_NE(StateName(), "AutoRun");
    ASSERT_TRUE(StepUntil(StateType::AutoRun, 60)) << StateName();
    world.Step(5);
    EXPECT_NEAR(Velocity().x, Data().maxSpeed, 0.5f);
    // From here the given speed replaces the run speed and must hold exactly at each step, with no
    // vertical part, until the run is completed.
    autoRun->EndingAutoRun(80.0f);
    for (int i = 0; i < 5; ++i) {
        world.Step();
        EXPECT_EQ(Velocity().x, 80.0f);
        EXPECT_EQ(Velocity().y, 0.0f);
    }
    autoRun->EndingAutoRunCompleted();
    EXPECT_EQ(StateName(), "Ending");
    world.Step(3);
    EXPECT_EQ(Velocity().x, 0.0f);
    EXPECT_TRUE(agent->rb2d->isKinematic());
}

// The left key would turn the hero and space would make it jump, so an unchanged facing and state
// show that both are ignored. The key is released before the pose ends, so no direction is still
// held when the hero returns to Idle.
TEST_F(HoldAndDashTest, InTheSwitchPoseInputDoesNothing) {
    agent->SetAgentSequenceState(true);
    EXPECT_EQ(StateName(), "SwitchPressed");
    const float facing = agent->transform().localScale().x;
    Key("a", true);
    world.Step(10);
    Tap("space");
    EXPECT_EQ(StateName(), "SwitchPressed");
    EXPECT_EQ(agent->transform().localScale().x, facing);
    Key("a", false);
    agent->SetAgentSequenceState(false);
    EXPECT_EQ(StateName(), "Idle");
}
} // namespace
