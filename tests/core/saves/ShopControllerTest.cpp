/*
 * Checks how the shop controller turns a saved shop file back into purchase lists, item flags and
 * repurchase counters. A loading test builds items with Item, may write a file through SaveShop,
 * then calls ProcessShopData and reads the variables shared with the controller. Items are
 * registered before that call, since they are what it updates. The last two tests cover clearing
 * the lists and quitting.
 */
#include "core/saves/ShopController.h"
#include "core/saves/SaveSystem.h"
#include "core/saves/ShopDataController.h"
#include "core/shop/ShopItemDataSO.h"
#include "tests/core/saves/SaveWorld.h"

#include <gtest/gtest.h>

namespace {
struct ShopControllerTest : SaveWorld {
    ListVariable* purchased = Make<ListVariable>("ItemsPurchased");
    ListVariable* multiPurchased = Make<ListVariable>("MultiItemsPurchased");
    ShopController& controller = Add<ShopController>("ShopController");

    ShopControllerTest() {
        controller.itemsPurchased = purchased;
        controller.multiItemsPurchased = multiPurchased;
    }

    // Counters hold text, not numbers: the id, an underscore and an index, such as extra_life_2.
    // The item is also registered with the controller, so a test needs no further setup for it.
    ShopItemDataSO* Item(const std::string& id, bool multi = false, int maxRepurchases = 0, bool withCounter = true) {
        auto* item = Make<ShopItemDataSO>(id);
        item->ShopID = id;
        item->IsMultiPurchaseable = multi;
        item->MaxRepurchases = maxRepurchases;
        item->InGamePurchased = Make<BoolVariable>(id + "Purchased");
        if (withCounter) item->Repurchases = Make<StringVariable>(id + "Repurchases");
        controller.shopItems.push_back(item);
        return item;
    }

    // Writes the shop file the way the game does, from lists of the bridge.
    void SaveShop(std::vector<std::string> items, std::vector<std::string> multi) {
        // These lists are separate from purchased and multiPurchased, so what a test later finds
        // in those came through the file.
        auto& bridge = Add<ShopDataController>("ShopData");
        auto* itemList = Make<ListVariable>("SavedItems");
        auto* multiList = Make<ListVariable>("SavedMulti");
        *itemList->Value = std::move(items);
        *multiList->Value = std::move(multi);
        bridge.itemsPurchasedRef.Variable = itemList;
        bridge.multiItemsPurchasedRef.Variable = multiList;
        ASSERT_TRUE(SaveSystem::SaveShopData(bridge));
    }
};
} // namespace

TEST_F(ShopControllerTest, WithNoShopFileNothingIsOwnedAndEveryCounterStartsAtZero) {
    auto* dash = Item("dash");
    auto* life = Item("extra_life", true, 3);
    // Stale ownership from before the load: with no file, both the flag and the list entry have to
    // be cleared.
    dash->InGamePurchased->Value = true;
    purchased->SetValue("dash");
    int flagSets = 0;
    dash->InGamePurchased->ValueSetEvent.Add(&flagSets, [&](bool) { ++flagSets; });
    controller.ProcessShopData();
    EXPECT_FALSE(controller.GetShopData().has_value());
    EXPECT_TRUE(purchased->Value->empty());
    EXPECT_FALSE(dash->InGamePurchased->Value);
    // One write for the whole pass: the flag goes from true to false without being set in between.
    EXPECT_EQ(flagSets, 1);
    EXPECT_FALSE(life->InGamePurchased->Value);
    EXPECT_EQ(dash->Repurchases->Value, "dash_0");
    EXPECT_EQ(life->Repurchases->Value, "extra_life_0");
    EXPECT_TRUE(world.log().captured().empty()) << "a missing shop file is not logged";
}

