/*
 * Starts coroutines on a component in a test world, steps frames of 1/60 s, and reads the
 * component's counters to see which waits have ended. The fixture registers the type and makes the
 * component before each of its tests. Further tests cover calls by method name, a restart of the
 * game clock, and the seeded random generator.
 */
#include "TestTypes.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

using engine::testing::Harness;

namespace {
class Ticker : public engine::Behaviour {
public:
    int gameTicks = 0;
    int realTicks = 0;
    int frames = 0;
    int fixed = 0;
    bool waited = false;
    int invoked = 0;

    // Counts after the wait, so nothing is counted until the first 0.5 s has passed.
    engine::Routine GameClock() {
        while (true) {
            co_await engine::WaitForSeconds{0.5f};
            ++gameTicks;
        }
    }
    engine::Routine RealClock() {
        while (true) {
            co_await engine::WaitForSecondsRealtime{0.5f};
            ++realTicks;
        }
    }
    // Counts before the wait, so starting it already makes the count 1.
    engine::Routine EveryFrame() {
        while (true) {
            ++frames;
            co_await engine::NextFrame{};
        }
    }
    engine::Routine Physics() {
        co_await engine::WaitForFixedUpdate{};
        ++fixed;
    }
    engine::Routine Waiter(engine::RoutineHandle other) {
        co_await other;
        waited = true;
    }
    void Ping() { ++invoked; }
};

struct RoutineTest : ::testing::Test {
    Harness world{TestWorld()};
    Ticker* ticker = nullptr;
    void SetUp() override {
        // Invoke finds Ping by name through this registration.
        world.runtime().types.Add<Ticker, engine::Behaviour>("Ticker").Method("Ping", &Ticker::Ping);
        ticker = world.Create("Ticker").AddComponent<Ticker>();
    }
};
} // namespace

TEST_F(RoutineTest, GameTimeStopsAtTimeScaleZeroRealTimeGoesOn) {
    ticker->StartRoutine(ticker->GameClock(), "game");
    ticker->StartRoutine(ticker->RealClock(), "real");
    world.Step(30); // exactly 0.5 s at 1/60 s
    EXPECT_EQ(ticker->gameTicks, 1);
    EXPECT_EQ(ticker->realTicks, 1);
    engine::Time::SetTimeScale(0.0f);
    // 60 frames are 1 s of real time: two more real ticks, while game time stands still.
    world.Step(60);
    EXPECT_EQ(ticker->gameTicks, 1);
    EXPECT_EQ(ticker->realTicks, 3);
    engine::Time::SetTimeScale(1.0f);
    world.Step(30);
    EXPECT_EQ(ticker->gameTicks, 2);
}

TEST_F(RoutineTest, RunsAtOnceToFirstWaitThenOncePerFrame) {
    ticker->StartRoutine(ticker->EveryFrame());
    EXPECT_EQ(ticker->frames, 1);
    world.Step(3);
    EXPECT_EQ(ticker->frames, 4);
}

TEST_F(RoutineTest, StopByNameByHandleAndAll) {
    ticker->StartRoutine(ticker->EveryFrame(), "frames");
    auto handle = ticker->StartRoutine(ticker->GameClock(), "clock");
    ticker->StopRoutine("frames");
    world.Step(31);
    EXPECT_EQ(ticker->frames, 1);
    EXPECT_EQ(ticker->gameTicks, 1);
    ticker->StopRoutine(handle);
    world.Step(60);
    EXPECT_EQ(ticker->gameTicks, 1);
    // Starting runs to the first wait, which takes frames from 1 to 2 before all routines are
    // stopped.
    ticker->StartRoutine(ticker->EveryFrame());
    ticker->StopAllRoutines();
    world.Step(2);
    EXPECT_EQ(ticker->frames, 2);
}

