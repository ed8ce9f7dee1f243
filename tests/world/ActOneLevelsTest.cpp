/*
 * Loads each story level of three worlds and checks that the objects placed in it agree with the
 * numbers and lists the game keeps about it. One parameterised test runs once per row of the level
 * table, reading the row's scene number, list word and chest-total field, and compares the scene's
 * chests, keys and children with the shared assets, the HUD and the game manager. A second test
 * adds up the chests over each act's scene range and compares the sum with that act's stored
 * total. Adding or removing a chest therefore means changing the level's total and the act's total
 * together.
 */
#include "core/data/GameManagerDataSO.h"
#include "core/data/LevelIdentityAssets.h"
#include "core/data/UIManagerDataSO.h"
#include "core/values/ListVariable.h"
#include "hero/Agent.h"
#include "interface/hud/UIManager.h"
#include "tests/world/LevelObjectWorld.h"
#include "world/checkpoints/Banner.h"
#include "world/checkpoints/CheckpointCollision.h"
#include "world/collectibles/Collectible.h"
#include "world/goals/Chest.h"
#include "world/goals/NonPlayerCharacter.h"
#include "world/goals/SecretAreaController.h"
#include "world/switches/Gate.h"
#include "world/switches/SwitchController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {
// One row of expectations. The chest total is a pointer to member, so the single test body can
// read a different field of the same asset for each level.
struct ActOneLevel {
    int scene;
    const char* story; // the word of its progress lists: One to Five for scenes 2-6, Six to Ten for 8-12, Eleven to
                       // Fifteen for 14-18
    int UIManagerDataSO::*totalChests;
    // Rows that leave this out, scenes 2 to 6, belong to world 1.
    int world = 1;
};

// Scenes 7 and 13 have no row, so the word runs behind the scene number: scene 8 is "Six" and
// scene 14 is "Eleven".
const ActOneLevel kLevels[] = {
    {2, "One", &UIManagerDataSO::Level1TotalChests},
    {3, "Two", &UIManagerDataSO::Level2TotalChests},
    {4, "Three", &UIManagerDataSO::Level3TotalChests},
    {5, "Four", &UIManagerDataSO::Level4TotalChests},
    {6, "Five", &UIManagerDataSO::Level5TotalChests},
    {8, "Six", &UIManagerDataSO::Level6TotalChests, 2},
    {9, "Seven", &UIManagerDataSO::Level7TotalChests, 2},
    {10, "Eight", &UIManagerDataSO::Level8TotalChests, 2},
    {11, "Nine", &UIManagerDataSO::Level9TotalChests, 2},
    {12, "Ten", &UIManagerDataSO::Level10TotalChests, 2},
    {14, "Eleven", &UIManagerDataSO::Level11TotalChests, 3},
    {15, "Twelve", &UIManagerDataSO::Level12TotalChests, 3},
    {16, "Thirteen", &UIManagerDataSO::Level13TotalChests, 3},
    {17, "Fourteen", &UIManagerDataSO::Level14TotalChests, 3},
    {18, "Fifteen", &UIManagerDataSO::Level15TotalChests, 3},
};

struct ActOneLevelsTest : LevelObjectWorld, ::testing::WithParamInterface<ActOneLevel> {
    // Passing true also finds inactive objects, so something switched off at the start of the
    // level still counts as placed.
    template <class T> std::vector<T*> All() { return world.runtime().FindObjectsOfType<T>(true); }
};
} // namespace

