/*
 * Checks how a data folder is chosen, made, refused and cleared, and how the storage module keeps
 * preferences in it. The first call of Path settles the choice, makes the folder and sweeps stale
 * temporaries, so the environment, the disk and any SetOverride or UsePrivateFolder have to be in
 * place before it. A folder named on the command line beats the environment, which beats the
 * default. A failure shows as an empty path and one log line, which the tests read through a
 * Harness.
 */
#include "engine/storage/DataFolder.h"
#include "engine/Runtime.h"
#include "engine/storage/StorageModule.h"
#include "engine/testing/Harness.h"
#include "tests/engine/storage/StorageTestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <unistd.h>

namespace {
// Sets the environment variable for one test and restores it after.
struct EnvironmentScope {
    // A copy, since the text getenv points to may change once the variable is set again.
    std::string saved;
    // Tells a variable that was set to nothing from one that was not set; saved is empty for both.
    bool had = false;
    // A null value unsets the variable for as long as the scope lives.
    explicit EnvironmentScope(const char* value) {
        if (const char* old = std::getenv(engine::DataFolder::kEnvironmentVariable)) {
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
    EnvironmentScope environment((root / "from-env").c_str());
    engine::DataFolder folder(true);
    folder.SetOverride(root / "from-command-line");
    EXPECT_EQ(folder.Path(), root / "from-command-line");
    EXPECT_EQ(folder.source(), "command line");
    // Path has made the folder; nothing else in the test creates it.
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
    std::filesystem::path used;
    {
        engine::DataFolder first(true);
        engine::DataFolder second(true);
        // Copied out so that the place can still be checked once both folders have gone.
        used = first.Path();
        EXPECT_EQ(first.source(), "temporary");
        EXPECT_NE(used, second.Path());
        // With a file inside, the removal has to take the contents along with the folder.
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
    // Not even created: the private folder was used without touching the one the environment
    // names.
    EXPECT_FALSE(std::filesystem::exists(root / "player"));

    engine::DataFolder named(false);
    named.UsePrivateFolder();
    named.SetOverride(root / "named");
    EXPECT_EQ(named.Path(), root / "named");
}

TEST(DataFolderTest, OverrideAfterFirstUseIsIgnoredWithAWarning) {
    auto root = StorageTestFolder();
    engine::testing::Harness world({});
    engine::DataFolder folder(true);
    folder.SetOverride(root / "a");
    EXPECT_EQ(folder.Path(), root / "a");
    folder.SetOverride(root / "b");
    EXPECT_EQ(folder.Path(), root / "a");
    EXPECT_TRUE(world.LogContains("Data folder already in use"));
}

TEST(DataFolderTest, AFolderThatCannotBeMadeIsReportedOnce) {
    auto root = StorageTestFolder();
    // A plain file cannot have a folder below it, so making a-file/saves fails for root as well.
    WriteText(root / "a-file", "");
    engine::testing::Harness world({});
    engine::DataFolder folder(true);
    folder.SetOverride(root / "a-file" / "saves");
    EXPECT_TRUE(folder.Path().empty());
    // The second call gives the same empty path but must not log again.
    EXPECT_TRUE(folder.Path().empty());
    EXPECT_EQ(world.log().Count("No data folder"), 1u);
}

// A folder that is there but closed to us (mode 600: no search permission; 500: read-only) is said
// once, instead of failing every file the run touches in it.
TEST(DataFolderTest, AFolderThatCannotBeUsedIsReportedOnce) {
    // Root passes over permission bits, so the closed folder would be usable and the checks could
    // not hold.
    if (::geteuid() == 0) GTEST_SKIP() << "root may use any folder";
    for (auto mode : {std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                      std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec}) {
        auto root = StorageTestFolder();
        std::filesystem::create_directory(root / "closed");
        std::filesystem::permissions(root / "closed", mode);
        engine::testing::Harness world({});
        engine::DataFolder folder(true);
        folder.SetOverride(root / "closed");
        EXPECT_TRUE(folder.Path().empty());
        EXPECT_TRUE(folder.Path().empty());
        EXPECT_EQ(world.log().Count("No data folder"), 1u);
        EXPECT_TRUE(world.LogContains("Permission denied"));
        // The rights are given back so that the folder can be cleared away afterwards.
        std::filesystem::permissions(root / "closed", std::filesystem::perms::owner_all);
    }
}

// A save killed between making its temporary and renaming it leaves the temporary behind; the next
// start clears those of processes that are gone, and nothing else.
TEST(DataFolderTest, StaleTemporariesOfKilledSavesAreSweptAtStart) {
    auto root = StorageTestFolder();
    const std::string live = std::to_string(::getpid());
    // A temporary's name ends in .tmp-, a process id, a dash and a number. These names miss that
    // form: one has no such ending, one has no second number, one has x for the process id and one
    // has nothing after the last dash. The null pointer ends the loops.
    const char* kept[] = {"gameplay.data", "notes.tmp-12", "shop.data.tmp-x-1", "a.tmp-2147483647-", nullptr};
    for (const char** name = kept; *name; ++name) WriteText(root / *name, "keep");
    WriteText(root / ("shop.data.tmp-" + live + "-3"), "in use");
    // 2147483647 is the largest signed 32-bit value, far above the process ids a system hands out
    // in practice, so its process counts as gone. The name above carries this test's own id and
    // must stay.
    WriteText(root / "gameplay.data.tmp-2147483647-7", "stale");
    WriteText(root / "preferences.json.tmp-2147483646-12345", "stale");
    engine::DataFolder folder(true);
    folder.SetOverride(root);
    ASSERT_EQ(folder.Path(), root);
    for (const char** name = kept; *name; ++name) EXPECT_TRUE(std::filesystem::exists(root / *name)) << *name;
    EXPECT_TRUE(std::filesystem::exists(root / ("shop.data.tmp-" + live + "-3")));
    EXPECT_FALSE(std::filesystem::exists(root / "gameplay.data.tmp-2147483647-7"));
    EXPECT_FALSE(std::filesystem::exists(root / "preferences.json.tmp-2147483646-12345"));
}

TEST(StorageModuleTest, EveryRuntimeHasOneAndItWritesPreferencesAtTheEnd) {
    auto root = StorageTestFolder();
    {
        engine::testing::Harness world({});
        auto* storage = engine::StorageModule::Current();
        ASSERT_NE(storage, nullptr);
        EXPECT_EQ(storage, world.runtime().GetModule<engine::StorageModule>());
        // Set before anything asks for the preferences, since the folder is fixed on first use.
        storage->dataFolder().SetOverride(root);
        storage->preferences().SetFloat("TotalPlayTime", 42.5f);
    }
    // The harness has ended by now and written the file; a separate store reads it back from disk.
    EXPECT_EQ(engine::PreferenceStore(root / engine::StorageModule::kPreferencesFile).GetFloat("TotalPlayTime"), 42.5f);
}

TEST(StorageModuleTest, WithoutAFolderPreferencesLiveForTheRunAndSavingSaysWhy) {
    auto root = StorageTestFolder();
    WriteText(root / "a-file", "");
    engine::testing::Harness world({});
    auto* storage = engine::StorageModule::Current();
    storage->dataFolder().SetOverride(root / "a-file" / "x");
    // Values can be set and read from memory without a folder; only Save fails, and it logs the
    // reason.
    storage->preferences().SetInt("a", 1);
    EXPECT_EQ(storage->preferences().GetInt("a"), 1);
    EXPECT_FALSE(storage->preferences().Save());
    EXPECT_TRUE(world.LogContains("there is no data folder"));
}
