/*
 * Takes the demon through its three attack phases in a harness world, checking states,
 * destinations, teleports and the order of events. The tests stand in for the animations: they
 * report the ends of explosions and attacks themselves and step the world through the waits
 * between. Losing the shield leads to phase 2 and a report of half health to phase 3, each after a
 * 3 s wait. Sides are picked by random coins, which the tests seed just before they are drawn.
 */
#include "enemies/bosses/Boss3Controller.h"
#include "core/data/EnemyDataSO.h"
#include "core/values/StringVariable.h"
#include "tests/enemies/bosses/BossWorld.h"
#include "world/props/AnimationRelays.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ThirdBoss : ::testing::Test {
    engine::testing::Harness world{EnemyWorldOptions()};
    engine::GameObject& body = world.Create("Demon");
    // Added in the constructor, once the shield and the two explosions have been set up and
    // switched off.
    Boss3Controller* boss = nullptr;
    engine::GameObject& shield = world.Create("Shield");
    engine::GameObject& trail = world.Create("Trail");
    engine::GameObject& vanishStart = world.Create("VanishStart");
    engine::GameObject& vanishEnd = world.Create("VanishEnd");
    engine::Transform* left = bosstest::Point(world, "Left", {-100, 0, 0});
    engine::Transform* right = bosstest::Point(world, "Right", {100, 0, 0});
    engine::Transform* center = bosstest::Point(world, "Center", {0, 0, 0});
    engine::Transform* leftMiddle = bosstest::Point(world, "LeftMiddle", {-60, 40, 0});
    engine::Transform* rightMiddle = bosstest::Point(world, "RightMiddle", {60, 40, 0});
    std::vector<std::string> events;

    ThirdBoss() {
        body.transform().SetPosition({0, 30, 0});
        // Switched off here so that the first test can tell that the boss itself raises it.
        shield.SetActive(false);
        vanishStart.AddComponent<VanishExplosion>();
        vanishEnd.AddComponent<VanishExplosion>();
        vanishStart.SetActive(false);
        vanishEnd.SetActive(false);
        boss = body.AddComponent<Boss3Controller>();
        boss->bossData = world.runtime().assets.Create<EnemyDataSO>("DemonData");
        // An odd maximum shows the rounding of the half, and the easy value differs enough to show
        // which one was used: 25 gives 12, 10 would give 5.
        boss->bossData->MaxHealth = 25;
        boss->bossData->MaxHealthEasyMode = 10;
        boss->moveSpeed = 200;
        boss->leftPoint = left;
        boss->rightPoint = right;
        boss->centerPoint = center;
        boss->leftPointMiddle = leftMiddle;
        boss->rightPointMiddle = rightMiddle;
        boss->shield = &shield;
        boss->trailEffectAngrySide = &trail.transform();
        boss->vanishExplosionStart = &vanishStart;
        boss->vanishExplosionEnd = &vanishEnd;
        // Only the first entry spells out the pair, and the others take its type. All the
        // listeners write to one list, so it also keeps the order of events raised in the same
        // frame.
        for (auto [event, name] : {std::pair{&boss->OnMoveAttackEvent, "sweep"},
                                   {&boss->OnMoveAttackEndEvent, "sweep end"},
                                   {&boss->OnGroundAttackEvent, "ground"},
                                   {&boss->OnTargetedAttackEvent, "targeted"},
                                   {&boss->OnTargetedAttackExitEvent, "targeted exit"},
                                   {&boss->OnPhaseChangedEvent, "phase"},
                                   {&boss->OnShieldDestroyedEvent, "shield"}})
            event->AddListener(this, [this, n = std::string(name)] { events.push_back(n); });
        world.Step();
    }
    // The default outlasts the boss's 2 s waits. From the start, the 30 units down take 0.15 s and
    // the wait ends at 2.15 s, so at 2.5 s the boss is already on its way to a side.
    void Settle(float seconds = 2.5f) { world.StepSeconds(seconds); }
    // Ends the two explosions in turn: the end of the first must switch on the second, and the end
    // of the second lets the boss reappear in its queued state. A failed ASSERT leaves only this
    // helper, and the calling test runs on.
    void FinishVanish() {
        ASSERT_TRUE(vanishStart.activeSelf());
        vanishStart.GetComponent<VanishExplosion>()->OnAnimationEnd();
        ASSERT_TRUE(vanishEnd.activeSelf());
        vanishEnd.GetComponent<VanishExplosion>()->OnAnimationEnd();
    }
    // Phase 1 until the shield breaks, then the rage, to the start of phase 2 on the right.
    void BreakTheShield() {
        // The order matters: the break pauses the machine, and only the explosion's end starts the
        // 3 s wait that leads to the vanish. The coin is seeded last, right before the
        // reappearance that uses it; 0 stands for the right side.
        boss->StartStateMachine();
        Settle();
        boss->TrackEnemyShieldHealth(0);
        boss->ShieldExplosionEnd();
        world.StepSeconds(3.1f);
        bosstest::SeedCoins({0});
        FinishVanish();
    }
};

