/*
 * Runs a screenshot and an input recording into a full disk and checks that both report the
 * failure with the file's name, then repeats the screenshot with space available.
 */
#include "engine/Runtime.h"
#include "engine/input/InputRecording.h"
#include "engine/render/RenderModule.h"
#include "engine/testing/Harness.h"
#include "tests/FullDisk.h"
#include "tests/engine/storage/StorageTestFolder.h"

#include <gtest/gtest.h>

// Files the user names (--record, --screenshot) on a full disk: the run must say so, not report
// success over an empty file.
TEST(UserFileTest, RecordingAndScreenshotReportAFullDisk) {
    auto folder = StorageTestFolder();
    engine::testing::HarnessOptions options;
    options.contentRoot = PLATFORMER_CONTENT_DIR;
    engine::testing::Harness world(options);
    world.Step();
    auto* render = world.runtime().GetModule<engine::RenderModule>();
    ASSERT_NE(render, nullptr);
    engine::InputRecording recording;
    std::string shotError, recordError;
    bool recorded = true;
    {
        FullDisk full;
        shotError = render->SaveScreenshot((folder / "shot.png").string());
        recorded = recording.Save(folder / "run.replay.json", recordError);
    }
    // The two calls report differently: SaveScreenshot returns the error text, empty on success,
    // while Save returns false and fills its second argument.
    EXPECT_NE(shotError.find("shot.png"), std::string::npos) << shotError;
    EXPECT_FALSE(recorded);
    EXPECT_NE(recordError.find("run.replay.json"), std::string::npos) << recordError;

    // The same path works once `full` is gone, so the failed attempt left nothing that blocks it.
    EXPECT_EQ(render->SaveScreenshot((folder / "shot.png").string()), "");
    EXPECT_GT(std::filesystem::file_size(folder / "shot.png"), 0u);
}
