/*
 * Drives an enemy brain frame by frame and checks the order in which actions and decisions run,
 * and how pausing, resuming, scripted sequences, idling and death change that. The tests build
 * states through BrainBuilder, put one in CurrentState by hand and call world.Step, which gives
 * the brain one tick per frame. Logging actions and event listeners write into a log or a counter,
 * and the checks read those. Calls such as Attack or ToggleBrain are made directly on the brain
 * between steps.
 */
#include "enemies/body/Enemy.h"
#include "tests/enemies/EnemyWorld.h"

#include <gtest/gtest.h>

namespace {
using Log = std::vector<std::string>;

struct BrainWalkTest : ::testing::Test {
    engine::testing::Harness world{EnemyWorldOptions()};
    GameLogicSingletonComponent* registry = world.Create("Registry").AddComponent<GameLogicSingletonComponent>();
    BrainBuilder enemy{world, "Enemy"};
    Log log;

    // The action keeps a pointer to the fixture's log, so labels from several states land in one
    // list in the order they ran. It is returned so that a test can hang further work on it, as
    // the pausing test does.
    LoggingAction& Logging(AIState& state, const std::string& label) {
        auto& action = enemy.Action<LoggingAction>(state);
        action.log = &log;
        action.label = label;
        return action;
    }
};

TEST_F(BrainWalkTest, EveryActionRunsEachTickInListOrder) {
    AIState& idle = enemy.State("Idle");
    Logging(idle, "a");
    Logging(idle, "b");
    enemy.brain->CurrentState = &idle;
    world.Step(3);
    EXPECT_EQ(log, (Log{"a", "b", "a", "b", "a", "b"}));
}

// Transitions are walked in order; their decisions are a short-circuit AND; an empty picked
// result lets the walk go on; the first transition with a result wins; the new state's actions
// run from the next tick.
struct WalkCase {
    const char* name;
    // One entry per decision, holding the answer it gives; an empty list makes a transition
    // without decisions.
    std::vector<bool> first, second;
    Log expectedLog;
    const char* expectedState;
};
// googletest finds this overload by argument-dependent lookup and prints the case name on failure
// instead of the raw bytes of the struct.
void PrintTo(const WalkCase& c, std::ostream* out) { *out << c.name; }

class TransitionWalk : public BrainWalkTest, public ::testing::WithParamInterface<WalkCase> {};

// Both transitions have no negative result, so a false one hands the walk on. For {true, false,
// true} followed by {true}, T1.0 answers true and T1.1 false, T1.2 is not asked, and T2.0 then
// moves the brain to Second.
TEST_P(TransitionWalk, PicksTheFirstTransitionWithAResult) {
    const WalkCase& c = GetParam();
    AIState& from = enemy.State("From");
    AIState& onTrue = enemy.State("OnTrue");
    AIState& second = enemy.State("Second");
    Logging(from, "act");
    Logging(onTrue, "true-act");
    Logging(second, "second-act");
    enemy.Transition(from, c.first, &onTrue, nullptr, &log, "T1");
    enemy.Transition(from, c.second, &second, nullptr, &log, "T2");
    enemy.brain->CurrentState = &from;
    // A single step, so a "true-act" or "second-act" in the log would mean that the new state had
    // already run in the tick that chose it.
    world.Step();
    EXPECT_EQ(log, c.expectedLog) << c.name;
    EXPECT_EQ(enemy.brain->CurrentState->gameObject().name(), std::string("Enemy/") + c.expectedState) << c.name;
}

// The name generator uses the index because test names may not hold the spaces and punctuation of
// the case names.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransitionWalk,
    ::testing::Values(WalkCase{"all true fires the first", {true, true}, {true}, {"act", "T1.0", "T1.1"}, "OnTrue"},
                      WalkCase{"a false stops the AND; empty negative result walks on",
                               {true, false, true},
                               {true},
                               {"act", "T1.0", "T1.1", "T2.0"},
                               "Second"},
                      WalkCase{"a transition without decisions is false", {}, {true}, {"act", "T2.0"}, "Second"},
                      WalkCase{"neither fires: the state stays", {false}, {false}, {"act", "T1.0", "T2.0"}, "From"}),
    [](const auto& param) { return std::to_string(param.index); });

