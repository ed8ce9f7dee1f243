/*
 * Buys the dash in the home scene's shop through pointer clicks and checks the purchase wherever
 * it leaves a mark. SaveCoins must run before the scene is loaded, so that the shop starts from a
 * save with a known number of coins. The test then goes from the home screen to the cards, to the
 * dash's details and back. After the purchase it compares the interface, the shared value assets
 * and the saved file, which must all agree.
 */
#include "tests/interface/InterfaceWorld.h"

#include "core/saves/SaveSystem.h"
#include "core/saves/ShopDataController.h"
#include "core/shop/ShopItemDataSO.h"
#include "core/values/BoolVariable.h"
#include "core/values/IntVariable.h"
#include "engine/object/Transform.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "interface/screens/ScreenBase.h"
#include "interface/screens/ScreenStateMachine.h"
#include "interface/screens/ScreensController.h"
#include "interface/shop/ShopItem.h"
#include "interface/shop/ShopItemDetailsScreen.h"
#include "interface/shop/ShopManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// The shop of the home scene, pressed through the pointer as a player would.
struct HomeShop : ::testing::Test {
    engine::testing::Harness harness{interfacetest::Options()};
    std::filesystem::path folder = interfacetest::FreshDataFolder(harness);

    // The test reads the coins and the dash ability through this after the purchase, so it relies
    // on Load handing back the same object that the shop changes.
    template <class T> T* Asset(const std::string& path) { return harness.runtime().assets.Load<T>(path); }

    // The name of the current screen's type, or "none" when there is no such machine or screen.
    // The "HomeScreens" controller is used unchecked, so the scene must be loaded first.
    std::string Current() {
        auto* controller = harness.Find<ScreenManagement::ScreensController>("HomeScreens");
        auto* machine = dynamic_cast<ScreenManagement::ScreenStateMachine*>(controller->screenStateMachine());
        auto* screen = machine ? dynamic_cast<ScreenManagement::ScreenBase*>(machine->currentScreen()) : nullptr;
        return screen && screen->type() ? screen->type()->name : "none";
    }

    // Presses and releases at the object's centre, but only if the raycast there hits that very
    // object. No time passes here; the caller steps the harness to let the screen react.
    bool Click(engine::GameObject* object) {
        auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect || !rect->canvas()) return false;
        auto& events = harness.runtime().GetModule<engine::UiModule>()->eventSystem();
        const engine::Vector2 at = rect->canvas()->CanvasToScreen(rect->CanvasRect().center());
        if (events.Raycast(at) != &rect->gameObject()) return false;
        events.PointerDown(0, at);
        events.PointerUp(0, at);
        return true;
    }

    // Takes a reference, so the parent must be known to exist; only direct children are compared.
    static engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
        for (engine::Transform* child : parent.transform().children()) {
            if (child->gameObject().name() == name) return &child->gameObject();
        }
        return nullptr;
    }

    // A shop file from an earlier level end holding these coins.
    void SaveCoins(int coins) {
        auto* value = Asset<IntVariable>("values/currency/CoinsCollected.json");
        value->Value = coins;
        engine::GameObject& object = harness.Create("Bridge");
        auto* bridge = object.AddComponent<ShopDataController>();
        // Makes the reference read the IntVariable set above instead of a constant, so the save
        // holds the requested coins.
        bridge->coinsCollectedRef.UseConstant = false;
        bridge->coinsCollectedRef.Variable = value;
        ASSERT_TRUE(SaveSystem::SaveShopData(*bridge));
        // The bridge is needed only for writing the file and is removed before the home scene is
        // loaded.
        harness.runtime().Destroy(&object);
    }
};

} // namespace

TEST_F(HomeShop, ACardOpensItsDetailsAndTheDashIsBought) {
    SaveCoins(500);
    auto* render = harness.runtime().GetModule<engine::RenderModule>();
    render->SetTargetSize(1280, 720);
    ASSERT_EQ(harness.LoadScene(1), "");
    harness.StepSeconds(6.0f); // the start-up message
    ASSERT_TRUE(Click(harness.Find("ShopButton")));
    harness.StepSeconds(1.5f);
    ASSERT_EQ(Current(), "ShopScreen");
    engine::GameObject* cards = harness.Find("Cards");
    ASSERT_NE(cards, nullptr);
    ASSERT_EQ(cards->transform().children().size(), 11u);
    // The 500 written by SaveCoins has reached the interface, which fixes the starting point for
    // the sums below.
    EXPECT_EQ(harness.Find<engine::Text>("Coins")->text(), "500");
    const auto dir = std::filesystem::path(PLATFORMER_BINARY_DIR) / "test-output";
    std::filesystem::create_directories(dir);
    ASSERT_EQ(render->SaveScreenshot((dir / "home-shop.png").string()), "");

    engine::GameObject& dashCard = cards->transform().children()[6]->gameObject();
    // The index 6 depends on the order of the cards. Checking the ID makes a reordered shop fail
    // here and not later, with the wrong item bought.
    ASSERT_EQ(dashCard.GetComponent<ShopItem>()->shopItemData->ShopID, "dash");
    // Searched under the dash card, so that a button of the same name on another card is not
    // pressed.
    ASSERT_TRUE(Click(Child(dashCard, "InfoButton")));
    harness.StepSeconds(1.5f);
    ASSERT_EQ(Current(), "ShopItemDetailsScreen");
    auto* details = harness.Find<ScreenManagement::ShopItemDetailsScreen>("ShopItemDetailsScreen");
    EXPECT_EQ(details->productTitle->text(), "Dash");
    EXPECT_EQ(details->gameItemPriceField->text(), "200");
    ASSERT_TRUE(Click(harness.Find("PurchaseButton")));
    harness.Step();
    ASSERT_EQ(render->SaveScreenshot((dir / "home-shop-details.png").string()), "");
    EXPECT_EQ(harness.Find<engine::Text>("PaymentStatus")->text(), "Item Purchased.");
    EXPECT_TRUE(Asset<BoolVariable>("values/controls/DashAbility.json")->Value);
    // 500 coins less the price of 200 leaves 300. The same figure is expected in the saved file
    // below.
    EXPECT_EQ(Asset<IntVariable>("values/currency/CoinsCollected.json")->Value, 300);
    // The button is disabled once the item is owned, so a second press cannot charge for it again.
    EXPECT_FALSE(harness.Find<engine::Button>("PurchaseButton")->interactable);
    EXPECT_EQ(Child(dashCard, "Purchased")->activeSelf(), true);
    // Loaded while the details screen is still open, which shows that the purchase is saved at
    // once and not on leaving the shop.
    auto saved = SaveSystem::LoadShopData();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->coinsCollected, 300);

    // Back to the cards: the dash card shows it is owned.
    ASSERT_TRUE(Click(
        harness.Find("ShopItemDetailsScreen") ? Child(*harness.Find("ShopItemDetailsScreen"), "BackButton") : nullptr));
    harness.StepSeconds(1.5f);
    EXPECT_EQ(Current(), "ShopScreen");
}
