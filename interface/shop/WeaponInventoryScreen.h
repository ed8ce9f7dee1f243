/*
 * Declares a ScreenBase screen that holds a list of shop items, a card prefab and a panel for the
 * cards next to its private list of game objects. The references and assets it works with are
 * public fields, while that list can be read from outside only through a const accessor. Start,
 * Enter and Exit are overrides called through the base class; equipping and the back button have
 * public methods of their own.
 */
#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "interface/screens/ScreenBase.h"

#include <vector>

namespace engine {
// Forward declarations are enough for the pointers and references here; code that uses the members
// of these types must include their headers.
class Button;
class GameObject;
class Prefab;
class RectTransform;
class TypeRegistry;
} // namespace engine
namespace WeaponSystem {
class WeaponData;
}
class GameEvent;
class ShopItemDataSO;
class StringVariable;

namespace ScreenManagement {

// The in-level panel where the player picks the weapon to carry from those owned in the shop.
class WeaponInventoryScreen : public ScreenBase {
public:
    static constexpr const char* kTypeName = "WeaponInventoryScreen";

    StringVariable* savedWeaponEquipped = nullptr;
    engine::Ref<engine::RectTransform> inventoryPanel;
    engine::Vector2 inventoryPanelPositions;
    engine::Ref<engine::RectTransform> backButton;
    engine::Vector2 backButtonPositions;
    engine::Ref<engine::Button> backButtonElement;
    engine::Ref<engine::GameObject> inventoryCardsPanel;
    engine::Prefab* inventoryCardPrefab = nullptr;
    std::vector<ShopItemDataSO*> shopItems;
    GameEvent* ResumeGameEvent = nullptr;
    GameEvent* DisplayInventoryButtonEvent = nullptr;

    void Start() override;
    void Enter() override;
    void Exit() override;
    void PlaySwoosh(bool val);
    // Bound in the scene.
    void WeaponEquipped();
    void UpdateEquippedWeapon(WeaponSystem::WeaponData* weaponData);
    void ToggleBackButton(bool val);

    // Hands out the member itself, not a copy, so the reference must not outlive the screen.
    const std::vector<engine::GameObject*>& InventoryItems() const { return _inventoryItems; }

    static void Reflect(engine::TypeRegistry& registry);

private:
    void BuildInventory();
    void CreateInventoryCard(engine::GameObject* container, ShopItemDataSO& shopItem);
    void ResumeGame();

    // Plain pointers: clearing this list destroys no game object.
    std::vector<engine::GameObject*> _inventoryItems;
};

} // namespace ScreenManagement
