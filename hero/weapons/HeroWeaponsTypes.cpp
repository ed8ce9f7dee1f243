#include "hero/weapons/HeroWeaponsTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "hero/weapons/AgentWeaponManager.h"
#include "hero/weapons/WeaponData.h"

// A base registers before the types derived from it.
void RegisterHeroWeaponsTypes(engine::TypeRegistry& registry) {
    WeaponSystem::WeaponData::Reflect(registry);
    AgentWeaponManager::Reflect(registry);
}
