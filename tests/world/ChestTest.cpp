/*
 * Sends the hero to chests of different colours and states, and checks the keys used, the opened
 * count, the tips, the save and the drops. MakeChest wires a chest to the level's shared data and
 * steps one frame to start it, then EnterChest plays the visit. An opened chest is remembered
 * twice, by the Opened flag of its data within a run and by a list in the progress file across
 * runs, and the restore tests take one of the two away to see the other work.
 */
#include "world/goals/Chest.h"
#include "core/data/CollectibleDataSO.h"
#include "core/data/LevelIdentityAssets.h"
#include "core/events/GameEvent.h"
#include "core/saves/SaveSystem.h"
#include "core/values/ListVariable.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/world/LevelObjectWorld.h"

#include <gtest/gtest.h>

namespace {
struct ChestTest : LevelObjectWorld {
    // Adds up over all chests of a test, since their listeners share it, so the table test sets it
    // back to 0 for each case.
    int tips = 0;
    int saves = 0;

    // A chest of `color` in the running level, started.
    Chest& MakeChest(ChestColor color, const std::string& name = "LevelTwoChestA") {
        auto* config = Make<ChestConfigDataSO>("config" + name);
        config->ChestColor = color;
        config->AnimationSprites = {Make<engine::Sprite>("closed"), Make<engine::Sprite>("open")};
        // An existing data asset is reused, so the Opened flag left by one chest is met by the
        // next chest of the same name. That is how a restart in the same run is played.
        auto* chestData = world.runtime().assets.Load<ChestDataSO>("data/chests/" + name + ".json");
        if (!chestData) {
            chestData = Make<ChestDataSO>("data/chests/" + name + ".json");
            chestData->ChestName = name;
        }
        auto& object = world.Create(name);
        object.AddComponent<engine::SpriteRenderer>();
        auto* chest = object.AddComponent<Chest>();
        chest->gameManagerData = data();
        chest->levelData = level();
        chest->chestData = chestData;
        chest->chestConfigData = config;
        // The names do not line up: chests named LevelTwo, in a level entered as 2, are collected
        // in the LevelOne list, and the file returns them as levelOneChestsCollected.
        chest->chestsCollectedData = data()->LevelOneChestsCollected;
        chest->saveGameDataEvent = SaveEvent();
        // Counts only the tips being shown; a call with false, which hides one, adds nothing.
        chest->OnTipEvent.AddListener(this, [this](bool shown, BannerDataSO*) { tips += shown ? 1 : 0; });
        world.Step(1);
        return *chest;
    }

    GameEvent* SaveEvent() { return SavingEvent(saves); }
};

struct KeyCase {
    const char* name;
    ChestColor chest;
    std::vector<std::string> keys;
    bool openedBefore;
    bool opens;
    std::vector<std::string> keysLeft;
    int tipsShown;
};
} // namespace

TEST_F(ChestTest, EachColourOpensOnlyWithItsOwnKey) {
    // An opening uses up exactly one matching key: gold and red leave gold at a red chest, and two
    // greens leave one. A tip is due only at a closed chest without its key; an opened chest takes
    // no key and shows no tip.
    const KeyCase cases[] = {
        {"gold chest, gold key", ChestColor::gold, {"gold"}, false, true, {}, 0},
        {"gold chest, blue key", ChestColor::gold, {"blue"}, false, false, {"blue"}, 1},
        {"gold chest, no key", ChestColor::gold, {}, false, false, {}, 1},
        {"blue chest, blue key", ChestColor::blue, {"blue"}, false, true, {}, 0},
        {"purple chest, green key", ChestColor::purple, {"green"}, false, false, {"green"}, 1},
        {"red chest, red and gold", ChestColor::red, {"gold", "red"}, false, true, {"gold"}, 0},
        {"green chest, two green keys", ChestColor::green, {"green", "green"}, false, true, {"green"}, 0},
        {"opened chest, its key", ChestColor::gold, {"gold"}, true, false, {"gold"}, 0},
        {"opened chest, no key", ChestColor::gold, {}, true, false, {}, 0},
    };
    Enter(2);
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        tips = 0;
        level()->ChestsOpened = 0;
        level()->KeysCollected = c.keys;
        // The index comes from the address of c, so c must stay a reference into cases. It names
        // the chests Chest0 to Chest8, which keeps the Opened flag of one case out of the next.
        Chest& chest = MakeChest(c.chest, std::string("Chest") + std::to_string(&c - cases));
        if (c.openedBefore) {
            // Set after the chest has started, so the visit itself has to notice the flag.
            chest.chestData->Opened = true;
            level()->ChestsOpened = 0;
        }
        chest.EnterChest();
        EXPECT_EQ(chest.opened(), c.opens);
        EXPECT_EQ(level()->KeysCollected, c.keysLeft);
        EXPECT_EQ(level()->ChestsOpened, c.opens ? 1 : 0);
        EXPECT_EQ(tips, c.tipsShown);
        // Opened is the stored state, while opened() tells of an opening by this very chest: one
        // opened before gives true here and false there.
        EXPECT_EQ(chest.chestData->Opened, c.opens || c.openedBefore);
    }
}

