/*
 * Plays the weapon choice through whole levels: a shop file makes the knife owned, the pause and
 * inventory screens are driven by a key and button presses, and the hero's weapon is read back
 * along the way. The choice goes from the equipped card into the progress file, then into the next
 * level, and finally into a second harness pointed at the same data folder. The other test covers
 * a player with one weapon, who is offered no choice. Scene loads and screen changes need steps to
 * take effect, so the tests step the harness before they look at the result.
 */
#include "tests/interface/InterfaceWorld.h"

#include "core/events/GameEvent.h"
#include "core/saves/SaveSystem.h"
#include "core/saves/ShopDataController.h"
#include "core/values/ListVariable.h"
#include "engine/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/Scene.h"
#include "engine/storage/StorageModule.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hero/Agent.h"
#include "hero/weapons/WeaponData.h"
#include "interface/screens/ScreenBase.h"
#include "interface/screens/ScreenStateMachine.h"
#include "interface/screens/ScreensController.h"
#include "interface/shop/InventoryItem.h"
#include "interface/shop/WeaponInventoryScreen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace {

// Serves as a scene build index: LoadScene takes it as it is and StepUntilScene compares with it,
// so the next level is kFirstLevel + 1, that is 3.
constexpr int kFirstLevel = 2; // maps/Level2.tmj, then maps/Level3.tmj

// A missing hero and an empty hand both give "none", so a failed lookup appears as a readable
// mismatch instead of a null access.
std::string HeroWeapon(engine::testing::Harness& harness) {
    auto* hero = harness.Find<Agent>("HeroBody");
    const WeaponSystem::WeaponData* weapon = hero ? hero->CurrentWeapon() : nullptr;
    return weapon ? weapon->weaponName : "none";
}

// Goes from controller to state machine to current screen and gives "none" at the first missing
// link. The cast is dynamic because the machine hands out a more general type, and a screen
// without a type also counts as "none".
std::string CurrentScreen(engine::testing::Harness& harness) {
    auto* controller = harness.Find<ScreenManagement::ScreensController>("Screens");
    auto* machine = controller ? controller->screenStateMachine() : nullptr;
    auto* screen = machine ? dynamic_cast<ScreenManagement::ScreenBase*>(machine->currentScreen()) : nullptr;
    return screen && screen->type() ? screen->type()->name : "none";
}

// Depth-first search that tests the root itself before its children and returns the first match,
// or null. It does not look at active flags, so switched-off objects are found too. Starting at
// one card or screen picks that one's button when others carry the same name.
engine::GameObject* Under(engine::Transform& root, std::string_view name) {
    if (root.gameObject().name() == name) return &root.gameObject();
    for (engine::Transform* child : root.children()) {
        if (engine::GameObject* found = Under(*child, name)) return found;
    }
    return nullptr;
}

// Pictures of the screens for a look at them as a player: build/debug/test-output/NAME.
void Shot(engine::testing::Harness& harness, const char* name) {
    const auto dir = std::filesystem::path(PLATFORMER_BINARY_DIR) / "test-output";
    // Does nothing when the directory already exists, so repeated runs simply write into it.
    std::filesystem::create_directories(dir);
    EXPECT_EQ(harness.runtime().GetModule<engine::RenderModule>()->SaveScreenshot((dir / name).string()), "");
}

// Gives up after 900 steps so a level change that never comes fails the test instead of hanging
// it. The scene is compared once more after the loop, so an arrival on the very last step still
// counts.
bool StepUntilScene(engine::testing::Harness& harness, int scene) {
    for (int i = 0; i < 900 && harness.runtime().scenes.active().buildIndex() != scene; ++i) harness.Step();
    return harness.runtime().scenes.active().buildIndex() == scene;
}

