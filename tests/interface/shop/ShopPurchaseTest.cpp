/*
 * Tests buying in the shop with hand-made items, checking the live currency, the purchase lists,
 * the status text and the saved file together. The fixture wires a controller, a save bridge and a
 * manager to the same variables, so a payment made by the manager is visible to the bridge when it
 * saves. A test creates its items, calls Open to write a file and wake the shop, sets the live
 * funds and then processes a card. Tables cover single purchases and advertisement rewards;
 * separate tests cover gains since the last save, repurchases and a full disk.
 */
#include "tests/interface/InterfaceWorld.h"

#include "core/data/GameManagerDataSO.h"
#include "core/saves/SaveSystem.h"
#include "core/saves/ShopController.h"
#include "core/saves/ShopDataController.h"
#include "core/shop/ShopItemDataSO.h"
#include "core/values/BoolVariable.h"
#include "core/values/IntVariable.h"
#include "core/values/ListVariable.h"
#include "core/values/StringVariable.h"
#include "engine/services/RewardedAds.h"
#include "engine/ui/Text.h"
#include "interface/shop/ShopItem.h"
#include "interface/shop/ShopManager.h"
#include "tests/FullDisk.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A shop with its save bridge over the four live currencies, the two purchase lists and cards
// made by hand (the card template is content, tested with the home scene).
struct Shop : ::testing::Test {
    // Members are initialised in the order written, and later ones use earlier ones: the world
    // creates the variables, and data has to exist before Currency fills its slots.
    engine::testing::Harness world{interfacetest::Options()};
    std::filesystem::path folder = interfacetest::FreshDataFolder(world);
    ListVariable* purchased = Make<ListVariable>("ItemsPurchased");
    ListVariable* multiPurchased = Make<ListVariable>("MultiItemsPurchased");
    GameManagerDataSO* data = Make<GameManagerDataSO>("GameManagerData");
    IntVariable* coins = Currency("Coins", data->CoinsCollected);
    IntVariable* green = Currency("Green", data->GreenGemsCollected);
    IntVariable* blue = Currency("Blue", data->BlueGemsCollected);
    IntVariable* purple = Currency("Purple", data->PurpleGemsCollected);
    // Stays inactive while the components are added and wired; Open switches it on once the
    // references are set.
    engine::GameObject& object = interfacetest::Dormant(world, "Shop");
    ShopController* controller = object.AddComponent<ShopController>();
    ShopDataController* bridge = object.AddComponent<ShopDataController>();
    ShopManager* manager = object.AddComponent<ShopManager>();
    engine::Text* counter = world.Create("Counter").AddComponent<engine::Text>();

    template <class T> T* Make(const std::string& name) { return world.runtime().assets.Create<T>(name); }
    // Stores the new variable in the slot of the game data and returns the same pointer, so coins
    // and data->CoinsCollected are one object and a change through either is seen by both.
    IntVariable* Currency(const std::string& name, IntVariable*& slot) { return slot = Make<IntVariable>(name); }
    static IntReference Live(IntVariable* value) {
        IntReference reference;
        // With the constant switched off the reference follows the variable, so the bridge saves
        // the amount at that moment and not a fixed number.
        reference.UseConstant = false;
        reference.Variable = value;
        return reference;
    }

    Shop() {
        controller->itemsPurchased = purchased;
        controller->multiItemsPurchased = multiPurchased;
        bridge->itemsPurchasedRef.Variable = purchased;
        bridge->multiItemsPurchasedRef.Variable = multiPurchased;
        bridge->coinsCollectedRef = Live(coins);
        bridge->greenGemsCollectedRef = Live(green);
        bridge->blueGemsCollectedRef = Live(blue);
        bridge->purpleGemsCollectedRef = Live(purple);
        manager->shopController = controller;
        manager->shopDataController = bridge;
        manager->gameManagerData = data;
        manager->itemDetailsRepurchaseCounterText = counter;
    }