TEST_F(ChestTest, AnOpenedChestIsRestoredFromTheRunFlagAndFromTheFileAndOpensNoMore) {
    Enter(2);
    level()->KeysCollected = {"gold"};
    Chest& first = MakeChest(ChestColor::gold);
    first.EnterChest();
    ASSERT_TRUE(first.opened());
    // The opening reached the progress file through the save event.
    auto saved = SaveSystem::LoadGameData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->levelOneChestsCollected, std::vector<std::string>{"LevelTwoChestA"});

    // A restart in the same run: the flag shows it open and it counts once.
    Enter(2);
    // Zeroed before the chest is made, so the 1 expected below can only come from its start; the
    // visit must not raise it to 2.
    level()->ChestsOpened = 0;
    level()->KeysCollected = {"gold"};
    Chest& again = MakeChest(ChestColor::gold);
    EXPECT_EQ(level()->ChestsOpened, 1);
    again.EnterChest();
    EXPECT_FALSE(again.spriteAnimatorController);
    EXPECT_EQ(level()->KeysCollected, std::vector<std::string>{"gold"});
    EXPECT_EQ(level()->ChestsOpened, 1);

    // A new run: only the file remembers it; the key stays and nothing is saved again.
    again.ResetChest();
    // The run flag has been reset, so Opened can only become true again from the list in the file.
    Enter(2);
    level()->ChestsOpened = 0;
    level()->KeysCollected = {"gold"};
    Chest& restored = MakeChest(ChestColor::gold);
    EXPECT_TRUE(restored.chestData->Opened);
    EXPECT_FALSE(restored.opened());
    EXPECT_EQ(restored.GetComponent<engine::SpriteRenderer>()->sprite,
              restored.chestConfigData->AnimationSprites.back());
    std::filesystem::remove(File("gameplay.data"));
    restored.EnterChest();
    EXPECT_EQ(level()->KeysCollected, std::vector<std::string>{"gold"});
    EXPECT_EQ(level()->ChestsOpened, 1);
    EXPECT_FALSE(std::filesystem::exists(File("gameplay.data")));
}

TEST_F(ChestTest, AChestOfALevelWithoutSavedListsIsNeverRestoredFromTheFile) {
    Enter(2);
    data()->LevelOneChestsCollected->SetValue("LevelTwoChestA");
    GameManager::instance()->UpdateSavedGameData();
    // The name is now in the file alone, and it is also MakeChest's default name, so a restore
    // from the file would show.
    data()->LevelOneChestsCollected->ClearValues();
    Enter(2);
    // Changed between Enter and MakeChest, so that the chest starts in level 7 although the level
    // was entered as 2.
    data()->CurrentLevel = 7;
    Chest& chest = MakeChest(ChestColor::gold);
    EXPECT_FALSE(chest.chestData->Opened);
    EXPECT_EQ(level()->ChestsOpened, 0);
}

namespace {
struct DropCase {
    const char* contents;
    bool burst;
    std::vector<const char*> tags; // what may fly out
    // Inclusive bounds on the sum over all tags: a burst may vary, as with 6 or 7 from GoldChest,
    // while a single drop is exactly 1.
    int fewest, most;
};
} // namespace

TEST_F(ChestTest, AnOpenedChestGivesWhatItHoldsFromTheLevelsPool) {
    const DropCase cases[] = {
        {"GoldChest", true, {"Heart", "Coin"}, 6, 7},
        {"BlueChest", true, {"Blue_Gem", "Green_Gem"}, 4, 5},
        {"PurpleChest", false, {"Purple_Gem", "Heart"}, 1, 1},
    };
    Enter(2);
    auto active = [this](const std::vector<const char*>& tags) {
        std::size_t n = 0;
        for (const char* tag : tags) n += world.runtime().FindGameObjectsWithTag(tag).size();
        return static_cast<int>(n);
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.contents);
        // Each opening uses up the gold key, so every case needs a new one.
        level()->KeysCollected = {"gold"};
        Chest& chest = MakeChest(ChestColor::gold, std::string("Drop") + c.contents);
        chest.collectiblesData =
            world.runtime().assets.Load<SpawnCollectiblesDataSO>(std::string("data/drops/") + c.contents + ".json");
        ASSERT_TRUE(chest.collectiblesData);
        chest.spawnMutipleCollectibles = c.burst;
        // The count covers the whole level, so what is already there must be subtracted, such as
        // hearts left from GoldChest when PurpleChest counts hearts too.
        int before = active(c.tags);
        chest.EnterChest();
        // Called by hand because no frame is stepped after EnterChest, so the animation cannot get
        // that far.
        chest.SpawnChestCollectibles(); // the opening's action frame
        int given = active(c.tags) - before;
        EXPECT_GE(given, c.fewest);
        EXPECT_LE(given, c.most);
    }
}