// A player who owns the throwing knife picks it in level 2's inventory: the hero holds it there, in
// the next level, and in that level started again after the game was closed.
TEST(LevelInventory, TheWeaponPickedInALevelIsTheHerosInTheNextOneAndAfterARestart) {
    // Held by pointer so this game can be torn down in the middle of the test, before the second
    // one is built.
    auto first = std::make_unique<engine::testing::Harness>(interfacetest::Options());
    // Kept for the second harness, which has to read the files this one writes.
    const std::filesystem::path folder = interfacetest::FreshDataFolder(*first);
    {
        // The shop file of a player who bought the knife.
        auto* purchased = first->runtime().assets.Load<ListVariable>("values/shop/ItemsPurchased.json");
        purchased->Value->assign({"throwing_knife"});
        // The bridge lives just long enough to write the file. Its object is destroyed and the
        // list emptied before the level loads, so ownership of the knife can reach the level
        // through the file alone.
        engine::GameObject& object = first->Create("Bridge");
        auto* bridge = object.AddComponent<ShopDataController>();
        bridge->itemsPurchasedRef.Variable = purchased;
        ASSERT_TRUE(SaveSystem::SaveShopData(*bridge));
        first->runtime().Destroy(&object);
        purchased->Value->clear();
    }
    // Fixes the size of the pictures taken later, independent of the machine's window.
    first->runtime().GetModule<engine::RenderModule>()->SetTargetSize(1280, 720);
    ASSERT_EQ(first->LoadScene(kFirstLevel), "");
    first->StepSeconds(0.5f);
    EXPECT_EQ(HeroWeapon(*first), "Sword") << "with nothing chosen the hero carries the default weapon";
    engine::GameObject* weaponsButton = first->Find("InventoryButton");
    ASSERT_NE(weaponsButton, nullptr);
    EXPECT_TRUE(weaponsButton->activeInHierarchy()) << "two weapons owned: the pause screen offers them";

    auto& input = *first->runtime().GetModule<engine::InputSystem>();
    input.QueueKey("escape", true);
    // The key is held for one step and released afterwards; queuing both changes before the same
    // step could hide the press.
    first->Step();
    input.QueueKey("escape", false);
    first->StepSeconds(1.0f);
    ASSERT_EQ(CurrentScreen(*first), "PauseScreen");
    Shot(*first, "level2-paused.png");
    weaponsButton->GetComponent<engine::Button>()->Press();
    first->StepSeconds(1.0f);
    ASSERT_EQ(CurrentScreen(*first), "WeaponInventoryScreen");
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the inventory keeps the level paused";
    Shot(*first, "level2-inventory.png");

    auto* inventory = first->Find<ScreenManagement::WeaponInventoryScreen>("WeaponInventoryScreen");
    // Two cards are expected, for the sword and the bought knife. The assertion stops the test
    // here, before a card is searched for.
    ASSERT_EQ(inventory->InventoryItems().size(), 2u);
    InventoryItem* knifeCard = nullptr;
    for (engine::GameObject* card : inventory->InventoryItems()) {
        auto* item = card->GetComponent<InventoryItem>();
        // The card is recognised by its title, so the test does not depend on the order of the
        // cards.
        if (item->itemTitleTextfield->text() == "Throwing Knife") knifeCard = item;
    }
    ASSERT_NE(knifeCard, nullptr);
    // The search starts at the knife's own card, because a search over the whole screen could
    // return the button of another card.
    Under(knifeCard->transform(), "EquipButton")->GetComponent<engine::Button>()->Press();
    first->Step();
    EXPECT_EQ(HeroWeapon(*first), "Throwing Knife");
    // Read back from disk, not from the live value, to prove that equipping wrote the file.
    auto saved = SaveSystem::LoadGameData();
    ASSERT_TRUE(saved.has_value()) << "equipping saves the progress";
    EXPECT_EQ(saved->weaponEquippedName.value_or(""), "Throwing Knife");

    Under(inventory->transform(), "BackButton")->GetComponent<engine::Button>()->Press();
    first->StepSeconds(1.0f);
    EXPECT_EQ(CurrentScreen(*first), "PauseScreen") << "back leads to the pause screen, still paused";
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);

    // The pause screen's skip to the next level.
    first->runtime().assets.Load<GameEvent>("events/NextLevelUI.json")->Raise();
    // Reaching the next scene takes a number of steps after the event, hence the wait with a
    // limit.
    ASSERT_TRUE(StepUntilScene(*first, kFirstLevel + 1));
    first->StepSeconds(0.5f);
    EXPECT_EQ(HeroWeapon(*first), "Throwing Knife");

    // The first game is ended and freed before the second harness exists, so nothing it held in
    // memory is still around to supply the weapon.
    first->runtime().Quit();
    first.reset();

    // The game started again: only the progress file remembers the choice.
    engine::testing::Harness second(interfacetest::Options());
    // Has to come before LoadScene, so that the level finds the progress saved by the first game.
    second.runtime().GetModule<engine::StorageModule>()->dataFolder().SetOverride(folder);
    ASSERT_EQ(second.LoadScene(kFirstLevel + 1), "");
    second.StepSeconds(0.5f);
    EXPECT_EQ(HeroWeapon(second), "Throwing Knife");
}

// With only the sword owned there is nothing to choose: the pause screen shows no weapons button.
TEST(LevelInventory, OneWeaponOwnedOffersNoChoice) {
    engine::testing::Harness harness(interfacetest::Options());
    // A fresh folder holds no shop file, so nothing beyond the starting sword is owned.
    interfacetest::FreshDataFolder(harness);
    ASSERT_EQ(harness.LoadScene(kFirstLevel), "");
    harness.StepSeconds(0.5f);
    EXPECT_EQ(HeroWeapon(harness), "Sword");
    engine::GameObject* pause = harness.Find("PauseScreen");
    ASSERT_NE(pause, nullptr);
    engine::GameObject* weaponsButton = Under(pause->transform(), "InventoryButton");
    ASSERT_NE(weaponsButton, nullptr);
    // Asks for the button's own flag, so the result does not depend on whether the pause screen
    // above it is showing.
    EXPECT_FALSE(weaponsButton->activeSelf());
}

} // namespace