TEST_F(ThirdBoss, StartsWithItsShieldUpAndThePhaseThreeMarkAtHalfHealth) {
    EXPECT_TRUE(shield.activeSelf());
    EXPECT_EQ(boss->stateMachineStatus, StateMachineStatus::playing);
    EXPECT_EQ(boss->attackPhase, DemonBossAttackPhase::phase1);
    EXPECT_EQ(boss->destination(), center);
    EXPECT_EQ(boss->phase2ExitHealth(), 12) << "25 / 2, whole";
}

// Phase 1 at 200 units a second from just above the centre: each row is the game time, then the
// state, the destination and the events raised since the row before.
TEST_F(ThirdBoss, PhaseOneSweepsBetweenTheSidesAndSlamsTheCentre) {
    // A coin of -1 sends the boss to the left point first, so the sweep goes right.
    bosstest::SeedCoins({-1});
    const struct {
        float at;
        DemonBossStates state;
        engine::Transform* to;
        std::vector<std::string> raised;
    } walk[] = {
        {0.1f, DemonBossStates::introStart, center, {}},                 // laughs, down to the centre
        {2.4f, DemonBossStates::horizontalAttackStart, left, {}},        // 2 s, then the coin's side
        {3.0f, DemonBossStates::horizontalAttack, right, {"sweep"}},     // there: sweep across
        {5.0f, DemonBossStates::horizontalAttack, right, {"sweep end"}}, // across: 2 s
        {6.0f, DemonBossStates::centerAttackStart, center, {}},
        {6.5f, DemonBossStates::centerAttack, center, {"ground"}},
    };
    const float start = engine::Time::time();
    boss->StartStateMachine();
    for (const auto& row : walk) {
        // Steps to a time counted from the start, not by a fixed amount per row, so frame rounding
        // doesn't add up. By distance the boss reaches the centre at 0.15 s, the left at 2.65 s,
        // the right at 3.65 s and the centre again at 6.15 s, which puts each row clear of a
        // change.
        world.StepSeconds(row.at - (engine::Time::time() - start));
        EXPECT_EQ(boss->currentState, row.state) << row.at;
        EXPECT_EQ(boss->destination(), row.to) << row.at;
        EXPECT_EQ(events, row.raised) << row.at;
        events.clear();
    }
    // No animation reports the slam's end here, so the test does. The 2 s wait after it leads back
    // to a sweep, and the check falls before the 0.5 s flight to a side is over.
    boss->OnGroundAttackEnded();
    world.StepSeconds(2.05f);
    EXPECT_EQ(boss->currentState, DemonBossStates::horizontalAttackStart);
}

// Paused: the rage after the shield breaks, the 3 s before phase 3, and after KillStateMachine.
TEST_F(ThirdBoss, EveryStateChangeIsSwallowedWhilePaused) {
    boss->StartStateMachine();
    Settle();
    boss->TrackEnemyShieldHealth(0);
    EXPECT_EQ(boss->currentState, DemonBossStates::shieldDestroyed);
    EXPECT_EQ(boss->stateMachineStatus, StateMachineStatus::paused);
    EXPECT_EQ(events, (std::vector<std::string>{"phase", "shield"}));
    // Both this report and the restart below would move an unpaused machine on; 5 s is long enough
    // for any of its 2 s waits to show.
    boss->OnGroundAttackEnded(); // a ground attack's end during the rage
    boss->StartStateMachine();
    Settle(5.0f);
    EXPECT_EQ(boss->currentState, DemonBossStates::shieldDestroyed) << "the rage holds";

    boss->ShieldExplosionEnd();
    // 2.9 s and then 0.2 s put the change between 2.9 and 3.1 s after the explosion's end.
    world.StepSeconds(2.9f);
    EXPECT_EQ(boss->currentState, DemonBossStates::shieldDestroyed);
    world.StepSeconds(0.2f);
    EXPECT_EQ(boss->attackPhase, DemonBossAttackPhase::phase2);
    EXPECT_EQ(boss->currentState, DemonBossStates::startVanishTransition);
    EXPECT_EQ(boss->queuedState, DemonBossStates::horizontalAttackStart);

    // Killed in the middle of a vanish: the first explosion still ends, but it must no longer
    // switch on the second or bring the boss back.
    boss->KillStateMachine();
    vanishStart.GetComponent<VanishExplosion>()->OnAnimationEnd();
    EXPECT_FALSE(vanishEnd.activeSelf());
    EXPECT_EQ(boss->currentState, DemonBossStates::startVanishTransition) << "frozen";
}

