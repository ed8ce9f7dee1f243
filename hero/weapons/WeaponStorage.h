#pragma once

#include <string>
#include <vector>

namespace WeaponSystem {
class WeaponData;
}

// The hero's weapons in order, and which one is in its hand (-1: none). Entries are found by
// weapon name; the index always names an entry while there is one.
struct WeaponStorage {
    std::vector<WeaponSystem::WeaponData*> weaponDataList;
    int currentWeaponIndex = -1;

    int WeaponCount() const { return static_cast<int>(weaponDataList.size()); }
    WeaponSystem::WeaponData* GetCurrentWeapon() const;
    // Appends a weapon not carried yet; the first one becomes current. False when carried.
    bool AddWeaponData(WeaponSystem::WeaponData* weapon);
    // The carried copy of the weapon is replaced by it and becomes current.
    void ReplaceWeaponData(WeaponSystem::WeaponData* weapon);
    // The current entry is put away and the next one, wrapping, taken; null without weapons.
    WeaponSystem::WeaponData* SwapWeapon();
    // The current entry is dropped and the one after it taken.
    WeaponSystem::WeaponData* RemoveWeapon();
    bool HasPrimaryWeapon() const;
    bool HasSecondaryWeapon() const;
    bool IsSecondaryWeaponActive() const;
    // The first entry with the secondary status, or null.
    WeaponSystem::WeaponData* GetSecondaryWeapon() const;
    void SwapSecondaryWeapon(WeaponSystem::WeaponData* weapon);
    void SwapPrimaryWeapon(WeaponSystem::WeaponData* weapon);
    void UnequipSecondaryWeapons();
    WeaponSystem::WeaponData* GetUnequippedWeapon() const;
    std::vector<std::string> GetPlayerWeaponNames() const;
    void ResetWeapons();

    template <class B> static void Reflect(B& builder) {
        builder.Field("weaponDataList", &WeaponStorage::weaponDataList)
            .Field("currentWeaponIndex", &WeaponStorage::currentWeaponIndex);
    }

private:
    int IndexOf(const WeaponSystem::WeaponData* weapon) const;
};
