/*
 * Registers the gun's renderer, trigger and aiming components through their static Reflect
 * functions.
 */
#include "hero/gun/HeroGunTypes.h"

#include "hero/gun/AgentWeapon.h"
#include "hero/gun/Weapon.h"
#include "hero/gun/WeaponRenderer.h"

void RegisterHeroGunTypes(engine::TypeRegistry& registry) {
    WeaponRenderer::Reflect(registry);
    Weapon::Reflect(registry);
    AgentWeapon::Reflect(registry);
}
