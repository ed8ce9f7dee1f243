#include "engine/time/FramePacer.h"

#include <gtest/gtest.h>

#include <chrono>

using engine::FramePacer;
using namespace std::chrono_literals;

namespace {
// A pacer on a fake clock: each frame's work advances the clock, a sleep jumps it to its deadline.
struct FramePacerTest : ::testing::Test {
    FramePacer::Clock::time_point clock{};
    int sleeps = 0;
    FramePacer pacer{16'666'667ns};

    FramePacerTest() {
        pacer.now = [this] { return clock; };
        pacer.sleepUntil = [this](FramePacer::Clock::time_point at) {
            ++sleeps;
            if (at > clock) clock = at;
        };
    }
    // Runs frames whose work (update, render, present) takes `work`; returns the last delta.
    float Run(int frames, FramePacer::Clock::duration work, bool vsync = false) {
        float delta = 0;
        for (int i = 0; i < frames; ++i) {
            delta = pacer.Wait(vsync);
            clock += work;
        }
        return delta;
    }
};
} // namespace

TEST_F(FramePacerTest, FramesFollowFixedDeadlinesWhateverTheirWork) {
    auto start = clock;
    Run(1, 5ms);
    float delta = Run(600, 5ms);
    EXPECT_NEAR(delta, 1.0f / 60.0f, 1e-6f);
    // 600 periods after the first frame began, plus the last frame's own work: no drift.
    EXPECT_LT(std::chrono::abs(clock - start - 600 * 16'666'667ns - 5ms), 1us);
}

TEST_F(FramePacerTest, AStallStartsTheDeadlinesAgainInsteadOfRushing) {
    Run(10, 5ms);
    Run(1, 100ms);
    sleeps = 0;
    float afterStall = Run(1, 5ms);
    EXPECT_NEAR(afterStall, 0.1f, 1e-4f);
    Run(5, 5ms);
    EXPECT_EQ(sleeps, 5) << "the frames after it wait for their deadlines again, none rushes";
}

TEST_F(FramePacerTest, AWorkingVsyncPacesAloneAndOneThatReturnsAtOnceIsDistrusted) {
    Run(60, 16'666'667ns, true); // the present blocks until the refresh
    EXPECT_EQ(sleeps, 0);
    EXPECT_TRUE(pacer.pacedByVsync());
    Run(60, 1ms, true); // presents return at once: the claimed sync does not hold
    EXPECT_FALSE(pacer.pacedByVsync());
    sleeps = 0;
    float delta = Run(10, 1ms, true);
    EXPECT_EQ(sleeps, 10);
    EXPECT_NEAR(delta, 1.0f / 60.0f, 1e-6f);
}
