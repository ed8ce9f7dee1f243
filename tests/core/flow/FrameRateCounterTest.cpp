/*
 * Steps a headless world frame by frame and reads what a frame rate counter puts in its text
 * component. The counter, its data object and the text are wired before the first step, so a test
 * just flips the switch and steps.
 */
#include "core/flow/FrameRateCounter.h"
#include "core/data/GameManagerDataSO.h"
#include "engine/Runtime.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "tests/core/CoreWorld.h"

#include <gtest/gtest.h>

namespace {
struct FrameRateCounterTest : ::testing::Test {
    engine::testing::Harness world{CoreWorld()};
    GameManagerDataSO* data = world.runtime().assets.Create<GameManagerDataSO>("data");
    engine::Text* text = world.Create("FPS").AddComponent<engine::Text>();
    FrameRateCounter* counter = world.Create("Counter").AddComponent<FrameRateCounter>();
    FrameRateCounterTest() {
        counter->gameManagerDataSO = data;
        counter->fpsText = text;
    }
};
} // namespace

TEST_F(FrameRateCounterTest, ShowsTwiceTheFramesOfEachHalfSecondInRealTime) {
    data->EnableFPSCounter = true;
    engine::Time::SetTimeScale(0.0f); // a paused game still shows its frame rate
    // Thirty frames fill the half second: 29 leave the text empty, and the next one shows 30 * 2 =
    // 60.
    world.Step(29);
    EXPECT_TRUE(text->enabled());
    EXPECT_EQ(text->text(), "");
    world.Step(1);
    EXPECT_EQ(text->text(), "60");
    text->SetText("");
    world.Step(29);
    EXPECT_EQ(text->text(), "") << "refreshed only every half second";
    world.Step(1);
    EXPECT_EQ(text->text(), "60");
}

TEST_F(FrameRateCounterTest, StaysHiddenAndCountsNothingWhileTheSwitchIsOff) {
    world.Step(1);
    EXPECT_FALSE(text->enabled());
    world.Step(20);
    data->EnableFPSCounter = true;
    // Had the 21 earlier frames counted, the text would appear after 9 of these.
    world.Step(29);
    EXPECT_EQ(text->text(), "") << "the frames while off were not counted";
    world.Step(1);
    EXPECT_EQ(text->text(), "60");
    data->EnableFPSCounter = false;
    world.Step(1);
    EXPECT_FALSE(text->enabled());
}