    // Registers the item with the controller, so the tests call it before Open. With
    // maxRepurchases left at 0 the item can be bought once and has no Repurchases variable; a
    // positive number makes it repeatable up to that limit.
    ShopItemDataSO* Item(const std::string& id, CurrencyType currency, int price, int maxRepurchases = 0) {
        auto* item = Make<ShopItemDataSO>(id);
        item->ShopID = id;
        item->CurrencyType = currency;
        item->GameItemPrice = price;
        item->InGamePurchased = Make<BoolVariable>(id + "Purchased");
        if (maxRepurchases > 0) {
            item->IsMultiPurchaseable = true;
            item->MaxRepurchases = maxRepurchases;
            item->Repurchases = Make<StringVariable>(id + "Repurchases");
        }
        controller->shopItems.push_back(item);
        return item;
    }

    // Each call makes another card over the same item and lists, so what has been bought is held
    // by the shared data and not by the card.
    ShopItem* Card(ShopItemDataSO* item) {
        auto* card = world.Create(item->ShopID + "Card").AddComponent<ShopItem>();
        card->itemsPurchased = purchased;
        card->multiItemsPurchased = multiPurchased;
        card->shopItemData = item;
        return card;
    }

    // Writes the shop file with these coins, then opens the shop.
    void Open(int savedCoins, bool withFile = true) {
        if (withFile) {
            // The bridge reads the live variable, so the amount has to be set before saving. The
            // file is written before the shop wakes. Without a file neither happens and coins keep
            // their earlier value.
            coins->Value = savedCoins;
            ASSERT_TRUE(SaveSystem::SaveShopData(*bridge));
        }
        object.SetActive(true);
        world.Step();
    }

    // Reads the file itself, not the live variable. The -1 for a missing file cannot be mistaken
    // for an amount these tests save.
    int SavedCoins() const {
        auto saved = SaveSystem::LoadShopData();
        return saved ? saved->coinsCollected : -1;
    }
};

// One purchase attempt: the state before it, then the status, funds and ownership expected
// afterwards.
struct PurchaseCase {
    const char* name;
    CurrencyType currency;
    int price;
    int funds;     // live amount when buying
    bool withFile; // a shop file exists
    bool purchasable;
    bool owned; // bought before
    const char* status;
    int fundsAfter;
    bool ownedAfter;
};

// Funds equal to the price are enough: 100 coins for a price of 100 leave 0, while 99 are refused
// and stay 99. BlueEnough leaves 7 - 5 = 2. In the refused rows the funds after equal the funds
// before.
const PurchaseCase kPurchases[] = {
    {"ExactCoins", CurrencyType::Gold, 100, 100, true, true, false, "Item Purchased.", 0, true},
    {"OneCoinShort", CurrencyType::Gold, 100, 99, true, true, false, "More gold coins required.", 99, false},
    {"GreenShort", CurrencyType::Green_Gems, 5, 4, true, true, false, "More green gems required.", 4, false},
    {"BlueShort", CurrencyType::Blue_Gems, 5, 0, true, true, false, "More blue gems required.", 0, false},
    {"PurpleShort", CurrencyType::Purple_Gems, 5, 1, true, true, false, "More purple gems required.", 1, false},
    {"BlueEnough", CurrencyType::Blue_Gems, 5, 7, true, true, false, "Item Purchased.", 2, true},
    {"NotOnSale", CurrencyType::Gold, 10, 500, true, false, false, "Not available for purchase at this time.", 500,
     false},
    {"NoShopFile", CurrencyType::Gold, 10, 500, false, true, false, "No funds available.", 500, false},
    {"AlreadyBought", CurrencyType::Gold, 10, 500, true, true, true, "Item already purchased.", 500, true},
    {"AdCurrencyDoesNothing", CurrencyType::Ad_Based, 10, 500, true, true, false, "", 500, false},
};