TEST_F(ThirdBoss, PhaseTwoTeleportsAndItsStartsBecomeTheAttacksAtOnce) {
    BreakTheShield();
    EXPECT_EQ(boss->currentState, DemonBossStates::horizontalAttack) << "the start became the sweep";
    EXPECT_EQ(boss->destination(), left) << "reappeared on the right by the coin, sweeping left";
    // Compared exactly, since a teleport puts the boss on the point itself, while a flight may
    // stop within a radius of it.
    EXPECT_EQ(body.transform().position(), right->position());
    Settle(3.2f); // 1 s across, then 2 s
    EXPECT_EQ(boss->currentState, DemonBossStates::startVanishTransition);
    EXPECT_EQ(boss->queuedState, DemonBossStates::centerAttackStart);
    FinishVanish();
    EXPECT_EQ(boss->currentState, DemonBossStates::centerAttack) << "the start became the ground attack";
    EXPECT_EQ(body.transform().position(), center->position());
    EXPECT_FALSE(boss->moving());
}

TEST_F(ThirdBoss, HalfHealthEndsPhaseTwoOnlyInPhaseTwoAndOnlyWhenReported) {
    // The rows run in order on one boss. A health of 5 is below the mark of 12 but comes in phase
    // 1, 13 is one above the mark, and 12 shows that the mark itself counts.
    const struct {
        bool brokenShield;
        int health;
        bool phaseThree;
    } cases[] = {{false, 5, false}, {true, 13, false}, {true, 12, true}};
    for (const auto& c : cases) {
        ThirdBoss* fresh = this;
        // Runs for the second row only: by the third the boss is already in phase 2.
        if (c.brokenShield && fresh->boss->attackPhase == DemonBossAttackPhase::phase1) BreakTheShield();
        boss->TrackEnemyHealth(c.health);
        EXPECT_EQ(boss->currentState == DemonBossStates::phase2exitStart, c.phaseThree) << c.health;
        EXPECT_NE(boss->attackPhase, DemonBossAttackPhase::phase3) << "not before the 3 s";
    }
    // Drops the events of the shield break, so the exact comparison below sees just the one phase
    // change.
    events.clear();
    world.StepSeconds(3.1f);
    EXPECT_EQ(boss->attackPhase, DemonBossAttackPhase::phase3);
    EXPECT_EQ(events, std::vector<std::string>{"phase"});
    EXPECT_EQ(boss->queuedState, DemonBossStates::targetedAttack);
}

TEST_F(ThirdBoss, PhaseThreeAlternatesTargetedShotsFromTheMiddlePointsWithCentreSlams) {
    BreakTheShield();
    // Exactly the mark, which is enough; the wait that follows leaves the boss vanishing with the
    // targeted attack queued, ready for the loop's first FinishVanish.
    boss->TrackEnemyHealth(12);
    world.StepSeconds(3.1f);
    const struct {
        int coin;
        engine::Transform* at;
        float facing;
    } sides[] = {{-1, leftMiddle, -1}, {0, rightMiddle, 1}};
    for (const auto& side : sides) {
        events.clear();
        // Seeded again for each side, because the coin is drawn as the boss reappears and picks
        // the middle point.
        bosstest::SeedCoins({side.coin});
        FinishVanish();
        EXPECT_EQ(boss->currentState, DemonBossStates::targetedAttack);
        EXPECT_EQ(body.transform().position(), side.at->position());
        EXPECT_EQ(body.transform().localScale().x, side.facing);
        // The trail is mirrored against the body: -1 on the boss gives 1 on the trail.
        EXPECT_EQ(trail.transform().localScale().x, -side.facing);
        EXPECT_EQ(events, std::vector<std::string>{"targeted"});
        boss->OnTargetedAttackEnded();
        Settle();
        EXPECT_EQ(boss->currentState, DemonBossStates::startVanishTransition);
        EXPECT_EQ(events.back(), "targeted exit");
        FinishVanish();
        EXPECT_EQ(boss->currentState, DemonBossStates::centerAttack);
        // On the first pass this shows the facing being put back, as the left middle point had
        // turned it to -1.
        EXPECT_EQ(body.transform().localScale().x, 1.0f);
        boss->OnGroundAttackEnded();
        Settle();
        // The row ends in the middle of a vanish, which the next row finishes with its own coin.
        EXPECT_EQ(boss->queuedState, DemonBossStates::targetedAttack);
    }
}

} // namespace
