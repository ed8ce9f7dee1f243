/*
 * Equips the weapon of one inventory card and updates the card's look, the weapon's weaponEquipped
 * flag and the shared weapon name together. EquipWeapon announces the weapon first, then marks it,
 * and last saves and plays the sound if asked. It does not touch other cards; ShowUnequipped
 * resets a card and its flag but leaves the shared name alone.
 */
#include "interface/shop/InventoryItem.h"

#include "core/audio/SimpleAudioEvent.h"
#include "core/events/GameEvent.h"
#include "core/events/WeaponDataGameEvent.h"
#include "core/values/StringVariable.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hero/weapons/WeaponData.h"

void InventoryItem::EquipWeapon(bool saveData) {
    // This event is required: without it nothing is changed. The other references are optional and
    // are skipped when unset.
    if (!OnWeaponEquippedEvent) {
        engine::Log::Warning("-- OnWeaponEquippedEvent Missing --");
        return;
    }
    if (!weaponData) return;
    OnWeaponEquippedEvent->Raise(weaponData);
    if (OnWeaponEquippedActionEvent) OnWeaponEquippedActionEvent->Raise();
    // Set after both events, so a listener that calls ShowUnequipped on this card from inside
    // Raise does not undo the equip.
    weaponData->weaponEquipped = true;
    if (equipButton) equipButton->SetInteractable(false);
    if (activateTextField) activateTextField->SetActive(false);
    if (equippedTextField) equippedTextField->SetActive(true);
    if (weaponEquippedName) weaponEquippedName->SetValue(weaponData->weaponName);
    if (!saveData) return;
    // The flag and the name are already updated, so a handler that reads them for the save finds
    // the new weapon.
    if (SaveGameDataEvent) SaveGameDataEvent->Raise();
    if (audioSource && weaponData->weaponSound) weaponData->weaponSound->Play(audioSource.Get());
}

void InventoryItem::CheckIfEquipped() {
    // A weapon already flagged goes through the whole equip again, with events, save and sound.
    if (weaponData && weaponData->weaponEquipped) EquipWeapon(true);
}

void InventoryItem::ShowUnequipped() {
    if (equipButton) equipButton->SetInteractable(true);
    if (activateTextField) activateTextField->SetActive(true);
    if (equippedTextField) equippedTextField->SetActive(false);
    if (weaponData) weaponData->weaponEquipped = false;
}

// Reads the label and not the weapon's flag; false when the label is unset.
bool InventoryItem::ShowsEquipped() const { return equippedTextField && equippedTextField->activeSelf(); }

void InventoryItem::OnApplicationQuit() {
    // The flag and the name live in objects the card only points to, so they are cleared on quit.
    if (weaponData) weaponData->weaponEquipped = false;
    if (weaponEquippedName) weaponEquippedName->SetValue("");
}

void InventoryItem::Reflect(engine::TypeRegistry& registry) {
    using Self = InventoryItem;
    registry.Add<InventoryItem, engine::Behaviour>("InventoryItem")
        .Field("audioSource", &Self::audioSource)
        .Field("weaponData", &Self::weaponData)
        .Field("weaponEquippedName", &Self::weaponEquippedName)
        .Field("activateTextField", &Self::activateTextField)
        .Field("equippedTextField", &Self::equippedTextField)
        .Field("equipButton", &Self::equipButton)
        .Field("itemTitleTextfield", &Self::itemTitleTextfield)
        .Field("thumbnail", &Self::thumbnail)
        .Field("OnWeaponEquippedActionEvent", &Self::OnWeaponEquippedActionEvent)
        .Field("OnWeaponEquippedEvent", &Self::OnWeaponEquippedEvent)
        .Field("SaveGameDataEvent", &Self::SaveGameDataEvent)
        .Method("EquipWeapon", &Self::EquipWeapon)
        .Method("EquipWeaponAndSave", &Self::EquipWeaponAndSave)
        .Method("CheckIfEquipped", &Self::CheckIfEquipped);
}
