#include "core/saves/GameDataController.h"
#include "core/saves/SaveSystem.h"
#include "tests/core/flow/FlowWorld.h"

#include <gtest/gtest.h>

namespace {
// Stands for the chests, rescued children and checkpoint controller, which read the progress
// record from the game manager before their first frame.
struct ProgressReader : engine::Behaviour {
    int levelsCleared = -1;
    void Start() override {
        GameManager* manager = GameManager::instance();
        if (manager && manager->SavedGameData()) levelsCleared = manager->SavedGameData()->levelsCleared;
    }
};

struct StartOrderTest : FlowWorld {};
} // namespace

TEST_F(StartOrderTest, TheGameManagerLoadsProgressBeforeTheLevelObjectsReadIt) {
    auto& bridge = Add<GameDataController>("Bridge");
    bridge.levelsClearedRef = IntReference(5);
    ASSERT_TRUE(SaveSystem::SaveGameData(bridge));

    // Made first, so only the start order can put the game manager ahead of it.
    auto* reader = world.Create("Chest").AddComponent<ProgressReader>();
    auto* manager = world.Create("GameManager").AddComponent<GameManager>();
    manager->gameManagerDataSO = data();
    manager->currentGameLevel = 2;
    world.Step(1);
    EXPECT_EQ(reader->levelsCleared, 5);
    EXPECT_EQ(data()->LevelsCleared->Value, 5);
}
