/*
 * Checks that upgrades bought in the shop change the hero in a level. Buy runs a shop over the
 * game's own assets, writes the purchase to the shop file and then wipes the live values;
 * StartLevel loads a scene, which has to restore the upgrade from that file. The tests then
 * compare the hero's maximum health, or replay recorded input and watch for a dash. Buy must come
 * before StartLevel, since the file is what connects the two.
 */
#include "tests/interface/InterfaceWorld.h"

#include "core/data/AgentDataSO.h"
#include "core/data/GameManagerDataSO.h"
#include "core/saves/ShopController.h"
#include "core/saves/ShopDataController.h"
#include "core/shop/ShopItemDataSO.h"
#include "core/values/BoolVariable.h"
#include "core/values/IntVariable.h"
#include "core/values/ListVariable.h"
#include "core/values/StringVariable.h"
#include "engine/input/InputRecording.h"
#include "hero/Agent.h"
#include "hero/health/Damageable.h"
#include "hero/states/StateFactory.h"
#include "interface/shop/ShopItem.h"
#include "interface/shop/ShopManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The game's own shop items bought in a shop wired to the shared values, then a level started:
// the upgrade has to come back from the shop file as the level restores it.
struct ShopUpgrades : ::testing::Test {
    // Comes first because the members below load their assets through this world.
    engine::testing::Harness world{interfacetest::Options()};
    std::filesystem::path folder = interfacetest::FreshDataFolder(world);
    GameManagerDataSO* data = Asset<GameManagerDataSO>("data/GameManagerData.json");
    ListVariable* purchased = Asset<ListVariable>("values/shop/ItemsPurchased.json");
    ListVariable* multiPurchased = Asset<ListVariable>("values/shop/MultiItemsPurchased.json");

    // Loads the game's shared asset, so the lists and currencies wired into the shop are the ones
    // the level works with.
    template <class T> T* Asset(const std::string& path) { return world.runtime().assets.Load<T>(path); }

    // Makes a reference that follows the variable instead of holding a constant, so the bridge
    // saves current amounts.
    static IntReference Live(IntVariable* value) {
        IntReference reference;
        reference.UseConstant = false;
        reference.Variable = value;
        return reference;
    }

    // Opens a shop over the player's coins and buys the item `times` times.
    void Buy(const std::string& itemPath, int times, int coins) {
        // Inactive until everything is wired. Each call builds its own shop, while the lists and
        // currencies are shared between calls, which is why they are reset below.
        engine::GameObject& object = interfacetest::Dormant(world, "Shop");
        auto* controller = object.AddComponent<ShopController>();
        auto* bridge = object.AddComponent<ShopDataController>();
        auto* manager = object.AddComponent<ShopManager>();
        auto* item = Asset<ShopItemDataSO>(itemPath);
        ASSERT_NE(item, nullptr) << itemPath;
        controller->itemsPurchased = purchased;
        controller->multiItemsPurchased = multiPurchased;
        controller->shopItems.push_back(item);
        bridge->itemsPurchasedRef.Variable = purchased;
        bridge->multiItemsPurchasedRef.Variable = multiPurchased;
        bridge->coinsCollectedRef = Live(data->CoinsCollected);
        bridge->greenGemsCollectedRef = Live(data->GreenGemsCollected);
        bridge->blueGemsCollectedRef = Live(data->BlueGemsCollected);
        bridge->purpleGemsCollectedRef = Live(data->PurpleGemsCollected);
        manager->shopController = controller;
        manager->shopDataController = bridge;
        manager->gameManagerData = data;
        data->CoinsCollected->Value = coins;
        // The lists are emptied before the save, so a repeated call overwrites the purchases of
        // the previous one and counts from nothing.
        purchased->Value->clear();
        multiPurchased->Value->clear();
        bridge->SaveData(); // a shop file from an earlier level end, nothing bought yet
        object.SetActive(true);
        world.Step();
        auto* card = world.Create("Card").AddComponent<ShopItem>();
        card->itemsPurchased = purchased;
        card->multiItemsPurchased = multiPurchased;
        card->shopItemData = item;
        // With times at 0 the loop is skipped, but the file has already been written with nothing
        // bought; that is the baseline the tests compare with.
        for (int i = 0; i < times; ++i) {
            manager->ProcessGameItem(card);
            ASSERT_EQ(manager->PurchaseStatus(), "Item Purchased.");
        }
        // Only the file carries the purchase into the level.
        purchased->Value->clear();
        multiPurchased->Value->clear();
        // An item need not have both variables, so each is checked before it is reset. A value
        // left here would let the level see the purchase without reading the file.
        if (item->Repurchases) item->Repurchases->Value.clear();
        if (item->InGamePurchased) item->InGamePurchased->Value = false;
    }

    // An empty string from LoadScene means success. The step lets the new scene start before the
    // hero is looked up; the result can be null, so callers check it.
    Agent* StartLevel(const std::string& scene) {
        EXPECT_EQ(world.LoadScene(scene), "");
        world.Step();
        return world.runtime().FindObjectOfType<Agent>();
    }
};

TEST_F(ShopUpgrades, ExtraLifeBarsGiveTheNextLevelMoreHealth) {
    const int base = Asset<AgentDataSO>("data/hero/AgentData.json")->health;
    // Each pass buys the whole number afresh instead of adding to the last pass: with bought at 2
    // the file holds two purchases and the hero has to get base + 2. Pass 0 proves that the plain
    // level gives the base value.
    for (int bought = 0; bought <= 3; ++bought) {
        SCOPED_TRACE(bought);
        Buy("data/shop/ExtraLife.json", bought, 1000);
        Agent* agent = StartLevel("scenes/Level2.scene.json");
        ASSERT_TRUE(agent && agent->damageable);
        EXPECT_EQ(agent->damageable->MaxHealth(), base + bought);
    }
}

// The same input is played twice, without and with the dash, so the purchase is the difference
// between the runs.
TEST_F(ShopUpgrades, TheHeroDashesOnlyOnceTheDashIsBought) {
    engine::InputRecording recording;
    std::string error;
    ASSERT_TRUE(engine::InputRecording::Load(
        std::string(PLATFORMER_CONTENT_DIR) + "/recordings/courses/Level3.replay.json", recording, error))
        << error;
    for (bool bought : {false, true}) {
        SCOPED_TRACE(bought);
        Buy("data/shop/Dash.json", bought ? 1 : 0, 1000);
        // The level comes from the recording, because the recorded input fits that level alone.
        Agent* agent = StartLevel(recording.scene);
        ASSERT_NE(agent, nullptr);
        bool dashed = false;
        engine::InputReplay replay(recording);
        // Ends at the first dash, once the hero has reached x 1180, or when the recording runs
        // out. The replay step stands last in the condition, so no further input is played after a
        // dash has been seen.
        while (!dashed && agent->transform().position().x < 1180.0f && replay.Step(world.runtime())) {
            StateType kind{};
            // The kind counts only if KindOf could name the current state; otherwise it would
            // still hold its default value.
            dashed = agent->stateFactory->KindOf(agent->currentState.Get(), kind) && kind == StateType::Dash;
        }
        EXPECT_EQ(dashed, bought);
    }
}

} // namespace