struct Purchases : Shop, ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(Purchases, FundsFlagsAndStatus) {
    const PurchaseCase& c = GetParam();
    ShopItemDataSO* item = Item("upgrade", c.currency, c.price);
    item->IsPurchasable = c.purchasable;
    // Marks the item as owned before the shop opens, the way an earlier purchase would have left
    // the list.
    if (c.owned) purchased->SetValue("upgrade");
    // The file says 0 coins in all rows that have one; the money to spend is put into the live
    // variable afterwards, so a purchase has to count live funds.
    Open(0, c.withFile);
    // Picks the variable the price is taken from. Gold and the advertisement currency both fall
    // through to coins, which lets the latter row check that 500 coins stay untouched.
    IntVariable* funds = c.currency == CurrencyType::Green_Gems    ? green
                         : c.currency == CurrencyType::Blue_Gems   ? blue
                         : c.currency == CurrencyType::Purple_Gems ? purple
                                                                   : coins;
    funds->Value = c.funds;
    manager->ProcessGameItem(Card(item));
    EXPECT_EQ(manager->PurchaseStatus(), c.status);
    EXPECT_EQ(funds->Value, c.fundsAfter);
    // The purchase list and the item's own flag have to agree, for refusals as well as for
    // purchases. In the AlreadyBought row the flag was not set by the test, so the shop has to
    // bring it in line with the list.
    EXPECT_EQ(purchased->GetValue("upgrade"), c.ownedAfter);
    EXPECT_EQ(item->InGamePurchased->Value, c.ownedAfter);
    // Wrapped in std::string so the text is compared and not the pointer. The file is checked just
    // for purchases that went through.
    if (std::string(c.status) == ShopManager::kItemPurchased) {
        auto saved = SaveSystem::LoadShopData();
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(saved->itemsPurchased, std::vector<std::string>{"upgrade"});
    }
}

// The case name becomes part of the test name, so it has to be unique in the table and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Shop, Purchases, ::testing::ValuesIn(kPurchases),
                         [](const auto& param) { return std::string(param.param.name); });

// The file's 50 coins would not cover the price of 100, but the live 130 do. The remainder, 130 -
// 100 = 30, has to be both the live and the saved amount.
TEST_F(Shop, GainsSinceTheLastSaveCountAndAreKept) {
    ShopItemDataSO* item = Item("dash", CurrencyType::Gold, 100);
    Open(50);
    coins->Value = 130; // picked up after the file was written
    manager->ProcessGameItem(Card(item));
    EXPECT_EQ(manager->PurchaseStatus(), "Item Purchased.");
    EXPECT_EQ(coins->Value, 30);
    EXPECT_EQ(SavedCoins(), 30);
}

TEST_F(Shop, ARepurchasableItemCountsUpToItsLimit) {
    ShopItemDataSO* item = Item("extra_life", CurrencyType::Gold, 10, 3);
    Open(100);
    coins->Value = 100;
    ShopItem* card = Card(item);
    std::vector<std::string> counters, left, statuses;
    // One attempt more than the limit of 3, so the last pass shows what happens when nothing is
    // left to buy.
    for (int attempt = 0; attempt < 4; ++attempt) {
        manager->ProcessGameItem(card);
        counters.push_back(item->Repurchases->Value);
        left.push_back(counter->GetText());
        statuses.push_back(manager->PurchaseStatus());
    }
    // The counter is the item's id, an underscore and the number bought, and the text shows what
    // remains: after the first purchase "extra_life_1" and 3 - 1 = "x2". The fourth attempt
    // changes neither.
    EXPECT_EQ(counters, (std::vector<std::string>{"extra_life_1", "extra_life_2", "extra_life_3", "extra_life_3"}));
    EXPECT_EQ(left, (std::vector<std::string>{"x2", "x1", "x0", "x0"}));
    EXPECT_EQ(statuses.back(), "Item already purchased.");
    EXPECT_EQ(statuses[2], "Item Purchased.");
    // The list holds the latest counter alone: a repurchase replaces the earlier entry instead of
    // adding another.
    EXPECT_EQ(*multiPurchased->Value, std::vector<std::string>{"extra_life_3"});
    EXPECT_TRUE(item->InGamePurchased->Value);
    // Three payments of 10 leave 100 - 30 = 70; the refused fourth attempt costs nothing.
    EXPECT_EQ(coins->Value, 70);
    auto saved = SaveSystem::LoadShopData();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->multiItemsPurchased, std::vector<std::string>{"extra_life_3"});
}

