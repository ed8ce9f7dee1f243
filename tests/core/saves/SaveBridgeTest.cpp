/*
 * Runs the progress and shop controllers through SaveData and checks what reaches the file and who
 * is told about it. The play time goes from the preference store into the controller's
 * totalTimePlayed and then into the progress record, and LoadGameData reads it back. OnChanged is
 * checked on a full disk first and on a working one after, with the same two controllers.
 */
#include "core/saves/GameDataController.h"
#include "core/saves/SaveSystem.h"
#include "core/saves/ShopDataController.h"
#include "tests/FullDisk.h"
#include "tests/core/saves/SaveWorld.h"

#include <gtest/gtest.h>

namespace {
struct SaveBridgeTest : SaveWorld {
    engine::PreferenceStore& preferences() { return world.runtime().GetModule<engine::StorageModule>()->preferences(); }
};
} // namespace

TEST_F(SaveBridgeTest, ProgressSaveTakesThePlayTimeTheStoreHoldsAtThatMoment) {
    auto& bridge = Add<GameDataController>();
    preferences().SetFloat("TotalPlayTime", 3600.5f);
    bridge.SaveData();
    // The store moves on after the save, so a value fetched late would show 7200 instead of
    // 3600.5.
    preferences().SetFloat("TotalPlayTime", 7200.0f);
    EXPECT_EQ(bridge.totalTimePlayed, 3600.5f);
    auto loaded = SaveSystem::LoadGameData();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->totalPlayTime, 3600.5f);
}

TEST_F(SaveBridgeTest, WithNoPlayTimeStoredTheProgressRecordHoldsZero) {
    auto& bridge = Add<GameDataController>();
    // A stale 99 in the controller must give way to the store's missing value, which counts as 0.
    bridge.totalTimePlayed = 99.0f;
    bridge.SaveData();
    auto loaded = SaveSystem::LoadGameData();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->totalPlayTime, 0.0f);
}

// The save indicator and other responses hang on OnChanged: they must not claim a save that did
// not happen.
TEST_F(SaveBridgeTest, OnChangedIsRaisedOnlyWhenTheFileWasWritten) {
    auto& progress = Add<GameDataController>("Progress");
    auto& shop = Add<ShopDataController>("Shop");
    int progressChanges = 0;
    int shopChanges = 0;
    progress.OnChanged.AddListener(&progressChanges, [&] { ++progressChanges; });
    shop.OnChanged.AddListener(&shopChanges, [&] { ++shopChanges; });

    {
        // Writes fail until this scope ends; each controller logs its own error, hence the count
        // of 2.
        FullDisk full;
        progress.SaveData();
        shop.SaveData();
    }
    EXPECT_EQ(progressChanges, 0);
    EXPECT_EQ(shopChanges, 0);
    EXPECT_EQ(world.log().Count("Error writing to file: "), 2u);

    progress.SaveData();
    shop.SaveData();
    EXPECT_EQ(progressChanges, 1);
    EXPECT_EQ(shopChanges, 1);
}
