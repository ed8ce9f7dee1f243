/*
 * Checks the timing and the ends of the demon's three fireball sequences, without real fireballs.
 * Each fire point is a child object with a counter that logs the time it is switched on and then
 * switches it off again. The fixture wires these points and two end counters to the controller,
 * and the tests start sequences, step time and read the logs. Since no waves fly here, the tests
 * report them through GroundAttackEnded.
 */
#include "enemies/bosses/DemonBossFireballController.h"
#include "tests/enemies/bosses/BossWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Counts the times its object is switched on, as a fire point's emitter would fire.
class ActivationCounter : public engine::Behaviour {
public:
    // Null until Point sets it after AddComponent returns, so being enabled while it is added is
    // not logged.
    std::vector<float>* log = nullptr;
    void OnEnable() override {
        if (log) log->push_back(engine::Time::time());
    }
    // Switches off on its next update, so that the next shot is a fresh activation and OnEnable
    // runs again.
    void Update() override { gameObject().SetActive(false); }
};

struct DemonFire : ::testing::Test {
    engine::testing::Harness world{EnemyWorldOptions()};
    engine::GameObject& body = world.Create("Demon");
    DemonBossFireballController* fire = body.AddComponent<DemonBossFireballController>();
    std::vector<float> forehead, targeted, rapid;
    int groundEnds = 0, targetedEnds = 0;

    engine::GameObject& Point(const char* name, std::vector<float>& log) {
        engine::GameObject& point = world.Create(name);
        point.transform().SetParent(&body.transform());
        point.AddComponent<ActivationCounter>()->log = &log;
        point.SetActive(false);
        return point;
    }
    DemonFire() {
        fire->foreheadFirepoint = &Point("Forehead", forehead);
        fire->foreheadTargetedFirepoint = &Point("Targeted", targeted);
        // Both points write to one log, so each volley of rapid fire adds two entries.
        fire->firePoints = {&Point("A", rapid), &Point("B", rapid)};
        fire->OnGroundAttackEnd.AddListener(this, [this] { ++groundEnds; });
        fire->OnTargetedAttackEnd.AddListener(this, [this] { ++targetedEnds; });
        world.Step();
    }
    // One ground attack: its forehead fireballs, then waves reported until it ends; the reports it took.
    int GroundAttack() {
        // The 3 s cover the longest case, three forehead fireballs at 0, 0.7 and 1.4 s, since
        // waves can't end the attack before the last of them. The limit of 40 stops the loop if
        // the end never comes.
        fire->StartGroundFireballSequence();
        world.StepSeconds(3.0f);
        int before = groundEnds, waves = 0;
        while (groundEnds == before && waves < 40) {
            fire->GroundAttackEnded();
            ++waves;
        }
        return waves;
    }
};

TEST_F(DemonFire, TheTargetedAttackFiresFourShotsHalfASecondApartTheFirstAtOnce) {
    // The shot's scale must be the opposite of the boss's: a boss at 1 fires with -1.
    const struct { float bossScale, shotScale; } facings[] = {{1, -1}, {-1, 1}};
    for (const auto& f : facings) {
        targeted.clear();
        body.transform().SetLocalScale({f.bossScale, 1, 1});
        float start = engine::Time::time();
        fire->StartTargetedAttackSequence();
        EXPECT_EQ(targeted.size(), 1u) << "the first at once";
        // Shots fall at 0, 0.5, 1.0 and 1.5 s, so 2 s would also show a fifth one following too
        // early.
        world.StepSeconds(2.0f);
        ASSERT_EQ(targeted.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(targeted[i] - start, 0.5f * i, 0.02f);
        EXPECT_EQ(fire->foreheadTargetedFirepoint->transform().localScale().x, f.shotScale);
        EXPECT_FALSE(fire->canFire());
    }
    EXPECT_EQ(targetedEnds, 2);
}

// Intended: the wave count starts at 1 and restarts at 0, so the first ground attack ends on its
// 13th wave and every later one on its 14th.
TEST_F(DemonFire, TheFirstGroundAttackEndsOnThe13thWaveThenEveryOneOnThe14th) {
    // All three run on the same controller, because the count left by one attack decides the
    // length of the next.
    EXPECT_EQ(GroundAttack(), 13);
    EXPECT_EQ(GroundAttack(), 14);
    EXPECT_EQ(GroundAttack(), 14);
}

TEST_F(DemonFire, EachPhaseAddsAForeheadFireballToAGroundAttack) {
    for (int phase = 1; phase <= 3; ++phase) {
        forehead.clear();
        EXPECT_EQ(fire->currentPhase(), phase);
        GroundAttack();
        EXPECT_EQ(static_cast<int>(forehead.size()), phase);
        for (std::size_t i = 1; i < forehead.size(); ++i) EXPECT_NEAR(forehead[i] - forehead[i - 1], 0.7f, 0.02f);
        // Called after the checks, so the first attack is measured in phase 1 with one fireball.
        fire->OnAttackPhaseChanged();
    }
}

TEST_F(DemonFire, WavesBeforeTheLastForeheadFireballDoNotEndTheAttack) {
    fire->OnAttackPhaseChanged(); // two forehead fireballs
    fire->StartGroundFireballSequence();
    // Twenty reports are more than the 14 that end an attack, so only the missing fireball can be
    // holding it open.
    for (int wave = 0; wave < 20; ++wave) fire->GroundAttackEnded();
    EXPECT_EQ(groundEnds, 0) << "one fireball of two launched";
    world.StepSeconds(0.8f);
    // The second fireball left at 0.7 s, and now a single report is enough: the earlier twenty
    // were counted.
    fire->GroundAttackEnded();
    EXPECT_EQ(groundEnds, 1);
}

TEST_F(DemonFire, RapidFireRunsUntilStoppedAndOneSequenceRunsAtATime) {
    fire->StartRapidFireballsSequence();
    EXPECT_EQ(rapid.size(), 2u) << "every fire point at once";
    fire->StartTargetedAttackSequence();
    EXPECT_TRUE(targeted.empty()) << "refused while the rapid fire runs";
    // Two more volleys of two have followed the first: 2 + 4 = 6.
    world.StepSeconds(1.05f);
    EXPECT_EQ(rapid.size(), 6u);
    // The stop takes effect at the sequence's next wake, so the test waits before it starts
    // another one.
    fire->StopRapidFireballsSequence();
    world.StepSeconds(1.0f);
    EXPECT_EQ(rapid.size(), 6u) << "the next wake ends it without firing";
    fire->StartTargetedAttackSequence();
    EXPECT_EQ(targeted.size(), 1u);
    // Stopping a targeted attack early still raises its end event, and at once.
    fire->StopTargetFireballSequence();
    EXPECT_EQ(targetedEnds, 1);
    world.StepSeconds(1.0f);
    EXPECT_EQ(targeted.size(), 1u);
    fire->StartRapidFireballsSequence();
    // The volley fired at the start brings the log from 6 to 8, and after the kill nothing may
    // follow it.
    fire->KillFireballController();
    world.StepSeconds(1.0f);
    EXPECT_EQ(rapid.size(), 8u);
}

} // namespace
