#include "hero/weapons/AgentWeaponManager.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "hero/weapons/WeaponData.h"

#include <algorithm>

WeaponSystem::WeaponData* WeaponStorage::GetCurrentWeapon() const {
    if (currentWeaponIndex < 0 || currentWeaponIndex >= WeaponCount()) return nullptr;
    return weaponDataList[static_cast<std::size_t>(currentWeaponIndex)];
}

void AgentWeaponManager::Awake() {
    // Sequences without frames would be indexed by every state that draws them: refuse them here.
    auto& list = weaponStorage.weaponDataList;
    for (std::size_t i = list.size(); i-- > 0;) {
        std::string problem = list[i] ? list[i]->CheckSequences() : "is empty";
        if (problem.empty()) continue;
        engine::Log::Error("AgentWeaponManager on '" + gameObject().name() + "': weapon " + std::to_string(i) + " (" +
                           (list[i] ? list[i]->name() : std::string("none")) + ") " + problem + "; it is left out");
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (weaponStorage.currentWeaponIndex >= weaponStorage.WeaponCount()) weaponStorage.currentWeaponIndex = -1;
    if (weaponStorage.currentWeaponIndex < 0 && !list.empty()) weaponStorage.currentWeaponIndex = 0;
}

void AgentWeaponManager::SwapWeapon(bool, bool) {
    if (weaponStorage.currentWeaponIndex < 0) return;
    weaponStorage.currentWeaponIndex = (weaponStorage.currentWeaponIndex + 1) % weaponStorage.WeaponCount();
    OnWeaponSwappedAction();
}

void AgentWeaponManager::ChangePrimaryWeapon(WeaponSystem::WeaponData* weaponData) {
    if (!weaponData || !weaponData->CheckSequences().empty()) return;
    auto& list = weaponStorage.weaponDataList;
    if (list.empty())
        list.push_back(weaponData);
    else
        list[0] = weaponData;
    weaponStorage.currentWeaponIndex = 0;
}

void AgentWeaponManager::StoreWeapon(WeaponSystem::WeaponData* weaponData) {
    if (!weaponData || !weaponData->CheckSequences().empty()) return;
    auto& list = weaponStorage.weaponDataList;
    if (std::any_of(list.begin(), list.end(), [&](const auto* w) { return weaponData->Equals(w); })) return;
    list.push_back(weaponData);
    if (weaponStorage.currentWeaponIndex < 0) weaponStorage.currentWeaponIndex = 0;
}

void AgentWeaponManager::Reflect(engine::TypeRegistry& registry) {
    registry.Add<AgentWeaponManager, engine::Behaviour>("AgentWeaponManager")
        .Field("weaponStorage", &AgentWeaponManager::weaponStorage);
}