TEST_F(ShopControllerTest, RestoresListsFlagsAndTheLowestRepurchaseFound) {
    auto* dash = Item("dash");
    auto* spread = Item("spread_shot");
    auto* life = Item("extra_life", true, 3);
    auto* ammo = Item("extra_ammo", true, 3);
    auto* fire = Item("extra_fire", true, -1);
    // extra_life has a limit of 3 and only an entry for 1, so its counter becomes extra_life_1.
    // extra_ammo has entries for 2 and 0, and the lower index wins although it comes later in the
    // list.
    SaveShop({"dash", "extra_life"}, {"extra_life_1", "extra_ammo_2", "extra_ammo_0", "extra_fire_0"});
    purchased->SetValue("stale");
    controller.ProcessShopData();
    ASSERT_TRUE(controller.GetShopData().has_value());
    EXPECT_EQ(*purchased->Value, (std::vector<std::string>{"dash", "extra_life"}));
    EXPECT_EQ(multiPurchased->Value->size(), 4u);
    EXPECT_TRUE(dash->InGamePurchased->Value);
    EXPECT_FALSE(spread->InGamePurchased->Value);
    EXPECT_TRUE(life->InGamePurchased->Value);
    EXPECT_EQ(life->Repurchases->Value, "extra_life_1");
    EXPECT_EQ(ammo->Repurchases->Value, "extra_ammo_0");
    EXPECT_EQ(fire->Repurchases->Value, "extra_fire_0") << "a negative limit searches nothing";
    EXPECT_EQ(dash->Repurchases->Value, "") << "single items are left alone while multi entries exist";
}

TEST_F(ShopControllerTest, AnEmptyPurchasedListLeavesTheFlagsAsTheyAre) {
    auto* dash = Item("dash");
    auto* life = Item("extra_life", true, 3);
    dash->InGamePurchased->Value = true;
    // A file with empty lists is not the same as no file: shop data exists, and the owned flag of
    // dash survives, where a missing file would reset it.
    SaveShop({}, {});
    controller.ProcessShopData();
    ASSERT_TRUE(controller.GetShopData().has_value());
    EXPECT_TRUE(dash->InGamePurchased->Value);
    EXPECT_FALSE(life->InGamePurchased->Value);
    // Without multi entries every counter, single items' too, goes back to "_0".
    EXPECT_EQ(dash->Repurchases->Value, "dash_0");
    EXPECT_EQ(life->Repurchases->Value, "extra_life_0");
}

TEST_F(ShopControllerTest, ItemsWithoutACounterOrFlagAreSkipped) {
    auto* plain = Item("plain", true, 2, false);
    plain->InGamePurchased = nullptr;
    // A null entry in shopItems has to be passed over, as well as an item with null variables.
    controller.shopItems.push_back(nullptr);
    SaveShop({"plain"}, {"plain_1"});
    controller.ProcessShopData();
    EXPECT_EQ(*purchased->Value, std::vector<std::string>{"plain"});
    EXPECT_TRUE(world.log().captured().empty());
}

TEST_F(ShopControllerTest, ClearEmptiesBothListsWithoutTellingAnyone) {
    purchased->SetValue("dash");
    multiPurchased->SetValue("extra_life_0");
    int changes = 0;
    // Subscribed after the two SetValue calls, so just notifications from the clearing would
    // count.
    purchased->OnChangedEvent.Add(&changes, [&] { ++changes; });
    controller.ClearShopData();
    EXPECT_TRUE(purchased->Value->empty());
    EXPECT_TRUE(multiPurchased->Value->empty());
    EXPECT_EQ(changes, 0);
}

TEST_F(ShopControllerTest, QuittingDropsTheRunsShopStateAndSavesNothing) {
    auto* life = Item("extra_life", true, 3);
    life->IsPurchased = true;
    life->InGamePurchased->Value = true;
    life->Repurchases->Value = "extra_life_2";
    purchased->SetValue("extra_life");
    world.runtime().Quit();
    EXPECT_TRUE(purchased->Value->empty());
    EXPECT_FALSE(life->IsPurchased);
    EXPECT_FALSE(life->InGamePurchased->Value);
    // Quitting empties the counter, while loading without a file sets it to index 0.
    EXPECT_EQ(life->Repurchases->Value, "");
    // The folder began empty, so a save on quitting would show up here.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}
