#include "core/data/CollectibleDataSO.h"
#include "core/data/LevelIdentityAssets.h"
#include "core/events/GameIntegerEvent.h"
#include "core/saves/SaveSystem.h"
#include "core/values/ListVariable.h"
#include "engine/ui/Image.h"
#include "interface/hud/UIManager.h"
#include "tests/world/LevelObjectWorld.h"
#include "world/collectibles/AgentSpawnItems.h"
#include "world/goals/NonPlayerCharacter.h"

#include <gtest/gtest.h>

namespace {
struct ChildTest : LevelObjectWorld {
    int saves = 0;
    int rescuedResponses = 0;

    // With its thanks: the drop the level's children carry.
    NonPlayerCharacter& MakeChild(bool withThanks = false) {
        auto& object = world.Create("LevelTwoChildOne");
        if (withThanks) {
            auto* thanks = object.AddComponent<AgentSpawnItems>();
            thanks->collectilblesData =
                world.runtime().assets.Load<SpawnCollectiblesDataSO>("data/drops/ChildThanks.json");
        }
        auto* child = object.AddComponent<NonPlayerCharacter>();
        child->gameManagerData = data();
        child->npcData = world.runtime().assets.Load<NPCDataSO>("data/children/LevelTwoChildOne.json");
        child->levelData = level();
        child->kidsRescuedData = data()->LevelOneKidsRescued;
        child->index = 1;
        child->updateChildIconEvent = world.runtime().assets.Load<GameIntegerEvent>("events/UpdateChildIcon.json");
        child->saveGameDataEvent = SavingEvent(saves);
        child->kidRescued.AddListener(this, [this] { ++rescuedResponses; });
        world.Step(1);
        return *child;
    }

    engine::Sprite* Icon() {
        auto* hud = world.runtime().FindObjectOfType<UIManager>();
        return hud && hud->childIcon1 ? hud->childIcon1->sprite() : nullptr;
    }
};
} // namespace

TEST_F(ChildTest, ARescueLightsTheIconIsSavedAndIsRestoredOnARestart) {
    Enter(2);
    NonPlayerCharacter& child = MakeChild();
    engine::Sprite* captive = Icon();
    child.RescueNPC();
    child.RescueNPC(); // the rescue response fired twice: counted and saved once
    EXPECT_NE(Icon(), captive);
    EXPECT_EQ(level()->ChildrenRescued, std::vector<std::string>{"LevelTwoChildOne"});
    EXPECT_EQ(saves, 1);
    auto saved = SaveSystem::LoadGameData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->levelOneKidsRescued, std::vector<std::string>{"LevelTwoChildOne"});
    EXPECT_EQ(saved->totalAct1KidsRescued, 1);

    // A new run: the flag is gone, the file restores the child as rescued and its icon lit.
    child.ResetNPC();
    Enter(2);
    level()->ChildrenRescued.clear();
    rescuedResponses = 0;
    NonPlayerCharacter& restored = MakeChild();
    EXPECT_TRUE(restored.npcData->Rescued);
    EXPECT_NE(Icon(), captive);
    // The restore raises its events twice (from the file, then from the flag), as the level expects.
    EXPECT_EQ(rescuedResponses, 2);
    EXPECT_EQ(*data()->LevelOneKidsRescued->Value, std::vector<std::string>{"LevelTwoChildOne"});
    EXPECT_TRUE(level()->ChildrenRescued.empty());
    EXPECT_EQ(saves, 1);
}

TEST_F(ChildTest, ARescuedChildDropsItsThanksOnceAndARestoredOneNothing) {
    Enter(2);
    auto active = [this] {
        return world.runtime().FindGameObjectsWithTag("Green_Gem").size() +
               world.runtime().FindGameObjectsWithTag("Coin").size();
    };
    std::size_t before = active();
    NonPlayerCharacter& child = MakeChild(true);
    child.RescueNPC();
    std::size_t given = active() - before;
    EXPECT_EQ(given, 1u + 3u); // the single gem, then the burst of coins
    child.RescueNPC();
    EXPECT_EQ(active() - before, given);

    Enter(2); // a restart in the same run: restored as rescued, it gives nothing again
    before = active();
    MakeChild(true);
    EXPECT_EQ(active(), before);
}
