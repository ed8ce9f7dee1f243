/*
 * Shows a card for each owned weapon among the shop items and marks the equipped one. Start
 * settles which weapon is equipped and then builds the cards, which stay in _inventoryItems for
 * later updates. UpdateEquippedWeapon goes through that list to move the mark, and WeaponEquipped
 * clears it. Enter and Exit slide the panel, and leaving also raises the event that resumes the
 * game.
 */
#include "interface/shop/WeaponInventoryScreen.h"

#include "core/events/GameEvent.h"
#include "core/shop/ShopItemDataSO.h"
#include "core/values/BoolVariable.h"
#include "core/values/StringVariable.h"
#include "engine/Runtime.h"
#include "engine/asset/Prefab.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hero/weapons/WeaponData.h"
#include "interface/shop/InventoryItem.h"

namespace ScreenManagement {
namespace {
// Either mark is enough: the run-time flag that a shop card sets on purchase, or the one stored in
// the item itself.
bool Owned(const ShopItemDataSO& item) {
    return (item.InGamePurchased && item.InGamePurchased->Value) || item.IsPurchased;
}
// Boosters and upgrades carry no weapon: they have no place in the inventory.
WeaponSystem::WeaponData* WeaponOf(const ShopItemDataSO& item) {
    // Gives null both for an item without weapon data and for data of another type.
    return dynamic_cast<WeaponSystem::WeaponData*>(item.WeaponData);
}
} // namespace

void WeaponInventoryScreen::Start() {
    if (shopItems.empty()) return;
    // Only an empty name is replaced by the default weapon, so an earlier choice by the player is
    // kept.
    if (savedWeaponEquipped && savedWeaponEquipped->Value.empty()) {
        for (const ShopItemDataSO* item : shopItems) {
            const WeaponSystem::WeaponData* weapon = item ? WeaponOf(*item) : nullptr;
            // The loop does not stop at a match: if two items were marked as default, the later
            // name would stay.
            if (weapon && weapon->isDefaultWeapon) savedWeaponEquipped->SetValue(weapon->weaponName);
        }
    }
    // Must follow the default choice, since each card compares itself with savedWeaponEquipped
    // while it is being created.
    BuildInventory();
}

void WeaponInventoryScreen::BuildInventory() {
    for (ShopItemDataSO* item : shopItems) {
        if (item && Owned(*item) && WeaponOf(*item)) CreateInventoryCard(inventoryCardsPanel.Get(), *item);
    }
    // The inventory button is announced only from the second card on; with one weapon there is
    // nothing to switch to.
    if (_inventoryItems.size() > 1 && DisplayInventoryButtonEvent) DisplayInventoryButtonEvent->Raise();
}

void WeaponInventoryScreen::CreateInventoryCard(engine::GameObject* container, ShopItemDataSO& shopItem) {
    if (!inventoryCardPrefab) return;
    engine::GameObject* card =
        runtime().Instantiate(*inventoryCardPrefab, container ? &container->transform() : &transform());
    if (!card) return;
    card->SetActive(true);
    // Stored before the component check, so the list can hold a card without an InventoryItem.
    // That is why the loops below test for the component again.
    _inventoryItems.push_back(card);
    auto* item = card->GetComponent<InventoryItem>();
    if (!item) return;
    // Not null here, because BuildInventory skips items without a weapon. The name comparison
    // below relies on it, so any new caller must filter in the same way.
    item->weaponData = WeaponOf(shopItem);
    if (item->itemTitleTextfield) item->itemTitleTextfield->SetText(shopItem.ItemTitle);
    // A thumbnail that is not a sprite leaves the template's picture in place.
    if (auto* picture = dynamic_cast<engine::Sprite*>(shopItem.ProductThumbnail); picture && item->thumbnail)
        item->thumbnail->SetSprite(picture);
    // Switched on before the equipped check, so that EquipWeapon has the last word on how the card
    // looks.
    if (item->activateTextField) item->activateTextField->SetActive(true);
    if (savedWeaponEquipped && !savedWeaponEquipped->Value.empty() &&
        savedWeaponEquipped->Value == item->weaponData->weaponName)
        item->EquipWeapon(false);
}

void WeaponInventoryScreen::WeaponEquipped() {
    for (engine::GameObject* card : _inventoryItems) {
        if (auto* item = card->GetComponent<InventoryItem>()) item->ShowUnequipped();
    }
}

// Resets every card and then marks the one that matches, so the previous weapon loses its mark in
// the same pass. A null weaponData leaves all cards unequipped.
void WeaponInventoryScreen::UpdateEquippedWeapon(WeaponSystem::WeaponData* weaponData) {
    for (engine::GameObject* card : _inventoryItems) {
        auto* item = card->GetComponent<InventoryItem>();
        if (!item) continue;
        item->ShowUnequipped();
        // Weapons are matched by name(), not by address, so another object with the same name also
        // counts as a match.
        if (!weaponData || !item->weaponData || item->weaponData->name() != weaponData->name()) continue;
        // The equipped weapon's button is locked, since equipping it again would change nothing.
        if (item->equipButton) item->equipButton->SetInteractable(false);
        if (item->activateTextField) item->activateTextField->SetActive(false);
        if (item->equippedTextField) item->equippedTextField->SetActive(true);
        item->weaponData->weaponEquipped = true;
    }
}

void WeaponInventoryScreen::ToggleBackButton(bool val) {
    if (backButtonElement) backButtonElement->SetInteractable(val);
}

void WeaponInventoryScreen::Enter() {
    if (inventoryPanel) SlideIn(*inventoryPanel, inventoryPanelPositions, SlideAxis::Y);
    if (backButton) {
        // The back button starts to work only when its slide has ended; Exit turns it off before
        // its own slides begin. The callback holds this, so the screen must outlive the slide.
        SlideIn(*backButton, backButtonPositions, SlideAxis::Y).OnComplete([this] { ToggleBackButton(true); });
    }
    PlaySwoosh(true);
}

void WeaponInventoryScreen::Exit() {
    ToggleBackButton(false);
    if (inventoryPanel) SlideOut(*inventoryPanel, inventoryPanelPositions, SlideAxis::Y);
    if (backButton) SlideOut(*backButton, backButtonPositions, SlideAxis::Y);
    PlaySwoosh(false);
    // Raised as soon as the slides have been started, so the game may resume while the panel is
    // still moving out.
    ResumeGame();
}

void WeaponInventoryScreen::PlaySwoosh(bool val) {
    if (val)
        PlayWindowSwoosh();
    else
        PlayWindowSwooshClose();
}

void WeaponInventoryScreen::ResumeGame() {
    if (ResumeGameEvent) ResumeGameEvent->Raise();
}

void WeaponInventoryScreen::Reflect(engine::TypeRegistry& registry) {
    using Self = WeaponInventoryScreen;
    // The list of built cards is not registered: it is run-time state that BuildInventory fills.
    registry.Add<WeaponInventoryScreen, ScreenBase>(kTypeName)
        .Field("savedWeaponEquipped", &Self::savedWeaponEquipped)
        .Field("inventoryPanel", &Self::inventoryPanel)
        .Field("inventoryPanelPositions", &Self::inventoryPanelPositions)
        .Field("backButton", &Self::backButton)
        .Field("backButtonPositions", &Self::backButtonPositions)
        .Field("backButtonElement", &Self::backButtonElement)
        .Field("inventoryCardsPanel", &Self::inventoryCardsPanel)
        .Field("inventoryCardPrefab", &Self::inventoryCardPrefab)
        .Field("shopItems", &Self::shopItems)
        .Field("ResumeGameEvent", &Self::ResumeGameEvent)
        .Field("DisplayInventoryButtonEvent", &Self::DisplayInventoryButtonEvent)
        .Method("WeaponEquipped", &Self::WeaponEquipped)
        .Method("UpdateEquippedWeapon", &Self::UpdateEquippedWeapon)
        .Method("ToggleBackButton", &Self::ToggleBackButton);
}

} // namespace ScreenManagement
