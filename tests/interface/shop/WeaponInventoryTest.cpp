/*
 * Tests the weapon inventory screen over the game's own items and card template, without loading a
 * level. Open sets what is owned and saved, wires the screen and wakes it, after which the cards,
 * their marks and the saved name can be read. Listeners stand in for the scene's bindings: a
 * card's equip event goes back to the screen, and other events are merely counted. The tests cover
 * opening, moving the mark and a card that has no event.
 */
#include "tests/interface/InterfaceWorld.h"

#include "core/events/GameEvent.h"
#include "core/shop/ShopItemDataSO.h"
#include "core/values/BoolVariable.h"
#include "core/values/StringVariable.h"
#include "engine/asset/Prefab.h"
#include "hero/weapons/MeleeWeaponData.h"
#include "interface/shop/InventoryItem.h"
#include "interface/shop/WeaponInventoryScreen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ScreenManagement::WeaponInventoryScreen;

// The inventory over the game's sword (owned from the start), throwing knife and coin booster
// (an owned item without a weapon), with the game's card template.
struct Inventory : ::testing::Test {
    // Declared first, since the items, the saved name and the screen below are all created through
    // it.
    engine::testing::Harness world{interfacetest::Options()};
    template <class T> T* Asset(const std::string& path) { return world.runtime().assets.Load<T>(path); }
    ShopItemDataSO* sword = Asset<ShopItemDataSO>("data/shop/SwordWeapon.json");
    ShopItemDataSO* knife = Asset<ShopItemDataSO>("data/shop/ThrowingKnifeWeapon.json");
    ShopItemDataSO* booster = Asset<ShopItemDataSO>("data/shop/CoinBooster.json");
    StringVariable* saved = Asset<StringVariable>("values/progress/SavedEquippedWeapon.json");
    engine::GameObject& object = interfacetest::Dormant(world, "WeaponInventoryScreen");
    WeaponInventoryScreen* screen = object.AddComponent<WeaponInventoryScreen>();
    // Counts how often the screen asked for its weapons button, so a repeated request would be
    // noticed as well.
    int buttonShown = 0;

    // The listener gets its event and response while its object is inactive and is switched on
    // last, so it never goes live half wired.
    void Listen(GameEvent* event, std::function<void()> response) {
        engine::GameObject& listenerObject = interfacetest::Dormant(world, "Listener");
        auto* listener = listenerObject.AddComponent<GameEventListener>();
        listener->Event = event;
        listener->Response.AddListener(this, std::move(response));
        listenerObject.SetActive(true);
    }

    void Open(bool knifeOwned, const std::string& savedName) {
        knife->InGamePurchased->Value = knifeOwned;
        // Owned in every case, so the missing booster card is due to its having no weapon and not
        // to its not being bought.
        booster->InGamePurchased->Value = true;
        saved->Value = savedName;
        screen->savedWeaponEquipped = saved;
        screen->inventoryCardPrefab = Asset<engine::Prefab>("prefabs/interface/InventoryCard.prefab.json");
        // The booster stands between the weapons on purpose of the indices: the knife is shop item
        // 2 but card 1, because the booster gets no card.
        screen->shopItems = {sword, booster, knife};
        screen->DisplayInventoryButtonEvent = Asset<GameEvent>("events/shop/DisplayInventoryButton.json");
        // Attached before the screen is switched on, so an event raised while it opens is counted.
        Listen(screen->DisplayInventoryButtonEvent, [this] { ++buttonShown; });
        // The scene binds a card's equip action to the screen, which clears every mark first.
        Listen(Asset<GameEvent>("events/shop/InventoryCardEquipped.json"), [this] { screen->WeaponEquipped(); });
        object.SetActive(true);
        world.Step();
    }

    // Cards are numbered in the order of the owned weapons. An index past the end throws from at()
    // instead of reading beyond the list.
    InventoryItem& Card(std::size_t i) { return *screen->InventoryItems().at(i)->GetComponent<InventoryItem>(); }

