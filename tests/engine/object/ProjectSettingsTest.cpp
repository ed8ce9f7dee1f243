/*
 * Writes small JSON texts to disk and loads them as ProjectSettings. Load returns an empty string
 * on success and otherwise an error that names the offending key, so the tests check both the
 * parsed values and those messages.
 */
#include "engine/scene/ProjectSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {
std::string LoadText(const std::string& text, engine::ProjectSettings& out) {
    // One file per test: CTest runs the tests of this file in parallel processes.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    auto file =
        std::filesystem::path(PLATFORMER_BINARY_DIR) / (std::string("project-settings-") + test->name() + ".json");
    // The temporary stream is closed at the end of this statement, so the text is fully written
    // before Load opens the file.
    std::ofstream(file) << text;
    return engine::ProjectSettings::Load(file, out);
}
} // namespace

TEST(ProjectSettingsTest, LayersTagsMatrixAndBuildList) {
    engine::ProjectSettings settings;
    ASSERT_EQ(LoadText(R"({"layers": ["Default", "", "Player", "Enemy"], "tags": ["Player"],
        "collisionMatrix": {"ignore": [["Player", "Enemy"]]},
        "scenes": [{"index": 0, "path": "scenes/Loader.scene.json"}], "physics": {"module": "own key"}})",
                       settings),
              "");
    // A layer's number is its place in the list: Default 0, an unnamed slot 1, Player 2, Enemy 3.
    // Looking up the empty name gives -1 and not the unnamed slot.
    EXPECT_EQ(settings.NameToLayer("Enemy"), 3);
    EXPECT_EQ(settings.NameToLayer("Lava"), -1);
    EXPECT_EQ(settings.NameToLayer(""), -1);
    // The pair is listed once but ignored in both directions.
    EXPECT_FALSE(settings.LayersCollide(2, 3));
    EXPECT_FALSE(settings.LayersCollide(3, 2));
    EXPECT_TRUE(settings.LayersCollide(2, 2));
    // This tag exists without being listed in the file.
    EXPECT_TRUE(settings.HasTag("Untagged"));
    EXPECT_TRUE(settings.HasTag("Player"));
    ASSERT_NE(settings.SceneByIndex(0), nullptr);
    // The name is the file name without its folder and the .scene.json ending.
    EXPECT_EQ(settings.SceneByIndex(0)->name, "Loader");
    EXPECT_EQ(settings.SceneByName("Loader"), settings.SceneByIndex(0));
}

TEST(ProjectSettingsTest, BadValuesNameTheirKey) {
    struct Case {
        const char* json;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"fixedTimestep": 0})", "/fixedTimestep: must be above 0"},
        {R"({"collisionMatrix": {"ignore": [["Default", "Lava"]]}})", "/collisionMatrix/ignore/0: unknown layer name"},
        {R"({"scenes": [{"index": 0, "path": "a"}, {"index": 0, "path": "b"}]})",
         "/scenes/1: scene index listed twice"},
        {R"({"gravity": [0]})", "/gravity: expected [x, y]"},
        {R"([1, 2])", "/: expected an object"},
        {R"({"layers": )", "malformed JSON"},
    };
    for (const Case& c : cases) {
        engine::ProjectSettings settings;
        std::string error = LoadText(c.json, settings);
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.json << " gave: " << error;
    }
}