TEST_F(BrainWalkTest, APausingActionStopsTheStateUntilAResume) {
    AIState& attack = enemy.State("Attack");
    // The second argument asks the brain to pause. The first tick therefore raises the event once
    // and the other three add nothing; after the resume one more tick runs the action again, which
    // makes two.
    Logging(attack, "a").also = [&] { enemy.brain->Attack(nullptr, true); };
    enemy.brain->CurrentState = &attack;
    int attacks = 0;
    enemy.brain->OnAttackEvent.AddListener(this, [&](engine::Transform*) { ++attacks; });
    world.Step(4);
    EXPECT_EQ(attacks, 1);
    EXPECT_TRUE(enemy.brain->PauseAIBrain());
    enemy.brain->ResumeAIBrain();
    world.Step(1);
    EXPECT_EQ(attacks, 2);
}

TEST_F(BrainWalkTest, TheDelayedResumeCountsWhilePausedAndEvenWhenDead) {
    for (bool dead : {false, true}) {
        BrainBuilder other{world, dead ? "Dead" : "Paused"};
        AIState& idle = other.State("Idle");
        other.brain->CurrentState = &idle;
        other.brain->AIDelayTime = 0.1f; // six frames of 1/60 s reach it; the seventh passes it
        // Leaves the brain paused, as the check after six steps confirms. This comes before
        // EnemyDied because a dead brain takes no pause request.
        other.brain->SwitchToGameOverState(0);
        if (dead) other.brain->EnemyDied();
        Log ends;
        other.brain->OnAttackEndEvent.AddListener(this, [&] { ends.push_back("attack-end"); });
        other.brain->OnDashEndEvent.AddListener(this, [&] { ends.push_back("dash-end"); });
        other.brain->ResumeAIAfterDelay();
        world.Step(6);
        EXPECT_TRUE(ends.empty()) << dead;
        EXPECT_TRUE(other.brain->PauseAIBrain());
        world.Step(1);
        EXPECT_EQ(ends, (Log{"attack-end", "dash-end"})) << dead;
        EXPECT_FALSE(other.brain->PauseAIBrain());
        world.Step(10);
        EXPECT_EQ(ends.size(), 2u) << "fires once";
    }
}

TEST_F(BrainWalkTest, ASequenceRunsItsStateOnceAtOnceThenReturns) {
    AIState& patrol = enemy.State("Patrol");
    AIState& scripted = enemy.State("Scripted");
    Logging(patrol, "patrol");
    Logging(scripted, "scripted");
    enemy.brain->CurrentState = &patrol;
    enemy.brain->GameSequenceState = &scripted;
    world.Step();
    // Runs the scripted state's actions inside this call, without a step, and then leaves the
    // brain paused.
    enemy.brain->ToggleAIObjectOnGameSequence(true);
    EXPECT_EQ(log, (Log{"patrol", "scripted"}));
    world.Step(3);
    EXPECT_EQ(log.size(), 2u) << "paused during the sequence";
    enemy.brain->ToggleAIObjectOnGameSequence(false);
    EXPECT_EQ(enemy.brain->CurrentState.Get(), &patrol);
    world.Step();
    EXPECT_EQ(log.back(), "patrol");
}

TEST_F(BrainWalkTest, ToggleBrainIdlesAndReturnsToThePreviousOrTheDefaultState) {
    AIState& patrol = enemy.State("Patrol");
    AIState& home = enemy.State("Home");
    enemy.brain->DefaultState = &home;
    enemy.brain->ToggleBrain(false);
    EXPECT_EQ(enemy.brain->CurrentState.Get(), &home) << "no earlier toggle: the default state";

    enemy.brain->CurrentState = &patrol;
    int idles = 0;
    enemy.brain->OnIdleEvent.AddListener(this, [&] { ++idles; });
    // Idling empties CurrentState, and the brain remembers Patrol so that the next
    // ToggleBrain(false) prefers it to the default state.
    enemy.brain->ToggleBrain(true);
    EXPECT_EQ(enemy.brain->CurrentState.Get(), nullptr);
    EXPECT_EQ(idles, 1);
    enemy.brain->ToggleBrain(false);
    EXPECT_EQ(enemy.brain->CurrentState.Get(), &patrol);
}

