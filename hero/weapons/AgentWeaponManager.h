#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Callback.h"

#include <vector>

namespace engine {
class TypeRegistry;
}

namespace WeaponSystem {
class WeaponData;
}

// The hero's weapons in order, and which one is in its hand (-1: none).
struct WeaponStorage {
    std::vector<WeaponSystem::WeaponData*> weaponDataList;
    int currentWeaponIndex = -1;

    int WeaponCount() const { return static_cast<int>(weaponDataList.size()); }
    WeaponSystem::WeaponData* GetCurrentWeapon() const;

    template <class B> static void Reflect(B& builder) {
        builder.Field("weaponDataList", &WeaponStorage::weaponDataList)
            .Field("currentWeaponIndex", &WeaponStorage::currentWeaponIndex);
    }
};

// The hero's weapon holder. Holds the weapons the hero carries; the crouch moves its object.
class AgentWeaponManager : public engine::Behaviour {
public:
    WeaponStorage weaponStorage;
    engine::Callback<> OnWeaponSwappedAction;

    int WeaponCount() const { return weaponStorage.WeaponCount(); }
    WeaponSystem::WeaponData* GetCurrentWeapon() const { return weaponStorage.GetCurrentWeapon(); }
    // Moves to the next weapon, wrapping; nothing without weapons.
    void SwapWeapon(bool swapToPrimary, bool playAudio);
    // The first weapon becomes the given one and is taken in hand.
    void ChangePrimaryWeapon(WeaponSystem::WeaponData* weaponData);
    // Adds a weapon not carried yet.
    void StoreWeapon(WeaponSystem::WeaponData* weaponData);

    void Awake() override;

    static void Reflect(engine::TypeRegistry& registry);
};
