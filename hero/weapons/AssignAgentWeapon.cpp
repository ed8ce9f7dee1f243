/*
 * Marks each listed weapon as equipped and hands it to the manager of the agent found beneath this
 * object, skipping null entries; without an agent or a manager nothing changes.
 */
#include "hero/weapons/AssignAgentWeapon.h"

#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "hero/Agent.h"
#include "hero/weapons/AgentWeaponManager.h"
#include "hero/weapons/WeaponData.h"

void AssignAgentWeapon::Start() {
    Agent* agent = GetComponentInChildren<Agent>(true);
    if (!agent || !agent->agentWeaponManager) return;
    for (WeaponSystem::WeaponData* weapon : weaponData) {
        if (!weapon) continue;
        // The flag is already set when the manager receives the weapon.
        weapon->weaponEquipped = true;
        agent->agentWeaponManager->AddWeaponData(weapon);
    }
}

void AssignAgentWeapon::Reflect(engine::TypeRegistry& registry) {
    registry.Add<AssignAgentWeapon, engine::Behaviour>("AssignAgentWeapon")
        .Field("weaponData", &AssignAgentWeapon::weaponData);
}
