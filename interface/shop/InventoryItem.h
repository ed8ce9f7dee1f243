#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
class Image;
class Text;
class TypeRegistry;
} // namespace engine
namespace WeaponSystem {
class WeaponData;
}
class GameEvent;
class StringVariable;
class WeaponDataGameEvent;

// A card of the weapon inventory: equips its weapon.
class InventoryItem : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> audioSource;
    WeaponSystem::WeaponData* weaponData = nullptr;
    StringVariable* weaponEquippedName = nullptr;
    engine::Ref<engine::GameObject> activateTextField;
    engine::Ref<engine::GameObject> equippedTextField;
    engine::Ref<engine::Button> equipButton;
    engine::Ref<engine::Text> itemTitleTextfield;
    engine::Ref<engine::Image> thumbnail;
    GameEvent* OnWeaponEquippedActionEvent = nullptr;
    WeaponDataGameEvent* OnWeaponEquippedEvent = nullptr;
    GameEvent* SaveGameDataEvent = nullptr;

    // saveData false: the saved weapon marked as the inventory opens, with no save and no sound.
    void EquipWeapon(bool saveData);
    // Bound in the card template.
    void EquipWeaponAndSave() { EquipWeapon(true); }
    void CheckIfEquipped();
    // Shows the card as not equipped and clears its weapon's flag.
    void ShowUnequipped();
    bool ShowsEquipped() const;

    void OnApplicationQuit() override;

    static void Reflect(engine::TypeRegistry& registry);
};
