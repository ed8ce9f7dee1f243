/*
 * Passes one registry to the Reflect function of four projectile behaviours, with Bullet ahead of
 * HomingMissle, which names it as its base.
 */
#include "hero/projectiles/HeroProjectilesTypes.h"

#include "hero/projectiles/Bullet.h"
#include "hero/projectiles/BulletDestroy.h"
#include "hero/projectiles/HomingMissle.h"
#include "hero/projectiles/ThrowableWeapon.h"

void RegisterHeroProjectilesTypes(engine::TypeRegistry& registry) {
    Bullet::Reflect(registry);
    HomingMissle::Reflect(registry);
    BulletDestroy::Reflect(registry);
    ThrowableWeapon::Reflect(registry);
}
