/*
 * Checks how play time is formatted, counted, stored and read back. An accumulator attached to the
 * running world gathers game time, SaveTime adds that to the total kept in the preferences file,
 * and Statistics reads the total and formats it. The fixture supplies the world and the file
 * location, so a test can plant a damaged file before its first read. Game time reaches the total
 * only through SaveTime; stepping the world alone leaves it unchanged.
 */
#include "core/stats/CommonStatisticsAccumulator.h"
#include "core/stats/Statistics.h"
#include "engine/Runtime.h"
#include "engine/storage/StorageModule.h"
#include "engine/time/Time.h"
#include "tests/core/saves/SaveWorld.h"

#include <gtest/gtest.h>

namespace {
struct PlayTimeTest : SaveWorld {};
} // namespace

TEST(TimeFormatterTest, TwoAndThreePartForms) {
    const struct {
        float seconds;
        bool force;
        const char* text;
    } cases[] = {
        {75.5f, false, "01:15.50"},   {3725.25f, false, "1:02:05"},  {75.5f, true, "0:01:16"},
        {12.349f, false, "00:12.34"}, {59.99f, true, "0:00:60"},     {0.0f, false, "00:00.00"},
        {0.0f, true, "0:00:00"},      {36000.0f, false, "10:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(Statistics::TimeFormatter(c.seconds, c.force), c.text) << c.seconds;
}

TEST_F(PlayTimeTest, TotalIsZeroUntilStoredAndAddsUp) {
    EXPECT_EQ(Statistics::TotalPlayTime(), 0.0f);
    Statistics::AccumulatePlayTime(10.5f);
    Statistics::AccumulatePlayTime(2.0f);
    EXPECT_FLOAT_EQ(Statistics::TotalPlayTime(), 12.5f);
    EXPECT_EQ(Statistics::TotalPlayTimeFormatted(), "0:00:13"); // halves away from zero, as the shown clock rounds
    // With 12.5 giving 13 above, this shows rounding to nearest and not always upwards.
    EXPECT_EQ(Statistics::TimeFormatter(12.4f, true), "0:00:12");
    Statistics::ResetTotalPlayTime();
    EXPECT_EQ(Statistics::TotalPlayTime(), 0.0f);
}

TEST_F(PlayTimeTest, AccumulatorCountsGameTimeOnlyWhileEnabled) {
    CommonStatisticsAccumulator* accumulator = CommonStatisticsAccumulator::Attach();
    ASSERT_NE(accumulator, nullptr);
    EXPECT_EQ(CommonStatisticsAccumulator::Instance(), accumulator);
    EXPECT_NE(world.Find(CommonStatisticsAccumulator::kObjectName), nullptr);
    world.StepSeconds(1.0f);
    CommonStatisticsAccumulator::SetActive(false);
    world.StepSeconds(1.0f);
    CommonStatisticsAccumulator::SetActive(true);
    engine::Time::SetTimeScale(0.5f);
    world.StepSeconds(1.0f);
    // One second counted in full, one skipped while inactive and one at half speed: 1 + 0 + 0.5 =
    // 1.5. The tolerance allows for time arriving in whole frames.
    EXPECT_NEAR(CommonStatisticsAccumulator::GetAccumulatedTime(), 1.5f, 0.05f);
}

TEST_F(PlayTimeTest, SaveTimeAddsTheLevelToTheStoredTotal) {
    Statistics::SetTotalPlayTime(100.0f);
    CommonStatisticsAccumulator::Attach();
    world.StepSeconds(2.0f);
    CommonStatisticsAccumulator::SaveTime();
    EXPECT_NEAR(Statistics::TotalPlayTime(), 102.0f, 0.05f);
    EXPECT_TRUE(std::filesystem::exists(File(engine::StorageModule::kPreferencesFile))) << "flushed to disk";
}

TEST_F(PlayTimeTest, AnAccumulatorGoneWithItsSceneIsNotReadAgain) {
    EXPECT_EQ(CommonStatisticsAccumulator::Instance(), nullptr);
    CommonStatisticsAccumulator::SaveTime(); // nothing attached yet
    EXPECT_EQ(CommonStatisticsAccumulator::GetAccumulatedTime(), 0.0f);

    CommonStatisticsAccumulator::Attach();
    world.StepSeconds(1.0f);
    ASSERT_EQ(world.LoadScene("scenes/Start.scene.json"), "");
    EXPECT_EQ(CommonStatisticsAccumulator::Instance(), nullptr);
    EXPECT_EQ(CommonStatisticsAccumulator::GetAccumulatedTime(), 0.0f);
    CommonStatisticsAccumulator::SetActive(true);
    CommonStatisticsAccumulator::SaveTime();
    // The second counted before the scene change went with its accumulator, so a later SaveTime
    // has nothing to add.
    EXPECT_EQ(Statistics::TotalPlayTime(), 0.0f);
    EXPECT_TRUE(world.LogContains("No play-time accumulator"));
}

TEST_F(PlayTimeTest, TheLatestAccumulatorIsTheInstance) {
    CommonStatisticsAccumulator* first = CommonStatisticsAccumulator::Attach();
    CommonStatisticsAccumulator* second = CommonStatisticsAccumulator::Attach();
    EXPECT_NE(first, second);
    EXPECT_EQ(CommonStatisticsAccumulator::Instance(), second);
}

// A hand-edited negative play time reads as none played, and no negative amount takes it below zero.
TEST_F(PlayTimeTest, NegativeTimesReadAsNone) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // next line reads it.
    std::ofstream(File(engine::StorageModule::kPreferencesFile)) << R"({"floats": {"TotalPlayTime": -5}})";
    EXPECT_EQ(Statistics::TotalPlayTime(), 0.0f);
    Statistics::AccumulatePlayTime(3.0f);
    // 3 - 10 would be -7; the stored total stops at 0.
    Statistics::AccumulatePlayTime(-10.0f);
    EXPECT_EQ(Statistics::TotalPlayTime(), 0.0f);
}

// A time beyond any real one (a damaged or hand-edited file) is said and read as none, so that the
// statistics page never formats 3e38 seconds.
TEST_F(PlayTimeTest, TimesBeyondACenturyReadAsNoneWithAWarning) {
    // 3e38 still fits in a float, so it arrives as a finite number and only a range check can
    // reject it.
    std::ofstream(File(engine::StorageModule::kPreferencesFile)) << R"({"floats": {"TotalPlayTime": 3e38}})";
    EXPECT_EQ(Statistics::TotalPlayTime(), 0.0f);
    EXPECT_TRUE(world.LogContains("is beyond any real one"));
    Statistics::AccumulatePlayTime(3.0f);
    // Exactly 3, because the rejected value counts as 0 when the new time is added.
    EXPECT_EQ(Statistics::TotalPlayTime(), 3.0f);
}