TEST_F(RoutineTest, DeactivationEndsRoutinesDisablingDoesNot) {
    ticker->StartRoutine(ticker->EveryFrame());
    ticker->SetEnabled(false);
    // A disabled component's routine goes on: 1 at the start and 2 frames make 3.
    world.Step(2);
    EXPECT_EQ(ticker->frames, 3);
    ticker->gameObject().SetActive(false);
    world.Step(2);
    EXPECT_EQ(ticker->frames, 3);
    // The routine is removed, not paused.
    EXPECT_EQ(world.runtime().routines.Count(), 0u);
}

TEST_F(RoutineTest, WaitsForPhysicsStepAndForAnotherRoutine) {
    auto clock = ticker->StartRoutine(ticker->Physics());
    ticker->StartRoutine(ticker->Waiter(clock));
    world.Step(1); // 1/60 s: no 0.02 s physics step yet
    EXPECT_EQ(ticker->fixed, 0);
    // 2/60 s is about 0.033 s, so one physics step runs, and the waiter resumes in the same frame.
    world.Step(1);
    EXPECT_EQ(ticker->fixed, 1);
    EXPECT_TRUE(ticker->waited);
}

TEST_F(RoutineTest, InvokeAndInvokeRepeatingByName) {
    ticker->Invoke("Ping", 0.1f);
    // 0.1 s is 6 frames of 1/60 s, so the call comes on the sixth step, not the fifth.
    world.Step(5);
    EXPECT_EQ(ticker->invoked, 0);
    world.Step(1);
    EXPECT_EQ(ticker->invoked, 1);
    ticker->InvokeRepeating("Ping", 0.0f, 0.5f);
    EXPECT_TRUE(ticker->IsInvoking("Ping"));
    // 61 frames last just over 1 s: calls at about 0, 0.5 and 1 s add 3 to the one before.
    world.Step(61);
    EXPECT_EQ(ticker->invoked, 4);
    ticker->CancelInvoke("Ping");
    world.Step(60);
    EXPECT_EQ(ticker->invoked, 4);
    // No step follows, so the missing name has to be logged by Invoke itself.
    ticker->Invoke("NoSuchMethod", 0.0f);
    EXPECT_TRUE(world.LogContains("NoSuchMethod couldn't be called"));
}

TEST(RandomTest, SeededSequencesRepeatAndRangesHold) {
    engine::RandomGenerator a(7);
    engine::RandomGenerator b(7);
    for (int i = 0; i < 1000; ++i) {
        int x = a.Range(0, 3);
        EXPECT_EQ(x, b.Range(0, 3));
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 3);
        float f = a.Range(-1.0f, 1.0f);
        // b has to draw as often as a; without this discarded draw the two sequences would fall
        // out of step.
        b.Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
    // The upper bound of an integer range is excluded, yet an empty range gives back its bound.
    EXPECT_EQ(a.Range(5, 5), 5);
}

// A recorded run restarts the clock game code reads as its level starts; waits begun before keep
// their length and the clock reads from 0 again.
TEST_F(RoutineTest, RestartingTheGameClockStretchesNoWait) {
    ticker->StartRoutine(ticker->GameClock(), "game");
    ticker->StartRoutine(ticker->RealClock(), "real");
    ticker->InvokeRepeating("Ping", 0.5f, 0.5f);
    // 40 frames are 0.667 s: each wait has ended once and is 0.167 s into its next 0.5 s. If the
    // old end times were held against the restarted clock, none would end again within the 20
    // frames that follow.
    world.Step(40);
    world.runtime().time.RestartGameClock();
    EXPECT_EQ(engine::Time::time(), 0.0f);
    EXPECT_EQ(engine::Time::realtimeSinceStartup(), 0.0f);
    EXPECT_EQ(engine::Time::frameCount(), 0u);
    world.Step(20); // 1 s in all
    EXPECT_EQ(ticker->gameTicks, 2);
    EXPECT_EQ(ticker->realTicks, 2);
    EXPECT_EQ(ticker->invoked, 2);
    EXPECT_NEAR(engine::Time::time(), 20.0f / 60.0f, 1e-5f);
    EXPECT_NEAR(engine::Time::unscaledTime(), 20.0f / 60.0f, 1e-5f);
    EXPECT_EQ(engine::Time::frameCount(), 20u);
}
