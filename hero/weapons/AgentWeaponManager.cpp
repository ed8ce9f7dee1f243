/*
 * Keeps the hero's weapon storage, the sprite shown, the ammunition count and the listeners in
 * step. Pickups enter through StoreWeapon, which adds or replaces in storage and may go on to
 * SwapWeapon; ammunition changes enter through SetWeaponAmmoAmount, which falls back to another
 * weapon when none is left. Awake must run first, since it finds the renderer and audio source and
 * removes unusable weapons. Storage is changed before the listeners are told about a new weapon,
 * so they can query this object for the new situation.
 */
#include "hero/weapons/AgentWeaponManager.h"

#include "core/audio/SimpleAudioEvent.h"
#include "core/events/GameEvent.h"
#include "core/events/GameIntegerEvent.h"
#include "core/events/WeaponDataGameEvent.h"
#include "core/values/BoolVariable.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "hero/weapons/RangeWeaponData.h"
#include "hero/weapons/WeaponData.h"

using WeaponSystem::WeaponData;

void AgentWeaponManager::Awake() {
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
    audioSource = GetComponent<engine::AudioSource>();
    // The weapon stays hidden until ToggleWeaponVisibility turns the renderer on.
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
    // Sequences without frames would be indexed by every state that draws them: refuse them here.
    auto& list = weaponStorage.weaponDataList;
    // Runs from the back so that erasing an entry does not shift those still to be checked. The
    // test comes before the decrement: three weapons give i = 2, 1, 0, and an empty list skips the
    // body, without the unsigned index wrapping inside it.
    for (std::size_t i = list.size(); i-- > 0;) {
        std::string problem = list[i] ? list[i]->CheckSequences() : "is empty";
        if (problem.empty()) continue;
        engine::Log::Error("AgentWeaponManager on '" + gameObject().name() + "': weapon " + std::to_string(i) + " (" +
                           (list[i] ? list[i]->name() : std::string("none")) + ") " + problem + "; it is left out");
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // The two steps work in this order: an index past the end becomes -1, and -1 becomes the first
    // weapon if there is one. Index 2 with two weapons left ends as 0; with no weapons it stays
    // -1.
    if (weaponStorage.currentWeaponIndex >= weaponStorage.WeaponCount()) weaponStorage.currentWeaponIndex = -1;
    if (weaponStorage.currentWeaponIndex < 0 && !list.empty()) weaponStorage.currentWeaponIndex = 0;
}

void AgentWeaponManager::OnDestroy() { PutWeaponsAway(); }

void AgentWeaponManager::OnApplicationQuit() { PutWeaponsAway(); }

// Reached from both quitting and destruction, so it may run twice for one hero and everything in
// it must bear repeating.
void AgentWeaponManager::PutWeaponsAway() {
    // The equipped flags live in the shared assets and would outlast the hero.
    if (multipleWeaponsEquipped) multipleWeaponsEquipped->SetValue(false);
    weaponStorage.ResetWeapons();
}

bool AgentWeaponManager::CanIUseWeapon(bool isGrounded) const {
    const WeaponData* current = GetCurrentWeapon();
    return current && current->CanBeUsed(isGrounded);
}

void AgentWeaponManager::ShowNextWeapon() {
    // Sends null when there is no secondary weapon, so listeners must accept it.
    ShowNextWeaponInInventory.Invoke(weaponStorage.HasSecondaryWeapon() ? weaponStorage.GetUnequippedWeapon()
                                                                        : nullptr);
}

void AgentWeaponManager::SwapWeapon(bool swapToPrimary, bool playAudio) {
    // A lone weapon has nothing to swap with, except after the other one has been dropped, when
    // swapToPrimary lets the remaining weapon be taken up.
    if (WeaponCount() <= 1 && !swapToPrimary) return;
    WeaponData* current = weaponStorage.SwapWeapon();
    if (!current) return;
    SwapWeaponSprite(current->weaponSprite);
    current->weaponEquipped = true;
    // Both the class and the declared type must say ranged; otherwise listeners are told that no
    // ranged weapon is active.
    if (auto* ranged = dynamic_cast<WeaponSystem::RangeWeaponData*>(current);
        ranged && current->weaponType == WeaponType::Ranged) {
        _weaponAmmoAmount = ranged->currentWeaponAmmoAmount;
        OnRangedWeaponActive.Invoke(true, _weaponAmmoAmount);
    } else {
        OnRangedWeaponActive.Invoke(false, 0);
    }
    if (playAudio && current->weaponSound && audioSource) current->weaponSound->Play(audioSource.Get());
    ShowNextWeapon();
    if (OnWeaponPickupEvent) OnWeaponPickupEvent->RaiseIntegerEvent(WeaponCount());
    // Comes last, so the callback finds the sprite, equipped flag and ammunition already those of
    // the new weapon.
    OnWeaponSwappedAction();
}

void AgentWeaponManager::StoreWeapon(WeaponData* weapon) {
    if (!weapon) return;
    if (!weapon->CheckSequences().empty()) {
        engine::Log::Error("AgentWeaponManager on '" + gameObject().name() + "': weapon " + weapon->name() + " " +
                           weapon->CheckSequences() + "; it is not taken");
        return;
    }
    bool autoPickup = weaponAutoPickup && weaponAutoPickup->Value;
    // Three cases follow. A weapon that is not a secondary, or the first secondary, is added. If
    // the carried secondary is in hand, the new one replaces it there at once. If it is stowed, it
    // is replaced in storage and drawn only with automatic pickup.
    if (weapon->weaponStatus != WeaponStatus::Secondary || !weaponStorage.HasSecondaryWeapon()) {
        AddWeaponData(weapon);
        if (autoPickup) SwapWeapon(false, false);
    } else if (weaponStorage.IsSecondaryWeaponActive()) {
        // Set before the comparison, so picking up the weapon already in hand changes nothing but
        // still counts as equipped for the ammunition update below.
        weapon->weaponEquipped = true;
        WeaponData* carried = weaponStorage.GetSecondaryWeapon();
        if (carried && !weapon->Equals(carried)) {
            carried->weaponEquipped = false;
            weaponStorage.SwapSecondaryWeapon(weapon);
            SwapWeaponSprite(weapon->weaponSprite);
            OnWeaponSwappedAction();
        }
    } else {
        weaponStorage.SwapSecondaryWeapon(weapon);
        if (autoPickup) SwapWeapon(false, false);
    }
    ShowNextWeaponInInventory.Invoke(weaponStorage.GetUnequippedWeapon());
    if (auto* ranged = dynamic_cast<WeaponSystem::RangeWeaponData*>(weapon);
        ranged && weapon->weaponType == WeaponType::Ranged) {
        // Must follow the storing above, and applies even if the weapon stays stowed; only an
        // equipped one also updates the count shown.
        ranged->currentWeaponAmmoAmount = ranged->PickupAmmo();
        if (weapon->weaponEquipped) {
            // The swap above read the ammunition the weapon had before this pickup.
            _weaponAmmoAmount = ranged->currentWeaponAmmoAmount;
            OnRangedWeaponActive.Invoke(true, _weaponAmmoAmount);
        }
        if (OnWeaponPickupEvent) OnWeaponPickupEvent->RaiseIntegerEvent(WeaponCount());
    }
}

void AgentWeaponManager::AddWeaponData(WeaponData* weapon) {
    if (!weapon) return;
    // Storage reports false when it did not add the weapon, and then the weapon replaces an entry
    // instead.
    if (!weaponStorage.AddWeaponData(weapon)) weaponStorage.ReplaceWeaponData(weapon);
    // Tests the count after the call, not whether it grew, so a replacement that leaves two
    // weapons raises the event again.
    if (WeaponCount() == 2) OnMultipleWeapons.Invoke();
}

void AgentWeaponManager::ChangePrimaryWeapon(WeaponData* weapon) {
    // Unlike StoreWeapon, this drops a weapon with bad sequences without logging it.
    if (!weapon || !weapon->CheckSequences().empty()) return;
    // Goes to the storage directly, so OnMultipleWeapons is not raised here; the shared flag below
    // tells of a second weapon instead.
    if (weaponStorage.HasPrimaryWeapon())
        weaponStorage.SwapPrimaryWeapon(weapon);
    else
        weaponStorage.AddWeaponData(weapon);
    SwapWeaponSprite(weapon->weaponSprite);
    if (WeaponCount() > 1 && multipleWeaponsEquipped) multipleWeaponsEquipped->SetValue(true);
    if (OnChangePrimaryWeaponEvent) OnChangePrimaryWeaponEvent->Raise(weapon);
    if (OnPrimaryWeaponChangedEvent) OnPrimaryWeaponChangedEvent->Raise();
    OnRangedWeaponActive.Invoke(false, 0);
    ShowNextWeapon();
}

void AgentWeaponManager::SetWeaponAmmoAmount(int value) {
    _weaponAmmoAmount = value;
    // A value of 3 is just announced through OnWeaponShoot. A value of 0 drops the weapon instead,
    // and OnWeaponShoot is not raised for it.
    if (value <= 0) {
        OnRangedWeaponActive.Invoke(false, 0);
        weaponStorage.RemoveWeapon();
        // Has to pass true: after the removal one weapon may be left, and SwapWeapon would
        // otherwise return without taking it in hand.
        SwapWeapon(true, true);
        if (WeaponCount() <= 1 && multipleWeaponsEquipped) multipleWeaponsEquipped->SetValue(false);
        return;
    }
    OnWeaponShoot.Invoke(value);
}

void AgentWeaponManager::SwapWeaponSprite(engine::Sprite* sprite) {
    if (spriteRenderer) spriteRenderer->SetSprite(sprite);
    // Raised even without a renderer, so other displays of the weapon still follow.
    OnWeaponSwap.Invoke(sprite);
}

void AgentWeaponManager::ToggleWeaponVisibility(bool on) {
    if (on) {
        // Refreshes the sprite before the renderer is enabled, so a weapon changed while hidden
        // does not appear with its old picture.
        if (const WeaponData* current = GetCurrentWeapon()) SwapWeaponSprite(current->weaponSprite);
    }
    if (spriteRenderer) spriteRenderer->SetEnabled(on);
}

void AgentWeaponManager::Reflect(engine::TypeRegistry& registry) {
    using M = AgentWeaponManager;
    // The renderer and audio source are not registered, because Awake fetches them from the object
    // itself.
    registry.Add<M, engine::Behaviour>("AgentWeaponManager")
        .Field("multipleWeaponsEquipped", &M::multipleWeaponsEquipped)
        .Field("weaponAutoPickup", &M::weaponAutoPickup)
        .Field("OnWeaponPickupEvent", &M::OnWeaponPickupEvent)
        .Field("OnChangePrimaryWeaponEvent", &M::OnChangePrimaryWeaponEvent)
        .Field("OnPrimaryWeaponChangedEvent", &M::OnPrimaryWeaponChangedEvent)
        .Field("OnWeaponSwap", &M::OnWeaponSwap)
        .Field("OnMultipleWeapons", &M::OnMultipleWeapons)
        .Field("OnWeaponShoot", &M::OnWeaponShoot)
        .Field("OnRangedWeaponActive", &M::OnRangedWeaponActive)
        .Field("ShowNextWeaponInInventory", &M::ShowNextWeaponInInventory)
        .Field("weaponStorage", &M::weaponStorage)
        .Method("ToggleWeaponVisibility", &M::ToggleWeaponVisibility)
        .Method("SwapWeaponSprite", &M::SwapWeaponSprite);
}
