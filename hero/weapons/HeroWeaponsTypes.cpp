/*
 * Registers the abstract weapon data, its two concrete kinds, the weapon holder and the component
 * that fills it, by running their Reflect functions one after another on the same registry.
 */
#include "hero/weapons/HeroWeaponsTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "hero/weapons/AgentWeaponManager.h"
#include "hero/weapons/AssignAgentWeapon.h"
#include "hero/weapons/MeleeWeaponData.h"
#include "hero/weapons/RangeWeaponData.h"
#include "hero/weapons/WeaponData.h"

// A base registers before the types derived from it.
void RegisterHeroWeaponsTypes(engine::TypeRegistry& registry) {
    WeaponSystem::WeaponData::Reflect(registry);
    WeaponSystem::MeleeWeaponData::Reflect(registry);
    WeaponSystem::RangeWeaponData::Reflect(registry);
    AgentWeaponManager::Reflect(registry);
    AssignAgentWeapon::Reflect(registry);
}
