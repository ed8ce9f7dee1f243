#include "app/LevelTour.h"
#include "core/saves/SaveSystem.h"
#include "tests/core/flow/FlowWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
struct LevelTourTest : FlowWorld {};

// The steps a load passes through depend on how much a scene holds: keep its first and last.
std::string FirstAndLastProgress(std::string line) {
    const std::string seen = "loading progress seen: ";
    const std::size_t at = line.find(seen);
    if (at == std::string::npos) return line;
    const std::string steps = line.substr(at + seen.size());
    const std::size_t firstEnd = steps.find(' ');
    const std::size_t lastStart = steps.rfind(' ');
    if (firstEnd == std::string::npos) return line;
    return line.substr(0, at + seen.size()) + steps.substr(0, firstEnd) + " .. " + steps.substr(lastStart + 1);
}
} // namespace

TEST_F(LevelTourTest, GoesHomeToALevelToTheNextAndBackHomeSavingOnTheWay) {
    ASSERT_EQ(world.LoadScene(0), "");
    std::vector<std::string> lines;
    LevelTour tour(world.runtime(), [&](const std::string& line) { lines.push_back(line); });
    ASSERT_TRUE(tour.Run()) << (lines.empty() ? "" : lines.back());
    const std::vector<std::string> scenes = {
        "tour: scene 0 'Loader'",
        "tour: scene 1 'Home', loading progress seen: 11% .. 100%",
        "tour: press play on the home screen",
        "tour: skip the intro",
        "tour: scene 0 'Loader'",
        "tour: scene 2 'Level2', loading progress seen: 11% .. 100%",
        "tour: level end reached in scene 2",
        "tour: scene 0 'Loader'",
        "tour: scene 3 'Level3', loading progress seen: 11% .. 100%",
        "tour: level end reached in scene 3",
        "tour: exit to the home scene",
        "tour: scene 1 'Home', loaded directly",
    };
    ASSERT_GE(lines.size(), scenes.size() + 1);
    std::vector<std::string> seen;
    for (std::size_t i = 1; i <= scenes.size(); ++i) seen.push_back(FirstAndLastProgress(lines[i]));
    EXPECT_EQ(seen, scenes);
    auto progress = SaveSystem::LoadGameData();
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->levelsCleared, 3);
    EXPECT_GT(progress->gemsCollected, 0) << "the gems picked up on the way are saved";
    auto shop = SaveSystem::LoadShopData();
    ASSERT_TRUE(shop);
    EXPECT_GT(shop->coinsCollected, 0) << "and so are the coins";
    EXPECT_EQ(data()->CurrentLevel, 1);
}
