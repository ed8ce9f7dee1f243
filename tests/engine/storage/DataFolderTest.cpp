/*
 * Checks how the data folder is chosen and what the storage module does with it. A folder set by
 * override comes first, then the environment variable, and a private temporary folder serves runs
 * that have neither or that ask for one. The tests change the real process environment, so
 * EnvironmentScope puts it back after each. An override counts only until Path is first called,
 * which is why the tests set it before reading the path or touching preferences.
 */
#include "engine/storage/DataFolder.h"
#include "engine/Runtime.h"
#include "engine/storage/StorageModule.h"
#include "engine/testing/Harness.h"
#include "tests/engine/storage/StorageTestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
// Sets the environment variable for one test and restores it after.
struct EnvironmentScope {
    std::string saved;
    // Tells a variable that was unset from one set to an empty text, which saved alone can't do.
    bool had = false;
    // A null value removes the variable for the length of the scope.
    explicit EnvironmentScope(const char* value) {
        if (const char* old = std::getenv(engine::DataFolder::kEnvironmentVariable)) {
            // Copied at once, because the pointer from getenv may stop being valid when the
            // variable is changed.
            saved = old;
            had = true;
        }
        if (value)
            ::setenv(engine::DataFolder::kEnvironmentVariable, value, 1);
        else
            ::unsetenv(engine::DataFolder::kEnvironmentVariable);
    }
    ~EnvironmentScope() {
        if (had)
            ::setenv(engine::DataFolder::kEnvironmentVariable, saved.c_str(), 1);
        else
            ::unsetenv(engine::DataFolder::kEnvironmentVariable);
    }
};
} // namespace

TEST(DataFolderTest, CommandLineWinsOverTheEnvironment) {
    auto root = StorageTestFolder();
    // The temporary path may vanish after this statement, since setenv stores its own copy of the
    // text.
    EnvironmentScope environment((root / "from-env").c_str());
    engine::DataFolder folder(true);
    folder.SetOverride(root / "from-command-line");
    EXPECT_EQ(folder.Path(), root / "from-command-line");
    EXPECT_EQ(folder.source(), "command line");
    // Asking for the path also creates the folder.
    EXPECT_TRUE(std::filesystem::is_directory(root / "from-command-line"));
}

TEST(DataFolderTest, EnvironmentWinsOverTheDefault) {
    auto root = StorageTestFolder();
    EnvironmentScope environment((root / "portable" / "saves").c_str());
    engine::DataFolder folder(false);
    EXPECT_EQ(folder.Path(), root / "portable" / "saves");
    EXPECT_EQ(folder.source(), "environment");
    EXPECT_TRUE(std::filesystem::is_directory(root / "portable" / "saves"));
}

TEST(DataFolderTest, HeadlessRunWithoutAFolderUsesAPrivateOneRemovedAtTheEnd) {
    EnvironmentScope environment(nullptr);
    // Declared outside the block so that the path can still be checked once both folders are
    // destroyed.
    std::filesystem::path used;
    {
        engine::DataFolder first(true);
        engine::DataFolder second(true);
        used = first.Path();
        EXPECT_EQ(first.source(), "temporary");
        // Two instances in one process must not share a temporary folder, or the first one
        // destroyed would delete the other's files.
        EXPECT_NE(used, second.Path());
        // Puts a file inside so that the removal is tested on a folder that isn't empty.
        WriteText(used / "gameplay.data", "x");
        EXPECT_TRUE(std::filesystem::exists(used / "gameplay.data"));
    }
    EXPECT_FALSE(std::filesystem::exists(used));
}

// A try-out run (the tour) keeps off the player's folder, windowed or not, whatever the environment
// says; only a folder named on the command line is used.
TEST(DataFolderTest, PrivateFolderIgnoresTheEnvironmentButNotTheCommandLine) {
    auto root = StorageTestFolder();
    EnvironmentScope environment((root / "player").c_str());
    std::filesystem::path used;
    {
        engine::DataFolder folder(false);
        folder.UsePrivateFolder();
        used = folder.Path();
        EXPECT_EQ(folder.source(), "temporary");
        EXPECT_NE(used, root / "player");
    }
    EXPECT_FALSE(std::filesystem::exists(used));
    // The environment's folder must not even be created, let alone used.
    EXPECT_FALSE(std::filesystem::exists(root / "player"));

    engine::DataFolder named(false);
    named.UsePrivateFolder();
    // The override comes after UsePrivateFolder and still wins.
    named.SetOverride(root / "named");
    EXPECT_EQ(named.Path(), root / "named");
}

TEST(DataFolderTest, OverrideAfterFirstUseIsIgnoredWithAWarning) {
    auto root = StorageTestFolder();
    engine::testing::Harness world({});
    engine::DataFolder folder(true);
    folder.SetOverride(root / "a");
    // This first call settles the folder. The later override to "b" changes nothing and only logs
    // the warning, so files can't end up split between two places.
    EXPECT_EQ(folder.Path(), root / "a");
    folder.SetOverride(root / "b");
    EXPECT_EQ(folder.Path(), root / "a");
    EXPECT_TRUE(world.LogContains("Data folder already in use"));
}

TEST(DataFolderTest, AFolderThatCannotBeMadeIsReportedOnce) {
    auto root = StorageTestFolder();
    WriteText(root / "a-file", "");
    engine::testing::Harness world({});
    engine::DataFolder folder(true);
    // The parent is a regular file, so no folder can be made beneath it, whatever rights the test
    // runs with.
    folder.SetOverride(root / "a-file" / "saves");
    EXPECT_TRUE(folder.Path().empty());
    // The second call must fail as the first did without logging again, which the count of 1
    // confirms.
    EXPECT_TRUE(folder.Path().empty());
    EXPECT_EQ(world.log().Count("No data folder"), 1u);
}

TEST(StorageModuleTest, EveryRuntimeHasOneAndItWritesPreferencesAtTheEnd) {
    // The inner block ends the runtime, and that is what writes the preferences. Save is never
    // called here, so the value can reach the file only through shutdown.
    auto root = StorageTestFolder();
    {
        engine::testing::Harness world({});
        auto* storage = engine::StorageModule::Current();
        ASSERT_NE(storage, nullptr);
        EXPECT_EQ(storage, world.runtime().GetModule<engine::StorageModule>());
        storage->dataFolder().SetOverride(root);
        storage->preferences().SetFloat("TotalPlayTime", 42.5f);
    }
    // A fresh store reads the file back, so the value can't come from memory. 42.5 is exact in
    // binary, which makes plain equality fit.
    EXPECT_EQ(engine::PreferenceStore(root / engine::StorageModule::kPreferencesFile).GetFloat("TotalPlayTime"), 42.5f);
}

TEST(StorageModuleTest, WithoutAFolderPreferencesLiveForTheRunAndSavingSaysWhy) {
    auto root = StorageTestFolder();
    WriteText(root / "a-file", "");
    engine::testing::Harness world({});
    auto* storage = engine::StorageModule::Current();
    storage->dataFolder().SetOverride(root / "a-file" / "x");
    storage->preferences().SetInt("a", 1);
    // The value is readable even though it can't be stored. Only Save reports the failure, by
    // returning false and logging the reason.
    EXPECT_EQ(storage->preferences().GetInt("a"), 1);
    EXPECT_FALSE(storage->preferences().Save());
    EXPECT_TRUE(world.LogContains("there is no data folder"));
}
