/*
 * Keeps an ordered list of carried weapons and an index to the one in hand. Adding, replacing,
 * swapping and removing move that index along with the list. The list holds plain pointers and
 * nothing here deletes them, so the weapons must outlive their entries. Whether a weapon is
 * equipped is a flag on the weapon itself, apart from the index: SwapWeapon and RemoveWeapon clear
 * it on the entry they leave, but do not set it on the one they return.
 */
#include "hero/weapons/WeaponStorage.h"

#include "hero/weapons/WeaponData.h"

#include <algorithm>

using WeaponSystem::WeaponData;

int WeaponStorage::IndexOf(const WeaponData* weapon) const {
    for (int i = 0; i < WeaponCount(); ++i) {
        // A null weapon matches nothing, so the result is then -1.
        if (weapon && weapon->Equals(weaponDataList[static_cast<std::size_t>(i)])) return i;
    }
    return -1;
}

WeaponData* WeaponStorage::GetCurrentWeapon() const {
    // The index is a reflected field that can be set from outside, so both ends are checked before
    // it is used.
    if (currentWeaponIndex < 0 || currentWeaponIndex >= WeaponCount()) return nullptr;
    return weaponDataList[static_cast<std::size_t>(currentWeaponIndex)];
}

bool WeaponStorage::AddWeaponData(WeaponData* weapon) {
    if (!weapon || IndexOf(weapon) >= 0) return false;
    weaponDataList.push_back(weapon);
    // Only an empty hand takes the new weapon; with one already current, the addition just waits
    // at the end of the list.
    if (currentWeaponIndex < 0) currentWeaponIndex = 0;
    return true;
}

void WeaponStorage::ReplaceWeaponData(WeaponData* weapon) {
    if (!weapon) return;
    // The same asset first; else the entry of the same name, which a second copy replaces.
    int index = -1;
    for (int i = 0; i < WeaponCount() && index < 0; ++i) {
        const WeaponData* entry = weaponDataList[static_cast<std::size_t>(i)];
        if (entry && entry->name() == weapon->name() && weapon->Equals(entry)) index = i;
    }
    if (index < 0) index = IndexOf(weapon);
    if (index < 0) return;
    weaponDataList[static_cast<std::size_t>(index)] = weapon;
    currentWeaponIndex = index;
}

WeaponData* WeaponStorage::SwapWeapon() {
    if (currentWeaponIndex < 0 || weaponDataList.empty()) return nullptr;
    if (WeaponData* current = GetCurrentWeapon()) current->weaponEquipped = false;
    // With three weapons the index goes 0, 1, 2, 0. A single weapon gives (0 + 1) % 1 = 0 and
    // comes back itself, its flag now cleared. The empty check above also keeps this from dividing
    // by zero.
    currentWeaponIndex = (currentWeaponIndex + 1) % WeaponCount();
    return GetCurrentWeapon();
}

WeaponData* WeaponStorage::RemoveWeapon() {
    WeaponData* current = GetCurrentWeapon();
    if (!current) return nullptr;
    current->weaponEquipped = false;
    weaponDataList.erase(weaponDataList.begin() + currentWeaponIndex);
    if (weaponDataList.empty()) {
        currentWeaponIndex = -1;
        return nullptr;
    }
    // Step back so that the swap lands on the entry after the removed one; from the first entry
    // that is the last one, and the swap wraps to the new first.
    currentWeaponIndex = currentWeaponIndex > 0 ? currentWeaponIndex - 1 : WeaponCount() - 1;
    // From A, B, C with B current, the erase leaves A, C, the index steps back to 0 and the swap
    // moves it to 1, which is C. The swap also clears the flag of the entry stepped back to.
    return SwapWeapon();
}

bool WeaponStorage::HasPrimaryWeapon() const {
    return std::any_of(weaponDataList.begin(), weaponDataList.end(),
                       [](const WeaponData* w) { return w && w->weaponStatus == WeaponStatus::Primary; });
}

bool WeaponStorage::HasSecondaryWeapon() const { return GetSecondaryWeapon() != nullptr; }

bool WeaponStorage::IsSecondaryWeaponActive() const {
    return std::any_of(weaponDataList.begin(), weaponDataList.end(), [](const WeaponData* w) {
        return w && w->weaponStatus == WeaponStatus::Secondary && w->weaponEquipped;
    });
}

WeaponData* WeaponStorage::GetSecondaryWeapon() const {
    for (WeaponData* w : weaponDataList) {
        if (w && w->weaponStatus == WeaponStatus::Secondary) return w;
    }
    return nullptr;
}

void WeaponStorage::SwapSecondaryWeapon(WeaponData* weapon) {
    if (!weapon) return;
    // The reference to the pointer makes the assignment change the list itself. The index and the
    // equipped flags stay as they are.
    for (WeaponData*& w : weaponDataList) {
        if (w && w->weaponStatus == WeaponStatus::Secondary) w = weapon;
    }
}

void WeaponStorage::SwapPrimaryWeapon(WeaponData* weapon) {
    if (!weapon) return;
    for (int i = 0; i < WeaponCount(); ++i) {
        WeaponData*& entry = weaponDataList[static_cast<std::size_t>(i)];
        if (!entry || entry->weaponStatus != WeaponStatus::Primary) continue;
        // Done before the new weapon's flag is set, so that clearing the secondaries cannot undo
        // it.
        UnequipSecondaryWeapons();
        entry = weapon;
        entry->weaponEquipped = true;
        currentWeaponIndex = i;
    }
}

void WeaponStorage::UnequipSecondaryWeapons() {
    for (WeaponData* w : weaponDataList) {
        if (w && w->weaponStatus == WeaponStatus::Secondary) w->weaponEquipped = false;
    }
}

WeaponData* WeaponStorage::GetUnequippedWeapon() const {
    for (WeaponData* w : weaponDataList) {
        if (w && !w->weaponEquipped) return w;
    }
    return nullptr;
}

std::vector<std::string> WeaponStorage::GetPlayerWeaponNames() const {
    std::vector<std::string> names;
    names.reserve(weaponDataList.size());
    // A null entry gives an empty name, which keeps the names at the same positions as the list.
    for (const WeaponData* w : weaponDataList) names.push_back(w ? w->name() : std::string());
    return names;
}

void WeaponStorage::ResetWeapons() {
    // Only the flags are cleared; the list and the current index stay.
    for (WeaponData* w : weaponDataList) {
        if (w) w->weaponEquipped = false;
    }
}