TEST_F(BrainWalkTest, DeadIsFinalRequestsInvokeNothing) {
    AIState& patrol = enemy.State("Patrol");
    Logging(patrol, "patrol");
    enemy.brain->CurrentState = &patrol;
    int events = 0;
    enemy.brain->OnMovementEvent.AddListener(this, [&](engine::Vector2) { ++events; });
    enemy.brain->OnAttackEvent.AddListener(this, [&](engine::Transform*) { ++events; });
    enemy.brain->OnPatrolEvent.AddListener(this, [&] { ++events; });
    enemy.brain->OnGuardEvent.AddListener(this, [&] { ++events; });
    enemy.brain->EnemyDied();
    EXPECT_EQ(enemy.brain->CurrentState.Get(), nullptr);
    enemy.brain->Move({1, 0}, {});
    enemy.brain->Attack(nullptr, false);
    enemy.brain->Patrol();
    enemy.brain->Guard(true);
    world.Step(3);
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(enemy.brain->PauseAIBrain()) << "a dead brain takes no pause request either";
}

TEST_F(BrainWalkTest, WithoutATargetTheBrainSendsAZeroMovementAndStillRunsItsState) {
    AIState& idle = enemy.State("Idle");
    Logging(idle, "idle");
    enemy.brain->CurrentState = &idle;
    std::vector<engine::Vector2> moves;
    enemy.brain->OnMovementEvent.AddListener(this, [&](engine::Vector2 v) { moves.push_back(v); });
    world.Step(2);
    EXPECT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].x, 0.0f);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(BrainWalkTest, EnemiesUnderOneContainerKeepTheirOwnBlackboards) {
    engine::GameObject& group = world.Create("Group");
    BrainBuilder a{world, "A", &group.transform()};
    BrainBuilder b{world, "B", &group.transform()};
    AIState& stateB = b.State("S");
    auto& action = b.Action<LoggingAction>(stateB);
    // A came first under the shared parent, so a lookup that started from Group could find A's
    // components instead of B's.
    EXPECT_EQ(action.enemyBrain.Get(), b.brain);
    EXPECT_EQ(action.aiActionData.Get(), b.root.GetComponent<AIActionData>());
    EXPECT_EQ(stateB.enemyBrain.Get(), b.brain);
    EXPECT_NE(a.brain, b.brain);
}

TEST_F(BrainWalkTest, ABrainOfADeadBodyOrOnEasyWithDisableOnEasyModeSwitchesItsObjectOff) {
    auto* easy = world.runtime().assets.Load<StringVariable>("values/options/GameDifficulty.json");
    ASSERT_NE(easy, nullptr);
    std::string before = easy->Value;
    easy->Value = "easy";
    for (int kind = 0; kind < 2; ++kind) {
        engine::GameObject& root = world.Create(kind == 0 ? "DeadBody" : "EasyOnly");
        // Stays off until its fields are filled, because the brain judges them when the object is
        // switched on.
        root.SetActive(false);
        auto* body = root.AddComponent<Enemy>();
        auto* brain = root.AddComponent<EnemyAIBrain>();
        brain->Enemy = body;
        if (kind == 0) body->dead = true;
        // With kind 0 the difficulty is easy as well, but this flag is off, so the dead body alone
        // can account for the switch-off.
        brain->DisableOnEasyMode = kind == 1;
        brain->DifficultySetting.Variable = easy;
        std::size_t ticking = registry->Count();
        root.SetActive(true);
        EXPECT_FALSE(root.activeSelf()) << kind;
        world.Step();
        EXPECT_EQ(registry->Count(), ticking) << kind;
    }
    easy->Value = before;
}
} // namespace
