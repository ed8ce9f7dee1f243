/*
 * Drives a store of float, int and string preferences kept as JSON in a real file. A test usually
 * changes one store, calls Save, then opens a second store on the same path, so what it checks has
 * passed through the disk and not just memory. The fixture's harness collects the log, where
 * refused values and unreadable files are reported. The parameterized suite at the end reuses the
 * fixture and starts from a broken file instead of none.
 */
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/Harness.h"
#include "tests/engine/storage/StorageTestFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
// Member order matters: `file` is built from `folder`, so `folder` must be declared before it.
struct PreferenceStoreTest : ::testing::Test {
    engine::testing::Harness world{{}};
    std::filesystem::path folder = StorageTestFolder();
    std::filesystem::path file = folder / "preferences.json";
};
} // namespace

TEST_F(PreferenceStoreTest, AbsentKeysReadTheirDefaults) {
    engine::PreferenceStore store(file);
    EXPECT_EQ(store.GetFloat("TotalPlayTime"), 0.0f);
    EXPECT_EQ(store.GetInt("Missing", 7), 7);
    EXPECT_EQ(store.GetString("Missing", "none"), "none");
    EXPECT_FALSE(store.HasKey("TotalPlayTime"));
    // Save succeeds here without creating a file, so a true result does not prove that one exists.
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing changed, nothing written";
}

TEST_F(PreferenceStoreTest, ValuesSurviveARestartExactlyAndKeepTheirKind) {
    {
        engine::PreferenceStore store(file);
        // Floats near 1834 lie about 0.00012 apart, so text of six digits, 1834.25, would read
        // back as a neighbouring float and fail the exact comparison.
        store.SetFloat("TotalPlayTime", 1834.2501f);
        store.SetInt("Launches", -3);
        store.SetString("Name", "Épée 剣");
        ASSERT_TRUE(store.Save());
    }
    engine::PreferenceStore again(file);
    EXPECT_EQ(again.GetFloat("TotalPlayTime"), 1834.2501f);
    EXPECT_EQ(again.GetInt("Launches"), -3);
    EXPECT_EQ(again.GetString("Name"), "Épée 剣");
    // A key read as another kind than it holds gives the default.
    EXPECT_EQ(again.GetInt("TotalPlayTime", 5), 5);
    EXPECT_EQ(again.GetFloat("Launches", 0.5f), 0.5f);
}

TEST_F(PreferenceStoreTest, ChangesStayInMemoryUntilSaved) {
    engine::PreferenceStore store(file);
    store.SetFloat("TotalPlayTime", 10.0f);
    // The temporary store reads the path afresh and still finds no file there, hence the default.
    EXPECT_EQ(engine::PreferenceStore(file).GetFloat("TotalPlayTime"), 0.0f);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(engine::PreferenceStore(file).GetFloat("TotalPlayTime"), 10.0f);
    // A deletion is a change like any other and needs its own Save to reach the file.
    store.DeleteKey("TotalPlayTime");
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(engine::PreferenceStore(file).HasKey("TotalPlayTime"));
}

TEST_F(PreferenceStoreTest, DeleteAllEmptiesTheStore) {
    engine::PreferenceStore store(file);
    store.SetInt("a", 1);
    store.SetString("b", "x");
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("a"));
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(engine::PreferenceStore(file).HasKey("b"));
}

TEST_F(PreferenceStoreTest, NonFiniteFloatsAreRefusedSoTheFileStaysReadable) {
    engine::PreferenceStore store(file);
    store.SetFloat("TotalPlayTime", 3.0f);
    // JSON has no notation for NaN or infinity. A refused value leaves the earlier 3.0 in place.
    store.SetFloat("TotalPlayTime", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("TotalPlayTime", std::numeric_limits<float>::infinity());
    EXPECT_EQ(store.GetFloat("TotalPlayTime"), 3.0f);
    EXPECT_TRUE(world.LogContains("not a finite number"));
}

// `text` is a C string, so a case's content ends at its first zero byte.
struct BadPreferences {
    const char* name;
    const char* text;
};

class PreferenceStoreBadFileTest : public PreferenceStoreTest, public ::testing::WithParamInterface<BadPreferences> {};

TEST_P(PreferenceStoreBadFileTest, IsReadAsEmptyLoggedOnceAndKeptAside) {
    WriteText(file, GetParam().text);
    engine::PreferenceStore store(file);
    EXPECT_EQ(store.GetFloat("TotalPlayTime"), 0.0f);
    EXPECT_FALSE(store.HasKey("TotalPlayTime"));
    // Two lookups have run by now, yet the failure is logged a single time.
    EXPECT_EQ(world.log().Count("Preferences unreadable"), 1u);
    EXPECT_EQ(ReadText(folder / "preferences.json.bad"), GetParam().text);
    store.SetFloat("TotalPlayTime", 2.0f);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(engine::PreferenceStore(file).GetFloat("TotalPlayTime"), 2.0f);
    // Saving new values replaces the preferences but leaves the kept copy as it was.
    EXPECT_EQ(ReadText(folder / "preferences.json.bad"), GetParam().text);
}

// The numeric cases each pass a different limit: 9999999999 is above the 32-bit maximum
// 2147483647, 1e39 is above the float maximum of about 3.4e38 though a double holds it, and -1e400
// is out of range even for a double. The names become part of the test names, so they must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Files, PreferenceStoreBadFileTest,
                         ::testing::Values(BadPreferences{"empty", ""},
                                           BadPreferences{"truncated", "{\"floats\": {\"Tot"},
                                           BadPreferences{"array", "[1, 2]"},
                                           BadPreferences{"wrongKind", "{\"floats\": {\"TotalPlayTime\": \"soon\"}}"},
                                           BadPreferences{"intTooWide", "{\"ints\": {\"a\": 9999999999}}"},
                                           BadPreferences{"floatTooWide", "{\"floats\": {\"a\": 1e39}}"},
                                           BadPreferences{"beyondDouble", "{\"floats\": {\"a\": -1e400}}"},
                                           BadPreferences{"binary", "\x01\x02\xff\xfe"}),
                         [](const auto& param) { return std::string(param.param.name); });
