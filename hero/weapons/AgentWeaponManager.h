#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Callback.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "hero/weapons/WeaponStorage.h"

#include <string>
#include <vector>

namespace engine {
class AudioSource;
class Sprite;
class SpriteRenderer;
class TypeRegistry;
} // namespace engine

namespace WeaponSystem {
class WeaponData;
}

class BoolVariable;
class GameEvent;
class GameIntegerEvent;
class WeaponDataGameEvent;

// The hero's weapon holder: the weapons it carries, the one in its hand, the ammunition of a
// ranged weapon and the sprite shown for the weapon. The crouch moves its object.
class AgentWeaponManager : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::AudioSource> audioSource;
    BoolVariable* multipleWeaponsEquipped = nullptr;
    BoolVariable* weaponAutoPickup = nullptr;
    GameIntegerEvent* OnWeaponPickupEvent = nullptr;
    WeaponDataGameEvent* OnChangePrimaryWeaponEvent = nullptr;
    GameEvent* OnPrimaryWeaponChangedEvent = nullptr;
    engine::Event<engine::Sprite*> OnWeaponSwap;
    engine::Event<> OnMultipleWeapons;
    engine::Event<int> OnWeaponShoot;
    engine::Event<bool, int> OnRangedWeaponActive;
    engine::Event<WeaponSystem::WeaponData*> ShowNextWeaponInInventory;
    engine::Callback<> OnWeaponSwappedAction;
    WeaponStorage weaponStorage;

    int WeaponCount() const { return weaponStorage.WeaponCount(); }
    WeaponSystem::WeaponData* GetCurrentWeapon() const { return weaponStorage.GetCurrentWeapon(); }
    std::vector<std::string> GetPlayerWeaponNames() const { return weaponStorage.GetPlayerWeaponNames(); }
    // False without a weapon in hand; else whether that weapon can strike now.
    bool CanIUseWeapon(bool isGrounded) const;
    // Takes the next weapon in hand; with one weapon only when asked back to the primary.
    void SwapWeapon(bool swapToPrimary, bool playAudio);
    // A picked-up weapon that is not a primary: carried, or replacing the carried secondary.
    void StoreWeapon(WeaponSystem::WeaponData* weapon);
    void AddWeaponData(WeaponSystem::WeaponData* weapon);
    // The primary weapon becomes the given one and is taken in hand.
    void ChangePrimaryWeapon(WeaponSystem::WeaponData* weapon);
    int WeaponAmmoAmount() const { return _weaponAmmoAmount; }
    // At 0 or below the ranged weapon is dropped and the hero goes back to its primary.
    void SetWeaponAmmoAmount(int value);
    void SwapWeaponSprite(engine::Sprite* sprite);
    void ToggleWeaponVisibility(bool on);

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    void ShowNextWeapon();
    void PutWeaponsAway();

    int _weaponAmmoAmount = 0;
};
