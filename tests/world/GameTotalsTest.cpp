#include "core/data/GameManagerDataSO.h"
#include "tests/world/LevelObjectWorld.h"
#include "world/goals/Chest.h"
#include "world/goals/SecretAreaController.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {
struct GameTotals : LevelObjectWorld {};

// The ending's "Secret Areas Found: n of N" and "Chests Opened: n of N" and the secret-area and
// all-chests achievements read the game's totals: they are what the levels hold, and each secret
// area has a name of its own (the found list keeps names, so two areas of one name could never
// both count). A total of 0 would unlock an achievement at the first find.
TEST_F(GameTotals, AreTheSecretAreasAndChestsTheLevelsHold) {
    std::set<std::string> names;
    int secrets = 0;
    int chests = 0;
    for (int scene = 2; scene <= 24; ++scene) {
        ASSERT_EQ(world.LoadScene(scene), "") << scene;
        chests += static_cast<int>(world.runtime().FindObjectsOfType<Chest>(true).size());
        for (const SecretAreaController* area : world.runtime().FindObjectsOfType<SecretAreaController>(true)) {
            ++secrets;
            EXPECT_TRUE(names.insert(area->locationName).second)
                << "scene " << scene << " repeats the secret area name '" << area->locationName << "'";
        }
    }
    auto* data = world.runtime().assets.Load<GameManagerDataSO>("data/GameManagerData.json");
    ASSERT_NE(data, nullptr);
    EXPECT_GT(secrets, 0);
    EXPECT_EQ(data->TotalSecretAreas, secrets);
    EXPECT_EQ(data->TotalChests, chests);
    EXPECT_EQ(data->Act1TotalChests + data->Act2TotalChests + data->Act3TotalChests, chests);
}
} // namespace