// The first purchase takes 150 - 100 = 50 coins although the save fails. The second item also
// costs 100, so it has to be refused on the live 50 and not be paid for from the 150 still in the
// file.
TEST_F(Shop, AFailedSaveIsReportedAndThePaymentIsNotTakenTwice) {
    ShopItemDataSO* first = Item("dash", CurrencyType::Gold, 100);
    ShopItemDataSO* second = Item("stomp", CurrencyType::Gold, 100);
    Open(150);
    coins->Value = 150;
    {
        // Limited to this block, so the disk is full for the first purchase and works again for
        // the second.
        FullDisk full;
        manager->ProcessGameItem(Card(first));
    }
    EXPECT_EQ(manager->PurchaseStatus(), ShopManager::kPurchaseNotSaved);
    EXPECT_TRUE(world.LogContains("Error writing to file: "));
    EXPECT_EQ(coins->Value, 50);
    manager->ProcessGameItem(Card(second));
    EXPECT_EQ(manager->PurchaseStatus(), "More gold coins required.");
    EXPECT_EQ(coins->Value, 50);
    EXPECT_FALSE(second->InGamePurchased->Value);
}

// One advertisement and the amounts expected after it; eachGemAfter applies to all three gem
// colours alike.
struct RewardCase {
    const char* name;
    AdReward reward;
    bool granted; // the advertisement paid out
    int coinsAfter;
    int eachGemAfter;
};

// The reward is 50, on top of 10 coins and 1 gem of each colour: Coins gives 10 + 50 = 60, Gems
// gives 1 + 50 = 51 of every colour. With no reward, or a refused advertisement, the amounts stay
// as they were.
const RewardCase kRewards[] = {
    {"Coins", AdReward::Coins, true, 60, 1},
    {"Gems", AdReward::Gems, true, 10, 51},
    {"Nothing", AdReward::None, true, 10, 1},
    {"Refused", AdReward::Coins, false, 10, 1},
};

struct Rewards : Shop, ::testing::WithParamInterface<RewardCase> {};

TEST_P(Rewards, AreGrantedOnceWhenTheAdvertisementPays) {
    const RewardCase& c = GetParam();
    ShopItemDataSO* item = Item("free_coins", CurrencyType::Ad_Based, 0);
    item->AdReward = c.reward;
    item->AdRewardAmount = 50;
    Open(10);
    coins->Value = 10;
    green->Value = blue->Value = purple->Value = 1;
    auto* ads = world.runtime().GetModule<engine::RewardedAds>();
    ASSERT_NE(ads, nullptr);
    // The refusing backend has to be in place before the card asks for an advertisement; the other
    // rows use the one the runtime came with.
    if (!c.granted) ads->SetBackend(std::make_unique<engine::RefusingRewardedAds>());
    Card(item)->PurchaseAdBasedItem(); // no card hook: nothing happens
    EXPECT_EQ(coins->Value, 10);
    ShopItem* card = Card(item);
    // Connects the card to the manager, the link the previous card lacked. The request then runs
    // from the card through this action to ProcessAdBasedItem.
    card->AdBasedPurchaseAction.Add(manager, &ShopManager::ProcessAdBasedItem);
    card->PurchaseAdBasedItem();
    manager->ProcessRewardAd(); // a second answer grants nothing more
    EXPECT_FALSE(manager->HasPendingReward());
    EXPECT_EQ(coins->Value, c.coinsAfter);
    EXPECT_EQ(green->Value, c.eachGemAfter);
    EXPECT_EQ(blue->Value, c.eachGemAfter);
    EXPECT_EQ(purple->Value, c.eachGemAfter);
    // After a refusal the file still holds the 10 coins written by Open. After a payout it has to
    // match the live coins, 60 in the Coins row.
    EXPECT_EQ(SavedCoins(), c.granted ? c.coinsAfter : 10);
}

INSTANTIATE_TEST_SUITE_P(Shop, Rewards, ::testing::ValuesIn(kRewards),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