// What a story level of acts 1 and 2 holds, as the level lists and the HUD count it: three chests, each
// on the level's chest list and with its key placed in the level, the chest total the screens and
// the HUD show, three children on the level's list with the HUD's three icons, a secret area, a
// checkpoint, a switch whose target is a gate, the hero and the finale flag.
TEST_P(ActOneLevelsTest, HoldsWhatItsListsCount) {
    const ActOneLevel& level = GetParam();
    ASSERT_EQ(world.LoadScene(level.scene), "");
    world.Step();
    // The row's word completes the asset paths: "One" gives
    // values/progress/LevelOneChestsCollected.json and values/progress/LevelOneKidsRescued.json.
    const std::string lists = std::string("values/progress/Level") + level.story;
    auto* chestList = world.runtime().assets.Load<ListVariable>(lists + "ChestsCollected.json");
    auto* childList = world.runtime().assets.Load<ListVariable>(lists + "KidsRescued.json");
    auto* totals = world.runtime().assets.Load<UIManagerDataSO>("data/UIManagerData.json");
    auto* hud = world.runtime().FindObjectOfType<UIManager>();
    ASSERT_TRUE(chestList && childList && totals && hud);
    ASSERT_NE(GameManager::instance(), nullptr);
    EXPECT_EQ(GameManager::instance()->currentGameLevel, level.scene);
    EXPECT_EQ(GameManager::instance()->currentGameWorld, level.world);

    const auto chests = All<Chest>();
    EXPECT_EQ(chests.size(), 3u);
    EXPECT_EQ(totals->*level.totalChests, static_cast<int>(chests.size()));
    EXPECT_EQ(hud->numberOfLevelChests, static_cast<int>(chests.size()));
    // Compares pointers: the HUD must refer to the very list object loaded above, and a different
    // list with equal contents would fail.
    EXPECT_EQ(hud->chestsCollected, chestList);
    // A multiset, because two keys of one colour must be able to serve two chests of that colour.
    std::multiset<int> keyColours;
    for (const Collectible* pickup : All<Collectible>()) {
        if (pickup->keyConfigData) keyColours.insert(static_cast<int>(pickup->keyConfigData->KeyColor));
    }
    std::set<std::string> chestNames;
    for (const Chest* chest : chests) {
        ASSERT_TRUE(chest->chestData && chest->chestConfigData);
        chestNames.insert(chest->chestData->ChestName);
        EXPECT_EQ(chest->chestsCollectedData, chestList) << chest->chestData->ChestName;
        const int colour = static_cast<int>(chest->chestConfigData->ChestColor);
        EXPECT_TRUE(keyColours.count(colour)) << chest->chestData->ChestName << " has no key in the level";
        // Each chest uses up one key. Erasing by iterator removes a single entry, where erasing by
        // value would drop every key of that colour. With two chests of one colour and one such
        // key, the first chest passes and the second fails.
        if (auto found = keyColours.find(colour); found != keyColours.end()) keyColours.erase(found);
    }
    // The set drops repeated names, so three chests of which two share a name give 2 against 3.
    EXPECT_EQ(chestNames.size(), chests.size()) << "each chest is its own entry on the list";

    const auto children = All<NonPlayerCharacter>();
    std::set<int> icons;
    std::set<std::string> childNames;
    for (const NonPlayerCharacter* child : children) {
        ASSERT_NE(child->npcData, nullptr);
        EXPECT_EQ(child->kidsRescuedData, childList) << child->npcData->NPCName;
        icons.insert(child->index);
        childNames.insert(child->npcData->NPCName);
    }
    // The indices must be exactly 1, 2 and 3: children numbered 1, 2 and 2 would leave {1, 2} and
    // fail.
    EXPECT_EQ(icons, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(childNames.size(), 3u);

    const auto secrets = All<SecretAreaController>();
    // Fatal, because the next line reads the first element.
    ASSERT_EQ(secrets.size(), 1u);
    EXPECT_FALSE(secrets[0]->locationName.empty());
    EXPECT_FALSE(All<CheckpointCollision>().empty());
    const auto switches = All<SwitchController>();
    ASSERT_EQ(switches.size(), 1u);
    ASSERT_TRUE(switches[0]->targetObject);
    EXPECT_NE(switches[0]->targetObject->GetComponent<Gate>(), nullptr);
    EXPECT_EQ(All<Agent>().size(), 1u);
    EXPECT_NE(Banner::LevelFinale(world.runtime()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ActOneLevelsTest, ::testing::ValuesIn(kLevels),
                         [](const ::testing::TestParamInfo<ActOneLevel>& entry) {
                             // Names each case by its scene, as in Scene8, so scene numbers in the
                             // table must stay unique for the test names to be unique.
                             return "Scene" + std::to_string(entry.param.scene);
                         });

// The act totals the level select and the ending show are the chests placed over the act's levels.
struct ActChestTotals : LevelObjectWorld {};

TEST_F(ActChestTotals, MatchWhatTheActsLevelsHold) {
    struct Act {
        int number;
        int GameManagerDataSO::*total;
        int firstScene, lastScene;
    };
    // Both ends of a range are included, five scenes to an act; scenes 7 and 13 fall between the
    // ranges.
    const Act acts[] = {{1, &GameManagerDataSO::Act1TotalChests, 2, 6},
                        {2, &GameManagerDataSO::Act2TotalChests, 8, 12},
                        {3, &GameManagerDataSO::Act3TotalChests, 14, 18}};
    for (const Act& act : acts) {
        int placed = 0;
        for (int scene = act.firstScene; scene <= act.lastScene; ++scene) {
            ASSERT_EQ(world.LoadScene(scene), "") << scene;
            // Counts what is placed straight after loading, inactive chests included. At the three
            // chests per level that the test above expects, an act comes to 5 x 3 = 15.
            placed += static_cast<int>(world.runtime().FindObjectsOfType<Chest>(true).size());
        }
        auto* data = world.runtime().assets.Load<GameManagerDataSO>("data/GameManagerData.json");
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->*act.total, placed) << "act " << act.number;
    }
}