    // One letter a card: E equipped, . not.
    std::string Marks() {
        std::string marks;
        for (std::size_t i = 0; i < screen->InventoryItems().size(); ++i) marks += Card(i).ShowsEquipped() ? 'E' : '.';
        return marks;
    }
};

// What is owned and saved before opening, then the marks, button events and saved name expected
// afterwards.
struct OpenCase {
    const char* name;
    bool knifeOwned;
    const char* savedName;
    const char* marks;
    int buttonShown;
    const char* savedAfter;
};

// With nothing saved the sword is marked and its name is stored. One weapon raises no button
// event, two raise one. With the knife saved the marks are ".E": the sword's card first and
// unmarked, the knife's second and marked.
const OpenCase kOpenCases[] = {
    {"OnlyTheSword", false, "", "E", 0, "Sword"},
    {"TwoAndNoneSaved", true, "", "E.", 1, "Sword"},
    {"TheKnifeSaved", true, "Throwing Knife", ".E", 1, "Throwing Knife"},
};

struct InventoryOpens : Inventory, ::testing::WithParamInterface<OpenCase> {};

TEST_P(InventoryOpens, OneCardPerOwnedWeaponWithTheSavedOneMarked) {
    const OpenCase& c = GetParam();
    Open(c.knifeOwned, c.savedName);
    EXPECT_EQ(Marks(), c.marks); // the booster has no card
    EXPECT_EQ(buttonShown, c.buttonShown);
    EXPECT_EQ(saved->Value, c.savedAfter);
}

INSTANTIATE_TEST_SUITE_P(Inventory, InventoryOpens, ::testing::ValuesIn(kOpenCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Inventory, EquippingMovesTheOnlyMark) {
    int saves = 0;
    // Listening starts before Open, so a save made while the screen is opening would be counted
    // too.
    Listen(Asset<GameEvent>("events/SaveGameData.json"), [&saves] { ++saves; });
    Open(true, "");
    EXPECT_EQ(saves, 0) << "marking the saved weapon on opening saves nothing";
    // Card 1 is the knife. Equipping it has to move the mark, store the name, raise one save event
    // and leave the flag on the knife's weapon data alone.
    Card(1).EquipWeaponAndSave();
    EXPECT_EQ(Marks(), ".E");
    EXPECT_EQ(saved->Value, "Throwing Knife");
    EXPECT_EQ(saves, 1);
    // The item holds its weapon under a more general type, so the cast is needed to reach the
    // equipped flag.
    EXPECT_TRUE(dynamic_cast<WeaponSystem::WeaponData*>(knife->WeaponData)->weaponEquipped);
    EXPECT_FALSE(dynamic_cast<WeaponSystem::WeaponData*>(sword->WeaponData)->weaponEquipped);

    screen->UpdateEquippedWeapon(dynamic_cast<WeaponSystem::WeaponData*>(sword->WeaponData));
    EXPECT_EQ(Marks(), "E.");
    // A weapon that belongs to no card clears the old mark and sets none, which gives "..".
    screen->UpdateEquippedWeapon(world.runtime().assets.Create<WeaponSystem::MeleeWeaponData>("Axe"));
    EXPECT_EQ(Marks(), "..");
}

TEST_F(Inventory, ACardWithoutItsEventOnlyWarns) {
    Open(true, "");
    InventoryItem& knifeCard = Card(1);
    // Without the event the equip stops at a warning: the sword keeps its mark and its saved name,
    // so nothing is left half changed.
    knifeCard.OnWeaponEquippedEvent = nullptr;
    knifeCard.EquipWeaponAndSave();
    EXPECT_TRUE(world.LogContains("-- OnWeaponEquippedEvent Missing --"));
    EXPECT_EQ(Marks(), "E.");
    EXPECT_EQ(saved->Value, "Sword");
}

} // namespace
